#pragma once
// Helpers shared by the subcommands: argument parsing with --help, error messages, loading measurements.
#include "cli/Command.h"
#include "measurement/TLVFile.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QSet>
#include <QString>

#include <optional>

namespace lumo::cli {

// The program's arguments after its own name, decoded from the local encoding as file names are.
QStringList commandLineArguments(int argc, char **argv);

// Parses the command's arguments. Returns an exit status when the command is done already (--help printed:
// exitDone; a usage error reported: exitUsage), or nothing when the command should go on.
std::optional<int> parseArguments(QCommandLineParser &parser, const QString &commandName,
                                  const QStringList &arguments, CommandIo &io);

// Writes "lumo-cli: <what>: <reason>" and a line break to standard error.
void reportError(CommandIo &io, const QString &what, const QString &reason);

// Writes "lumo-cli: <commandName>: <problem>" and the hint "Try 'lumo-cli <commandName> --help' for more
// information." to standard error, and answers exitUsage.
int reportUsageError(CommandIo &io, const QString &commandName, const QString &problem);

// Writes text as UTF-8.
void writeText(QIODevice &device, const QString &text);

// Loads a measurement file; on failure reports "<path>: <reason>" and answers false.
bool loadMeasurement(TLVFile &file, const QString &path, CommandIo &io);

std::string toLocalPath(const QString &path);

// The FILE... argument of a command that reads sweeps from ".dat" and Touchstone files (S11 of the latter).
void addSweepFilesArgument(QCommandLineParser &parser);

// --threshold DB: the level at or above which reflection peaks are listed as faults.
QCommandLineOption faultThresholdOption();

// Whether `output` may be written: it must not be the same file as any of `inputs` (same device and inode,
// whatever the names: links, other spellings), since writing it would destroy that input. A missing output
// is no input. Otherwise reports "<output>: is the same file as the input <input>" and answers false.
bool outputSparesInputs(const QString &output, const QStringList &inputs, CommandIo &io);

// The -o OUT and -d DIR options of a command that writes one output (`what`: "CSV", "image") per input.
struct OutputOptions {
    explicit OutputOptions(const QString &what);
    QCommandLineOption output;
    QCommandLineOption directory;
};

// Where each input's output goes: -o OUT as given (empty without -o), or DIR/<input's base name>.<extension>
// under -d. DIR and the folders above it are made when the first output is asked for; when they cannot be,
// that is reported once and no input gets a path. A second input of the same base name would silently
// replace the first's output there, and an output that is one of the command's inputs would destroy it: both
// are reported and get no path.
class OutputDestinations {
public:
    // `inputs`: every file the command reads.
    OutputDestinations(const QCommandLineParser &parser, const OutputOptions &options,
                       const QStringList &inputs);
    std::optional<QString> pathFor(const QString &input, const QString &extension, CommandIo &io);

private:
    enum class DirectoryState { Unmade, Made, CannotBeMade };
    bool directoryMade(CommandIo &io);

    QString m_output;
    std::optional<QString> m_directory;
    DirectoryState m_directoryState = DirectoryState::Unmade;
    QStringList m_inputs;
    QSet<QString> m_written;
};

} // namespace lumo::cli
