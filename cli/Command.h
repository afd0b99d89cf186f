#pragma once
// The subcommands of lumo-cli. Each lives in its own file (InfoCommand.cpp, CsvCommand.cpp, ...) and is
// registered by one line in the table of cli/main.cpp. A command gets its own arguments (without the program
// and command names) and writes to the given devices, so tests can run it in process.
#include <QIODevice>
#include <QStringList>

namespace lumo::cli {

struct CommandIo {
    QIODevice &out; // standard output (binary: CSV bytes are written as they are)
    QIODevice &err; // standard error (UTF-8 text)
};

// The exit status of every command. `check` also ends with 4 when no file fails but a limit cannot be a
// value of the judged trace.
enum ExitStatus : int {
    exitDone = 0,        // every file was done
    exitFileFailed = 1,  // at least one file could not be read or written (the others are still done)
    exitUsage = 2,       // the command line was wrong; nothing was done
    exitCheckFailed = 3, // a file failed its check
};

// Returns the exit status (ExitStatus).
using CommandFunction = int (*)(const QStringList &arguments, CommandIo &io);

struct Command {
    const char *name;
    const char *summary;
    CommandFunction run; // nullptr for the commands that draw: they run in the drawing module
                         // (DrawingModule.h), on a QGuiApplication; the others run on QCoreApplication
};

int runInfo(const QStringList &arguments, CommandIo &io);
int runCsv(const QStringList &arguments, CommandIo &io);
int runHex2Dat(const QStringList &arguments, CommandIo &io);
int runDtf(const QStringList &arguments, CommandIo &io);
int runCheck(const QStringList &arguments, CommandIo &io);
int runSites(const QStringList &arguments, CommandIo &io);

// The commands that draw charts; their code is in the library lumo_cli_drawing (and the module built from
// it).
int runImage(const QStringList &arguments, CommandIo &io);
int runReport(const QStringList &arguments, CommandIo &io);

} // namespace lumo::cli
