#include "shell/StartUp.h"

#include "platform/CopyDataFrame.h"
#include "platform/DpiServices.h"
#include "platform/ElevationSystem.h"
#include "platform/SingleInstance.h"
#include "platform/TerminationSignals.h"
#include "shell/AdminElevated.h"
#include "shell/BuiltinIcons.h"
#include "shell/CopyData.h"
#include "shell/ShellPaths.h"
#include "shell/TfPeloViewerMainFrm.h"
#include "shell/ViewerCommandLine.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

namespace lumo {

namespace {

int printAndEnd(const ViewerCommandLine &commandLine)
{
    const bool error = commandLine.action == ViewerCommandLine::Action::Error;
    std::fputs(commandLine.text.toLocal8Bit().constData(), error ? stderr : stdout);
    return error ? 2 : 0;
}

QStringList rawArguments(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

} // namespace

int runViewer(int argc, char **argv)
{
    QCoreApplication::setApplicationName(QStringLiteral("lumo-viewer"));
    QCoreApplication::setApplicationVersion(QStringLiteral(LUMO_VERSION));
    // --help and --version answer without a display: only a core application is made for them.
    if (ViewerCommandLine::asksForTextOnly(rawArguments(argc, argv))) {
        QCoreApplication core(argc, argv);
        return printAndEnd(ViewerCommandLine::parse(QCoreApplication::arguments()));
    }
    QApplication app(argc, argv);
    const ViewerCommandLine commandLine = ViewerCommandLine::parse(QApplication::arguments());
    if (commandLine.action != ViewerCommandLine::Action::Run)
        return printAndEnd(commandLine);
    const QStringList arguments = QApplication::arguments().mid(1);
    // Full paths: a relative path means the folder this start was made in, which the first instance does
    // not share.
    const QStringList files = commandLine.files;

    const auto elevation = createElevationSystem();
    if (!elevateOrContinue(*elevation, true, arguments))
        return 0;

    const ShellPaths paths = ShellPaths::forThisProgram();
    SingleInstance instance(paths.instanceFolder);
    if (!instance.tryBecomeFirst()) {
        // A later start: hand the arguments over (none: just bring the first to the front) and end. Should
        // the first instance end meanwhile, this one takes its place.
        instance.send(CopyDataUtf16, utf16Payload(joinArguments(files)));
        if (instance.role() != SingleInstance::Role::First)
            return 0;
    }

    ::setDpiAwareness(1); // system-DPI aware
    QApplication::setWindowIcon(programIcon());
    TfPeloViewerMainFrm window(paths);
    // Integration point: the hidden marker table window is created here and handed to the main window.
    instance.listen([&window](quint32 dwData, const QByteArray &payload) {
        if (payload.isEmpty())
            window.activateFromAnotherStart();
        else
            window.WMCopyData({dwData, payload});
        QApplication::alert(&window);
    });
    onTerminationRequest([&window] { window.close(); });
    window.show();
    // Files named on the first start's own command line are opened too, once the window is up.
    if (!files.isEmpty())
        QTimer::singleShot(0, &window, [&window, files] { window.openFiles(files); });
    return app.exec();
}

} // namespace lumo
