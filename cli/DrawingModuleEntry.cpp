// The entry of the drawing module (DrawingModule.h): the commands that draw run here, on a
// QGuiApplication, as lumo-cli's main runs the others on a QCoreApplication.
#include "cli/Command.h"
#include "cli/CommandSupport.h"
#include "cli/DrawingModule.h"
#include "cli/MemoryShortage.h"
#include "cli/StandardStreams.h"
#include "measurement/TemporaryFileNames.h"

#include <QGuiApplication>

namespace {

lumo::cli::CommandFunction drawingCommand(const QString &name)
{
    if (name == QLatin1String("image"))
        return &lumo::cli::runImage;
    if (name == QLatin1String("report"))
        return &lumo::cli::runReport;
    return nullptr;
}

} // namespace

extern "C" __attribute__((visibility("default"))) int lumo_cli_run_drawing_command(int &argc, char **argv)
{
    // The arguments are taken before QGuiApplication removes the ones it knows (-platform, ...) from argv.
    QStringList arguments = lumo::cli::commandLineArguments(argc, argv);
    const lumo::cli::CommandFunction run = drawingCommand(arguments.value(0));
    if (!run)
        return 1;
    arguments.removeFirst();
    // The module keeps the names of its own temporary files: its handler replaces the program's.
    lumo::temporaryFileNames::removeOnTerminationSignals();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen"); // lumo-cli never shows a window
    QGuiApplication app(argc, argv);
    lumo::cli::StandardStreams streams;
    return lumo::cli::runWithinMemory(run, arguments, streams.io());
}

static_assert(std::is_same_v<decltype(lumo_cli_run_drawing_command), lumo::cli::DrawingModuleEntry>);
