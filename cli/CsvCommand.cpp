// lumo-cli csv FILE... [-o OUT | -d DIR] [--trace vswr|rl]: the CSV export of measurement files.
#include "cli/CommandSupport.h"
#include "measurement/FileIO.h"
#include "platform/LocaleFormat.h"

namespace lumo::cli {
namespace {

// The trace the chart opens with: return loss for the views 0 and 2, VSWR otherwise.
bool defaultTraceIsVswr(const TLVFile &file)
{
    return !(file.header.modeType == 0 || file.header.modeType == 2);
}

bool writeCsv(const TLVFile &file, bool vswr, const QString &outPath, CommandIo &io)
{
    const std::string text =
        csvText(vswr ? file.vswr : file.dtf_rl, file.dataHeader.dataCount, ansiDecimalSeparator());
    if (outPath.isEmpty()) {
        io.out.write(text.data(), static_cast<qint64>(text.size()));
        return true;
    }
    try {
        writeFileAtomically(toLocalPath(outPath),
                            std::span(reinterpret_cast<const std::uint8_t *>(text.data()), text.size()));
        return true;
    } catch (const lumo::FileError &error) {
        reportError(io, outPath, QString::fromStdString(error.reason()));
        return false;
    }
}

} // namespace

int runCsv(const QStringList &arguments, CommandIo &io)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Exports the trace of measurement files as CSV, one \"%8.6f\" value per line. One "
                       "file goes to standard "
                       "output or to -o OUT; with -d DIR every file goes to DIR/<name>.csv."));
    const OutputOptions outputs(QStringLiteral("CSV"));
    const QCommandLineOption &output = outputs.output;
    const QCommandLineOption &directory = outputs.directory;
    const QCommandLineOption trace(
        QStringLiteral("trace"),
        QStringLiteral("The trace to export: vswr or rl (default: the file's view)."),
        QStringLiteral("vswr|rl"));
    parser.addOptions({output, directory, trace});
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("Measurement files (.dat)."),
                                 QStringLiteral("FILE..."));
    if (const auto done = parseArguments(parser, QStringLiteral("csv"), arguments, io))
        return *done;

    const QStringList files = parser.positionalArguments();
    const QString traceName = parser.value(trace).toLower();
    QString usageProblem;
    if (files.isEmpty())
        usageProblem = QStringLiteral("no measurement file given");
    else if (parser.isSet(output) && parser.isSet(directory))
        usageProblem = QStringLiteral("-o and -d exclude each other");
    else if (files.size() > 1 && !parser.isSet(directory))
        usageProblem = QStringLiteral("several files need -d DIR");
    else if (parser.isSet(trace) && traceName != QLatin1String("vswr") && traceName != QLatin1String("rl"))
        usageProblem = QStringLiteral("--trace must be vswr or rl");
    if (!usageProblem.isEmpty()) {
        reportError(io, QStringLiteral("csv"), usageProblem);
        return 1;
    }

    int status = 0;
    OutputDestinations destinations(parser, outputs);
    for (const QString &path : files) {
        TLVFile file;
        if (!loadMeasurement(file, path, io)) {
            status = 1;
            continue;
        }
        const std::optional<QString> outPath = destinations.pathFor(path, QStringLiteral("csv"), io);
        if (!outPath) {
            status = 1;
            continue;
        }
        const bool vswr = parser.isSet(trace) ? traceName == QLatin1String("vswr") : defaultTraceIsVswr(file);
        if (!writeCsv(file, vswr, *outPath, io))
            status = 1;
    }
    return status;
}

} // namespace lumo::cli
