// The yardstick for start-up: a Qt Widgets program that shows an empty main window and ends right after its
// first paint.
#include <QApplication>
#include <QMainWindow>
#include <QTimer>

namespace {

class FirstPaintQuit : public QObject {
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_quitting) {
            m_quitting = true;
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_quitting = false;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    FirstPaintQuit quit;
    app.installEventFilter(&quit);
    QMainWindow window;
    window.setCentralWidget(new QWidget);
    window.resize(1249, 754);
    window.show();
    return app.exec();
}
