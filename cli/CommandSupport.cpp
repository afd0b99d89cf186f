/*
 * Carries the steps that subcommands share, from parsing the arguments to choosing where output
 * goes. Errors are worded and written in one place, reportError, and the helpers then answer with
 * a status, false or an empty optional, so a command only has to stop or move on to its next file.
 * Paths stay QString until they reach the system and are converted by toLocalPath at that point.
 * OutputDestinations keeps state between calls, so one object has to serve all inputs of a run.
 */
#include "cli/CommandSupport.h"

#include "measurement/MeasurementLoad.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

#include <sys/stat.h>

namespace lumo::cli {
namespace {

// The parser's help names the program by the path it was started with; the usage line names the command as
// it is typed: "Usage: lumo-cli csv [options] FILE...".
QString commandHelp(const QCommandLineParser &parser, const QString &commandName)
{
    QString text = parser.helpText();
    const QStringList programArguments = QCoreApplication::arguments();
    if (programArguments.isEmpty())
        return text;
    const QString &program = programArguments.constFirst();
    // Only a match in the first line is replaced, so the same text further down in a description
    // is left alone. With the program started as ./lumo-cli, "Usage: ./lumo-cli [options]" has its
    // match at 7 and becomes "Usage: lumo-cli csv [options]".
    const qsizetype at = text.indexOf(program);
    const qsizetype lineEnd = text.indexOf(QLatin1Char('\n'));
    if (!program.isEmpty() && at >= 0 && (lineEnd < 0 || at < lineEnd))
        text.replace(at, program.size(), QStringLiteral("lumo-cli ") + commandName);
    return text;
}

} // namespace

QStringList commandLineArguments(int argc, char **argv)
{
    QStringList arguments;
    // Starts at 1 because argv[0] is the program's name; with no arguments the list is empty.
    for (int i = 1; i < argc; ++i)
        arguments.append(QFile::decodeName(argv[i]));
    return arguments;
}

std::optional<int> parseArguments(QCommandLineParser &parser, const QString &commandName,
                                  const QStringList &arguments, CommandIo &io)
{
    const QCommandLineOption help(
        QStringList{QStringLiteral("h"), QStringLiteral("help")},
        QCoreApplication::translate("lumo::cli", "Displays help for this command."));
    // Added here for every command that parses through this function, so a command must not define
    // -h or --help itself.
    parser.addOption(help);
    // The parser takes the first element as the program's name and skips it, so one has to be put
    // in front or the first real argument would be lost. parse, unlike process, neither prints nor
    // ends the program, which leaves both to the caller's devices and status. A wrong option is
    // reported even when --help is also given.
    if (!parser.parse(QStringList{QStringLiteral("lumo-cli ") + commandName} + arguments))
        return reportUsageError(io, commandName, parser.errorText());
    if (parser.isSet(help)) {
        writeText(io.out, commandHelp(parser, commandName));
        return exitDone;
    }
    return std::nullopt;
}

void reportError(CommandIo &io, const QString &what, const QString &reason)
{
    writeText(io.err,
              QStringLiteral("lumo-cli: ") + what + QStringLiteral(": ") + reason + QLatin1Char('\n'));
}

int reportUsageError(CommandIo &io, const QString &commandName, const QString &problem)
{
    reportError(io, commandName, problem);
    writeText(io.err, QCoreApplication::translate("lumo::cli", "Try '%1 --help' for more information.\n")
                          .arg(QStringLiteral("lumo-cli ") + commandName));
    return exitUsage;
}

void writeText(QIODevice &device, const QString &text)
{
    device.write(text.toUtf8());
}

void addSweepFilesArgument(QCommandLineParser &parser)
{
    parser.addPositionalArgument(
        QStringLiteral("FILE"),
        QCoreApplication::translate("lumo::cli",
                                    "Measurement files (.dat) or Touchstone files (.s1p, .s2p, .ts; "
                                    "S11)."),
        QStringLiteral("FILE..."));
}

QCommandLineOption faultThresholdOption()
{
    return QCommandLineOption(QStringLiteral("threshold"),
                              QCoreApplication::translate(
                                  "lumo::cli",
                                  "List reflection peaks at or above -|DB| dB as faults, that is return loss "
                                  "|DB| dB or less: 30 and -30 are the same (default 30). On a frequency "
                                  "sweep only peaks standing 3 dB above their surroundings are listed."),
                              QStringLiteral("DB"));
}

std::string toLocalPath(const QString &path)
{
    return QFile::encodeName(path).toStdString();
}

bool outputSparesInputs(const QString &output, const QStringList &inputs, CommandIo &io)
{
    struct stat out {};
    // An empty output stands for standard output, and one that cannot be found has nothing to
    // lose, so both pass.
    if (output.isEmpty() || ::stat(toLocalPath(output).c_str(), &out) != 0)
        return true;
    for (const QString &input : inputs) {
        struct stat in {};
        // stat follows links, so an output out.csv that links to the input a.dat has the same
        // device and inode and is refused. An input that cannot be looked up is passed over here.
        if (::stat(toLocalPath(input).c_str(), &in) == 0 && in.st_dev == out.st_dev &&
            in.st_ino == out.st_ino) {
            reportError(io, output,
                        QCoreApplication::translate("lumo::cli",
                                                    "is the same file as the input %1; it is not replaced")
                            .arg(input));
            return false;
        }
    }
    return true;
}

bool loadMeasurement(TLVFile &file, const QString &path, CommandIo &io)
{
    // The optional holds the reason for a failure, so an empty one means the file was loaded.
    const std::optional<std::string> why = lumo::loadMeasurementFile(file, toLocalPath(path));
    if (why)
        reportError(io, path, QString::fromLocal8Bit(*why));
    return !why;
}

OutputOptions::OutputOptions(const QString &what)
    : output(QStringList{QStringLiteral("o"), QStringLiteral("output")},
             QCoreApplication::translate("lumo::cli", "Write the %1 of the one FILE to OUT.").arg(what),
             QStringLiteral("OUT")),
      directory(QStringList{QStringLiteral("d"), QStringLiteral("directory")},
                QCoreApplication::translate("lumo::cli", "Write one %1 per FILE into DIR (made if missing).")
                    .arg(what),
                QStringLiteral("DIR"))
{
}

OutputDestinations::OutputDestinations(const QCommandLineParser &parser, const OutputOptions &options,
                                       const QStringList &inputs)
    : m_output(parser.value(options.output)), m_inputs(inputs)
{
    // Set only when -d was given, so that -d with an empty value stays distinct from no -d at all;
    // pathFor chooses its branch by this.
    if (parser.isSet(options.directory))
        m_directory = parser.value(options.directory);
}

bool OutputDestinations::directoryMade(CommandIo &io)
{
    // The outcome of the first attempt is kept. Later inputs get the same answer without touching
    // the disk or repeating the message.
    if (m_directoryState != DirectoryState::Unmade)
        return m_directoryState == DirectoryState::Made;
    // m_directory must be set before this is called, which pathFor checks. An empty folder name
    // means the current folder.
    const std::filesystem::path directory = m_directory->isEmpty() ? "." : toLocalPath(*m_directory);
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    std::error_code kindError;
    // What counts is whether a folder is there now, not what the creation returned. The second
    // error code keeps the creation's own error intact for the message below.
    if (!std::filesystem::is_directory(directory, kindError)) {
        m_directoryState = DirectoryState::CannotBeMade;
        if (std::filesystem::exists(directory, kindError))
            reportError(io, *m_directory, QCoreApplication::translate("lumo::cli", "is not a folder"));
        else
            reportError(io, *m_directory,
                        QCoreApplication::translate("lumo::cli", "cannot make the folder: %1")
                            .arg(QString::fromLocal8Bit(error.message())));
        return false;
    }
    m_directoryState = DirectoryState::Made;
    return true;
}

std::optional<QString> OutputDestinations::pathFor(const QString &input, const QString &extension,
                                                   CommandIo &io)
{
    if (!m_directory) {
        // Every input gets the same path in this branch and m_written is not consulted, so the
        // caller has to make sure there is only one input.
        if (!outputSparesInputs(m_output, m_inputs, io))
            return std::nullopt;
        return m_output;
    }
    if (!directoryMade(io))
        return std::nullopt;
    // Only the last suffix is dropped: "site.a.dat" with the extension "csv" becomes "site.a.csv".
    const QString outPath =
        QDir(*m_directory).filePath(QFileInfo(input).completeBaseName() + QLatin1Char('.') + extension);
    const QString canonical = QDir::cleanPath(QFileInfo(outPath).absoluteFilePath());
    // The inputs x/a.dat and y/a.dat both lead to a.csv in the folder; the second is turned away
    // so the first result survives.
    if (m_written.contains(canonical)) {
        reportError(io, input,
                    QCoreApplication::translate("lumo::cli", "%1 was already written for an earlier file")
                        .arg(outPath));
        return std::nullopt;
    }
    if (!outputSparesInputs(outPath, m_inputs, io))
        return std::nullopt;
    // The name is taken as soon as the path is handed out, before the caller writes, so it stays
    // taken even if that write fails.
    m_written.insert(canonical);
    return outPath;
}

} // namespace lumo::cli
