// lumo-cli info [--values] FILE...: one JSON object per file, one per line.
#include "cli/CommandSupport.h"
#include "cli/InfoJson.h"
#include "render/CableList.h"

namespace lumo::cli {

int runInfo(const QStringList &arguments, CommandIo &io)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Prints the records of measurement files as JSON, one object per line."));
    const QCommandLineOption values(QStringLiteral("values"),
                                    QStringLiteral("Also print all samples and both traces."));
    parser.addOption(values);
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("Measurement files (.dat)."),
                                 QStringLiteral("FILE..."));
    if (const auto done = parseArguments(parser, QStringLiteral("info"), arguments, io))
        return *done;
    const QStringList files = parser.positionalArguments();
    if (files.isEmpty()) {
        reportError(io, QStringLiteral("info"), QStringLiteral("no measurement file given"));
        return 1;
    }

    int status = 0;
    for (const QString &path : files) {
        TLVFile file;
        if (!loadMeasurement(file, path, io)) {
            status = 1;
            continue;
        }
        const std::string cable = cableName(file.dataHeader.cable).toStdString();
        const std::string line = infoJson(path.toStdString(), file, cable, parser.isSet(values)) + '\n';
        io.out.write(line.data(), static_cast<qint64>(line.size()));
    }
    return status;
}

} // namespace lumo::cli
