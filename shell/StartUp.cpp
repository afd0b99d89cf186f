#include "shell/StartUp.h"

#include "controls/DeferredTitleBarIcons.h"
#include "controls/WindowButtons.h"
#include "platform/CopyDataFrame.h"
#include "platform/DpiServices.h"
#include "platform/ElevationSystem.h"
#include "platform/SingleInstance.h"
#include "platform/TerminationSignals.h"
#include "shell/AdminElevated.h"
#include "shell/BuiltinIcons.h"
#include "shell/CopyData.h"
#include "shell/LaterStarts.h"
#include "shell/QuitAfterFirstChartPaint.h"
#include "shell/ShellPaths.h"
#include "shell/TfPeloViewerMainFrm.h"
#include "shell/ViewerCommandLine.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>

#include <cstdio>
#include <optional>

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

enum class Start { HandedOver, First, Alone };

// Hands the files to the first instance when there is one that takes them. Alone: this start runs as a window
// of its own, and whyAlone says why.
Start handOver(SingleInstance &instance, const QStringList &files, QString &whyAlone)
{
    if (instance.tryBecomeFirst())
        return Start::First;
    if (instance.problem().isEmpty()) {
        switch (instance.send(CopyDataUtf16, utf16Payload(joinArguments(files)))) {
        case SingleInstance::SendResult::Delivered:
            return Start::HandedOver;
        case SingleInstance::SendResult::NoInstance:
            return Start::First;
        case SingleInstance::SendResult::NoAnswer:
        case SingleInstance::SendResult::Refused:
            break;
        }
    }
    whyAlone = instance.problem();
    return Start::Alone;
}

// Tells the user why this start did not reach the running instance (on stderr and in a box that does not
// block the window).
void tellWhyAlone(TfPeloViewerMainFrm &window, const QString &reason, bool withFiles)
{
    const QString text =
        withFiles ? QCoreApplication::translate("StartUp", "The files open in a window of their own.")
                  : QCoreApplication::translate("StartUp", "Lumo Viewer runs in a window of its own.");
    std::fprintf(stderr, "lumo-viewer: %s. %s\n", qUtf8Printable(reason), qUtf8Printable(text));
    auto *box = new QMessageBox(QMessageBox::Warning, window.windowTitle(), text, QMessageBox::Ok, &window);
    if (!reason.isEmpty())
        box->setInformativeText(reason.at(0).toUpper() + reason.mid(1) + QLatin1Char('.'));
    lumo::keepCloseButtonOnly(box);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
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
    QApplication::setStyle(new DeferredTitleBarIcons(QApplication::style()));
    // The installed desktop entry's name: the desktop matches the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.lumoviewer.Viewer"));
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
    // A later start hands its files over (none: it just brings the first to the front) and ends. Should the
    // first instance end meanwhile, this one takes its place; should it not answer or the channel not be
    // private, this start opens the files in a window of its own rather than losing them.
    QString whyAlone;
    const Start start = handOver(instance, files, whyAlone);
    if (start == Start::HandedOver)
        return 0;

    ::setDpiAwareness(1); // system-DPI aware
    QApplication::setWindowIcon(programIcon());
    // A termination signal closes the window (which saves the configuration) and ends every event loop, also
    // that of a box that is open; a failed save is told on stderr and in the exit code. Taken before the
    // window is made, whose start may show a box (a configuration that cannot be read), and before later
    // starts can see this one: a signal is never the default death.
    TfPeloViewerMainFrm *made = nullptr;
    bool endedWhileMade = false;
    onTerminationRequest([&made, &endedWhileMade] {
        if (made) {
            QCoreApplication::exit(made->endOnSignal() ? 0 : 1);
            return;
        }
        endedWhileMade = true;
        TfPeloViewerMainFrm::endWhileMade();
        QCoreApplication::exit(1); // ends the box that is open
    });
    TfPeloViewerMainFrm window(paths);
    made = &window;
    if (endedWhileMade)
        return window.endOnSignal() ? 0 : 1;
    if (start == Start::First && !listenForLaterStarts(instance, window))
        std::fprintf(
            stderr, "lumo-viewer: %s\n",
            qUtf8Printable(QCoreApplication::translate("StartUp", "later starts cannot reach this one: %1")
                               .arg(instance.problem())));
    std::optional<QuitAfterFirstChartPaint> quitAfterFirstPaint;
    if (QuitAfterFirstChartPaint::requested())
        quitAfterFirstPaint.emplace();
    window.show();
    if (start == Start::Alone)
        tellWhyAlone(window, whyAlone, !files.isEmpty());
    // Files named on this start's own command line are opened too, once the window is up.
    if (!files.isEmpty())
        window.openLater(files);
    return app.exec();
}

} // namespace lumo
