// lumo-cli: information, CSV export and hexadecimal import of measurement files, from scripts.
#include "cli/Command.h"
#include "cli/CommandSupport.h"
#include "cli/DrawingModule.h"
#include "cli/MemoryShortage.h"
#include "cli/StandardStreams.h"
#include "measurement/TemporaryFileNames.h"
#include "platform/FreedMemoryReuse.h"

#include <QCoreApplication>

namespace {

// One line per subcommand; the ones that draw charts have no function here: they run in the drawing module.
const lumo::cli::Command commands[] = {
    {"info", QT_TRANSLATE_NOOP("lumo::cli", "Measurement file information as JSON, one object per line"),
     &lumo::cli::runInfo},
    {"csv", QT_TRANSLATE_NOOP("lumo::cli", "Export the trace of measurement files as CSV"),
     &lumo::cli::runCsv},
    {"hex2dat", QT_TRANSLATE_NOOP("lumo::cli", "Turn a hexadecimal text into a measurement file"),
     &lumo::cli::runHex2Dat},
    {"dtf",
     QT_TRANSLATE_NOOP("lumo::cli",
                       "Compute distance to fault from a Touchstone file into a measurement file"),
     &lumo::cli::runDtf},
    {"check",
     QT_TRANSLATE_NOOP("lumo::cli",
                       "Judge measurement files against their limit and list their faults as JSON"),
     &lumo::cli::runCheck},
    {"report", QT_TRANSLATE_NOOP("lumo::cli", "Write the close-out report of measurement files as one PDF"),
     nullptr},
    {"sites",
     QT_TRANSLATE_NOOP("lumo::cli", "Write the GPS positions of measurement files as GeoJSON or KML"),
     &lumo::cli::runSites},
    {"image", QT_TRANSLATE_NOOP("lumo::cli", "Draw the chart of measurement files as PNG or JPG images"),
     nullptr},
};

// Translation happens here, at run time: the table only marks its summaries, so the context
// "lumo::cli" has to match the one in those marks. The width -8 pads each name on the right, so
// "info" gets four more spaces and "hex2dat" one, and the summaries line up as long as no name
// exceeds eight characters.
QString usage()
{
    QString text =
        QCoreApplication::translate("lumo::cli", "Usage: lumo-cli <command> [options] FILE...\n"
                                                 "       lumo-cli --help | --version\n"
                                                 "       lumo-cli <command> --help\n\nCommands:\n");
    for (const auto &command : commands)
        text += QStringLiteral("  %1  %2\n")
                    .arg(QString::fromLatin1(command.name), -8)
                    .arg(QCoreApplication::translate("lumo::cli", command.summary));
    return text;
}

} // namespace

int main(int argc, char **argv)
{
    lumo::keepFreedMemoryForReuse();
    // Ended by a signal while it writes, the program leaves no temporary file behind.
    lumo::temporaryFileNames::removeOnTerminationSignals();
    // The arguments are needed before any application object exists, because the command decides
    // below which path creates one.
    QStringList arguments = lumo::cli::commandLineArguments(argc, argv);

    const lumo::cli::Command *command = nullptr;
    if (!arguments.isEmpty()) {
        for (const auto &candidate : commands) {
            // The match is exact and case-sensitive. The loop runs on after a hit, which changes
            // nothing while the names in the table are unique.
            if (arguments.front() == QLatin1String(candidate.name))
                command = &candidate;
        }
    }

    // These setters are static and work without an application object, so they are called ahead of
    // the branch and hold for both paths.
    QCoreApplication::setApplicationName(QStringLiteral("lumo-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(LUMO_VERSION));
    // A null run marks a drawing command. It leaves before app is constructed, since Qt allows
    // only one application object at a time, and it passes on the untouched argc and argv, command
    // name included.
    if (command && !command->run)
        return lumo::cli::runDrawingCommand(argc, argv);

    QCoreApplication app(argc, argv);
    lumo::cli::StandardStreams streams;
    QIODevice &out = streams.io().out;
    QIODevice &err = streams.io().err;

    if (!command) {
        // value(0) gives an empty string when there are no arguments, where front() would be
        // undefined; the empty string then selects the "no command given" message.
        const QString first = arguments.value(0);
        if (first == QLatin1String("--version") || first == QLatin1String("-v")) {
            out.write(QStringLiteral("lumo-cli %1\n").arg(QStringLiteral(LUMO_VERSION)).toUtf8());
            return 0;
        }
        if (first == QLatin1String("--help") || first == QLatin1String("-h")) {
            out.write(usage().toUtf8());
            return 0;
        }
        const QString problem =
            first.isEmpty()
                ? QCoreApplication::translate("lumo::cli", "lumo-cli: no command given\n")
                : QCoreApplication::translate("lumo::cli", "lumo-cli: unknown command: %1\n").arg(first);
        // A usage error goes to the error stream with its own exit code, while a requested --help
        // goes to the output and returns 0, so scripts can tell them apart.
        err.write(problem.toUtf8() + usage().toUtf8());
        return lumo::cli::exitUsage;
    }
    // A command was found, so the list is not empty and its first entry is the command's name,
    // which run does not get.
    arguments.removeFirst();
    return lumo::cli::runWithinMemory(command->run, arguments, streams.io());
}
