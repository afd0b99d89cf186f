// lumo-cli csv FILE... [-o OUT | -d DIR] [--trace vswr|rl]: the CSV export of measurement files.
#include "cli/CommandSupport.h"
#include "cli/SweepLoading.h"
#include "measurement/CompareCsv.h"
#include "measurement/FileIO.h"
#include "measurement/MeasurementCsv.h"
#include "platform/LocaleFormat.h"

#include <QCoreApplication>

namespace lumo::cli {
namespace {

// The trace the chart opens with: return loss for the views 0 and 2, VSWR otherwise.
bool defaultTraceIsVswr(const TLVFile &file)
{
    // A file with modeType 1 or 3, for example, is exported as VSWR.
    return !(file.header.modeType == 0 || file.header.modeType == 2);
}

bool writeCsv(const TLVFile &file, bool vswr, const QString &outPath, CommandIo &io)
{
    // The whole text is built before any output is touched. An empty outPath then selects standard
    // output.
    const std::string text = measurementCsvText(file, vswr, ansiDecimalSeparator());
    if (outPath.isEmpty()) {
        io.out.write(text.data(), static_cast<qint64>(text.size()));
        return true;
    }
    try {
        writeFileAtomically(toLocalPath(outPath),
                            std::span(reinterpret_cast<const std::uint8_t *>(text.data()), text.size()));
        return true;
    } catch (const lumo::FileError &error) {
        // The reason is reported here, so the caller only has to turn false into its exit status.
        reportError(io, outPath, QString::fromStdString(error.reason()));
        return false;
    }
}

// The main file and its overlays as one table on the main file's positions.
int writeComparison(const QString &mainPath, const QStringList &overlayPaths, const QString &traceName,
                    bool withDifference, const QString &outPath, CommandIo &io)
{
    // Runs before anything is loaded and covers the overlays as well as the main file, since
    // writing over any of them would destroy an input.
    if (!outputSparesInputs(outPath, QStringList{mainPath} + overlayPaths, io))
        return 1;
    TLVFile mainFile;
    if (!loadMeasurement(mainFile, mainPath, io))
        return 1;
    const Sweep main = sweepFromMeasurement(mainFile);
    // The overlays are loaded against the main sweep and come back all together or not at all;
    // without them the command ends before any output.
    const std::optional<std::vector<SweepFile>> overlays = loadOverlays(main, mainPath, overlayPaths, io);
    if (!overlays)
        return 1;
    // An empty name means --trace was not given. The main file's view then decides for the
    // overlays too, so all columns show the same quantity.
    const bool vswr = traceName.isEmpty() ? defaultTraceIsVswr(mainFile) : traceName == QLatin1String("vswr");
    std::vector<NamedSweep> others;
    // Each entry pairs a path with the sweep at the same index and holds only a pointer to it.
    // overlays must therefore stay alive and unchanged until the text has been built.
    for (qsizetype i = 0; i < overlayPaths.size(); ++i)
        others.push_back({overlayPaths[i].toStdString(), &(*overlays)[static_cast<std::size_t>(i)].sweep});
    const std::string text = compareCsvText({mainPath.toStdString(), &main}, others,
                                            vswr ? SweepTrace::Vswr : SweepTrace::ReturnLoss, withDifference,
                                            ansiDecimalSeparator());
    if (outPath.isEmpty()) {
        io.out.write(text.data(), static_cast<qint64>(text.size()));
        return 0;
    }
    try {
        writeFileAtomically(toLocalPath(outPath),
                            std::span(reinterpret_cast<const std::uint8_t *>(text.data()), text.size()));
    } catch (const lumo::FileError &error) {
        reportError(io, outPath, QString::fromStdString(error.reason()));
        return 1;
    }
    return 0;
}

} // namespace

// Checks the whole command line first, then takes one of two ways: with --overlay everything
// becomes a single table, otherwise each file is exported on its own and a failure does not stop
// the files after it.
int runCsv(const QStringList &arguments, CommandIo &io)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "lumo::cli", "Exports the trace of measurement files as CSV, one \"%8.6f\" value per line. One "
                     "file goes to standard "
                     "output or to -o OUT; with -d DIR every file goes to DIR/<name>.csv."));
    const OutputOptions outputs(QStringLiteral("CSV"));
    const QCommandLineOption &output = outputs.output;
    const QCommandLineOption &directory = outputs.directory;
    const QCommandLineOption trace(
        QStringLiteral("trace"),
        QCoreApplication::translate("lumo::cli",
                                    "The trace to export: vswr or rl (default: the file's view)."),
        QStringLiteral("vswr|rl"));
    const CompareOptions compare(
        QCoreApplication::translate("lumo::cli",
                                    "Add a column with another sweep of the same kind read at the "
                                    "FILE's positions (up to 4; a heading row is written)."),
        QCoreApplication::translate("lumo::cli", "With --overlay: add the FILE minus the first overlay."));
    const QCommandLineOption &overlay = compare.overlay;
    const QCommandLineOption &differenceColumn = compare.difference;
    parser.addOptions({output, directory, trace, overlay, differenceColumn});
    parser.addPositionalArgument(
        QStringLiteral("FILE"),
        QCoreApplication::translate("lumo::cli", "Measurement files (.dat) or Touchstone files (.s1p, .s2p, "
                                                 ".ts; S11, with its frequency in a first column)."),
        QStringLiteral("FILE..."));
    // After this the command goes on only if the arguments were parsed and no help was asked for;
    // the status is passed on as it is.
    if (const auto done = parseArguments(parser, QStringLiteral("csv"), arguments, io))
        return *done;

    const QStringList files = parser.positionalArguments();
    // Lower case lets "--trace VSWR" pass the comparisons below.
    const QString traceName = parser.value(trace).toLower();
    QString usageProblem;
    // The tests run in order and only the first problem is reported. Two files with -o fail the
    // third test, because one output cannot take both. The overlay rules come last, when there is
    // known to be at least one file.
    if (files.isEmpty())
        usageProblem = QCoreApplication::translate("lumo::cli", "no measurement file given");
    else if (parser.isSet(output) && parser.isSet(directory))
        usageProblem = QCoreApplication::translate("lumo::cli", "-o and -d exclude each other");
    else if (files.size() > 1 && !parser.isSet(directory))
        usageProblem = QCoreApplication::translate("lumo::cli", "several files need -d DIR");
    else if (parser.isSet(trace) && traceName != QLatin1String("vswr") && traceName != QLatin1String("rl"))
        usageProblem = QCoreApplication::translate("lumo::cli", "--trace must be vswr or rl");
    else
        usageProblem = compare.usageProblem(parser, files, parser.isSet(directory));
    if (!usageProblem.isEmpty())
        return reportUsageError(io, QStringLiteral("csv"), usageProblem);
    // The trace name is left empty unless --trace was given, which is how writeComparison knows to
    // go by the main file's view. The file list was found not empty above, so front is valid.
    if (parser.isSet(overlay))
        return writeComparison(files.front(), parser.values(overlay),
                               parser.isSet(trace) ? traceName : QString(), parser.isSet(differenceColumn),
                               parser.value(output), io);

    int status = 0;
    // Made once, outside the loop, because it remembers the names already handed out and whether
    // the folder could be made.
    OutputDestinations destinations(parser, outputs, files);
    // One measurement takes file after file: its storage is reused, not freed and faulted in again per file.
    TLVFile file;
    for (const QString &path : files) {
        // Loading comes before asking for a path, so an unreadable x/a.dat neither causes the
        // folder to be made nor takes the name a.csv from a later y/a.dat.
        if (!loadMeasurement(file, path, io)) {
            status = 1;
            continue;
        }
        const std::optional<QString> outPath = destinations.pathFor(path, QStringLiteral("csv"), io);
        // This tests for a missing path, not an empty one: an empty path is valid and sends the
        // CSV to standard output.
        if (!outPath) {
            status = 1;
            continue;
        }
        // Without --trace each file goes by its own view, so one run can write VSWR for one file
        // and return loss for the next.
        const bool vswr = parser.isSet(trace) ? traceName == QLatin1String("vswr") : defaultTraceIsVswr(file);
        if (!writeCsv(file, vswr, *outPath, io))
            status = 1;
    }
    // One failure is enough for 1: if the second of three files cannot be read, the first and
    // third are still exported.
    return status;
}

} // namespace lumo::cli
