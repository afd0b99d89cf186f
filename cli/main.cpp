// lumo-cli: information, CSV export and hexadecimal import of measurement files, from scripts.
#include "cli/Command.h"
#include "platform/FreedMemoryReuse.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>
#include <memory>

namespace {

// One line per subcommand.
const lumo::cli::Command commands[] = {
    {"info", QT_TRANSLATE_NOOP("lumo::cli", "Measurement file information as JSON, one object per line"),
     &lumo::cli::runInfo, false},
    {"csv", QT_TRANSLATE_NOOP("lumo::cli", "Export the trace of measurement files as CSV"),
     &lumo::cli::runCsv, false},
    {"hex2dat", QT_TRANSLATE_NOOP("lumo::cli", "Turn a hexadecimal text into a measurement file"),
     &lumo::cli::runHex2Dat, false},
    {"dtf",
     QT_TRANSLATE_NOOP("lumo::cli",
                       "Compute distance to fault from a Touchstone file into a measurement file"),
     &lumo::cli::runDtf, false},
    {"check",
     QT_TRANSLATE_NOOP("lumo::cli",
                       "Judge measurement files against their limit and list their faults as JSON"),
     &lumo::cli::runCheck, false},
    {"report", QT_TRANSLATE_NOOP("lumo::cli", "Write the close-out report of measurement files as one PDF"),
     &lumo::cli::runReport, true},
    {"sites",
     QT_TRANSLATE_NOOP("lumo::cli", "Write the GPS positions of measurement files as GeoJSON or KML"),
     &lumo::cli::runSites, false},
    {"image", QT_TRANSLATE_NOOP("lumo::cli", "Draw the chart of measurement files as PNG or JPG images"),
     &lumo::cli::runImage, true},
};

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
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QFile::decodeName(argv[i]));

    const lumo::cli::Command *command = nullptr;
    if (!arguments.isEmpty()) {
        for (const auto &candidate : commands) {
            if (arguments.front() == QLatin1String(candidate.name))
                command = &candidate;
        }
    }

    std::unique_ptr<QCoreApplication> app;
    if (command && command->needsGui) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen"); // lumo-cli never shows a window
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(QStringLiteral("lumo-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(LUMO_VERSION));

    QFile out;
    QFile err;
    out.open(stdout, QIODevice::WriteOnly);
    err.open(stderr, QIODevice::WriteOnly);
    lumo::cli::CommandIo io{out, err};

    if (!command) {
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
        err.write(problem.toUtf8() + usage().toUtf8());
        return 1;
    }
    arguments.removeFirst();
    return command->run(arguments, io);
}
