// lumo-cli hex2dat IN.txt -o OUT.dat: the hexadecimal text import, saved as a measurement file.
#include "cli/CommandSupport.h"

#include <QCoreApplication>

namespace lumo::cli {

// Converts one hexadecimal text file into a measurement file: loadFromTextFile fills a TLVFile and
// saveToFile writes that same object. The arguments and the output path are checked first, and a
// failure there or while loading returns before the save is tried.
int runHex2Dat(const QStringList &arguments, CommandIo &io)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("lumo::cli", "Reads a measurement written as hexadecimal text (two "
                                                 "digits per byte) and saves it as a measurement file."));
    const QCommandLineOption output(
        QStringList{QStringLiteral("o"), QStringLiteral("output")},
        QCoreApplication::translate("lumo::cli", "The measurement file to write."),
        QStringLiteral("OUT.dat"));
    parser.addOption(output);
    parser.addPositionalArgument(QStringLiteral("IN"),
                                 QCoreApplication::translate("lumo::cli", "Hexadecimal text file."),
                                 QStringLiteral("IN.txt"));
    if (const auto done = parseArguments(parser, QStringLiteral("hex2dat"), arguments, io))
        return *done;
    const QStringList inputs = parser.positionalArguments();
    if (inputs.size() != 1 || !parser.isSet(output)) {
        return reportUsageError(
            io, QStringLiteral("hex2dat"),
            QCoreApplication::translate("lumo::cli", "usage: lumo-cli hex2dat IN.txt -o OUT.dat"));
    }

    const QString inPath = inputs.front();
    const QString outPath = parser.value(output);
    if (!outputSparesInputs(outPath, {inPath}, io))
        return 1;
    TLVFile file;
    try {
        // Loading has two failures: false means that the text does not hold a measurement, while a
        // FileError carries its own reason. Both end the command with status 1.
        if (!file.loadFromTextFile(toLocalPath(inPath))) {
            reportError(
                io, inPath,
                QCoreApplication::translate("lumo::cli", "not a measurement file in hexadecimal text"));
            return 1;
        }
    } catch (const lumo::FileError &error) {
        reportError(io, inPath, QString::fromStdString(error.reason()));
        return 1;
    }
    // Saving has its own try block because the handler must name the output path, where the one
    // above names the input; a shared handler could not tell which file failed.
    try {
        file.saveToFile(toLocalPath(outPath));
    } catch (const lumo::FileError &error) {
        reportError(io, outPath, QString::fromStdString(error.reason()));
        return 1;
    }
    return 0;
}

} // namespace lumo::cli
