#pragma once
// Helpers shared by the subcommands: argument parsing with --help, error messages, loading measurements.
#include "cli/Command.h"
#include "measurement/TLVFile.h"

#include <QCommandLineParser>
#include <QString>

#include <optional>

namespace lumo::cli {

// Parses the command's arguments. Returns an exit status when the command is done already (--help printed:
// 0; a usage error reported: 1), or nothing when the command should go on.
std::optional<int> parseArguments(QCommandLineParser &parser, const QString &commandName,
                                  const QStringList &arguments, CommandIo &io);

// Writes "lumo-cli: <what>: <reason>" and a line break to standard error.
void reportError(CommandIo &io, const QString &what, const QString &reason);

// Writes text as UTF-8.
void writeText(QIODevice &device, const QString &text);

// Loads a measurement file; on failure reports "<path>: <reason>" and answers false.
bool loadMeasurement(TLVFile &file, const QString &path, CommandIo &io);

std::string toLocalPath(const QString &path);

} // namespace lumo::cli
