#include "shell/QuitAfterFirstChartPaint.h"

#include "chart/TfPelochildFrm.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

namespace lumo {

QuitAfterFirstChartPaint::QuitAfterFirstChartPaint(QObject *parent) : QObject(parent)
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool QuitAfterFirstChartPaint::requested()
{
    return qgetenv("LUMO_QUIT_AFTER_FIRST_PAINT") == "1";
}

bool QuitAfterFirstChartPaint::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_quitting && event->type() == QEvent::Paint) {
        const auto *chart = qobject_cast<TfPelochildFrm *>(watched);
        if (chart && chart->lvFile) {
            // The filter sees the paint event before the window handles it: end once it has been painted.
            m_quitting = true;
            QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace lumo
