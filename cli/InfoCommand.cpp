// lumo-cli info [--values] FILE...: one JSON object per file, one per line.
#include "cli/CommandSupport.h"
#include "cli/InfoJson.h"
#include "cli/MemoryShortage.h"
#include "cli/TouchstoneInfoJson.h"
#include "measurement/TouchstoneReader.h"
#include "render/CableList.h"

#include <QCoreApplication>

namespace lumo::cli {
namespace {

// The info line of a Touchstone file, or nothing after reporting why it cannot be read.
std::optional<std::string> touchstoneLine(const QString &path, bool withValues, CommandIo &io)
{
    try {
        const TouchstoneResult r = readTouchstoneFile(toLocalPath(path));
        if (r)
            return touchstoneInfoJson(path.toStdString(), *r.data, withValues);
        reportError(io, path, QString::fromStdString(r.message()));
    } catch (const lumo::FileError &error) {
        reportError(io, path, QString::fromStdString(error.reason()));
    }
    return std::nullopt;
}

// Writes the info line of one file; false after reporting why it cannot be read.
bool writeInfoLine(TLVFile &file, const QString &path, bool withValues, CommandIo &io)
{
    if (isTouchstoneName(path.toStdString())) {
        const std::optional<std::string> line = touchstoneLine(path, withValues, io);
        if (!line)
            return false;
        io.out.write(line->data(), static_cast<qint64>(line->size()));
        io.out.write("\n", 1);
        return true;
    }
    if (!loadMeasurement(file, path, io))
        return false;
    const std::string cable = cableName(file.dataHeader.cable).toStdString();
    const std::string line = infoJson(path.toStdString(), file, cable, withValues) + '\n';
    io.out.write(line.data(), static_cast<qint64>(line.size()));
    return true;
}

} // namespace

int runInfo(const QStringList &arguments, CommandIo &io)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "lumo::cli", "Prints the records of measurement files as JSON, one object per line."));
    const QCommandLineOption values(
        QStringLiteral("values"),
        QCoreApplication::translate("lumo::cli", "Also print all samples and both traces."));
    parser.addOption(values);
    parser.addPositionalArgument(
        QStringLiteral("FILE"),
        QCoreApplication::translate("lumo::cli",
                                    "Measurement files (.dat) or Touchstone files (.s1p, .s2p, .ts)."),
        QStringLiteral("FILE..."));
    if (const auto done = parseArguments(parser, QStringLiteral("info"), arguments, io))
        return *done;
    const QStringList files = parser.positionalArguments();
    if (files.isEmpty()) {
        return reportUsageError(io, QStringLiteral("info"),
                                QCoreApplication::translate("lumo::cli", "no measurement file given"));
    }

    int status = 0;
    // One measurement takes file after file: its storage is reused, not freed and faulted in again per file.
    TLVFile file;
    for (const QString &path : files) {
        if (!withMemoryFor(path, io, [&] { return writeInfoLine(file, path, parser.isSet(values), io); }))
            status = 1;
    }
    return status;
}

} // namespace lumo::cli
