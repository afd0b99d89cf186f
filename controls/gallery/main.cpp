// The control gallery: every control of the library in a real window, one page per control, to try by hand.
// Options: --page N selects a page; --screenshot FILE saves the window once shown and quits.
#include "controls/PopupMenuStyle.h"
#include "controls/gallery/GalleryPages.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QMainWindow>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <functional>
#include <vector>

namespace {

struct GalleryPage {
    const char *title;
    std::function<QWidget *(QWidget *)> create;
};

std::vector<GalleryPage> galleryPages()
{
    return {
        {"Side toolbar", createSideToolbarPage},
        {"Float spin edit", createFloatSpinEditPage},
        {"Tab control", createTabControlPage},
        {"Popup menu", createPopupMenuPage},
        {"Grid", createGridPage},
        {"Ribbon", createRibbonPage},
        {"Snap guide", createSnapGuidePage},
    };
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("lumo-gallery"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Lumo Viewer control gallery"));
    parser.addHelpOption();
    const QCommandLineOption pageOption(QStringLiteral("page"), QStringLiteral("Page to show first."),
                                        QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption shotOption(QStringLiteral("screenshot"),
                                        QStringLiteral("Save the window to FILE once shown, then quit."),
                                        QStringLiteral("FILE"));
    parser.addOption(pageOption);
    parser.addOption(shotOption);
    parser.process(app);

    // The program's menu look, on for every menu of the application, as the main window does when shown.
    installPopupStyle(nullptr);
    setPopupStyle(true, true);

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Lumo Viewer control gallery"));
    auto *tabs = new QTabWidget(&window);
    for (const GalleryPage &page : galleryPages())
        tabs->addTab(page.create(tabs), QString::fromUtf8(page.title));
    tabs->setCurrentIndex(parser.value(pageOption).toInt());
    window.setCentralWidget(tabs);
    window.resize(1300, 760);
    window.show();

    if (parser.isSet(shotOption)) {
        const QString file = parser.value(shotOption);
        QTimer::singleShot(300, &window, [&window, file] {
            const bool saved = window.grab().save(file);
            QCoreApplication::exit(saved ? 0 : 1);
        });
    }
    return app.exec();
}
