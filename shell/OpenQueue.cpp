#include "shell/OpenQueue.h"

#include <QApplication>
#include <QTimer>

#include <utility>

namespace lumo {

namespace {
// While a modal dialog or a menu is open, the queue looks again this often.
constexpr int busyRetryMs = 200;
} // namespace

OpenQueue::OpenQueue(Opener opener, QObject *parent) : QObject(parent), m_opener(std::move(opener))
{
}

void OpenQueue::add(const QStringList &paths)
{
    for (const QString &path : paths) {
        if (m_paths.size() < maxQueuedPaths)
            m_paths << path;
        else
            ++m_dropped;
    }
    if (!m_paths.isEmpty() || m_dropped > 0)
        schedule(0);
}

void OpenQueue::schedule(int delayMs)
{
    if (m_scheduled)
        return;
    m_scheduled = true;
    QTimer::singleShot(delayMs, this, [this] {
        m_scheduled = false;
        run();
    });
}

void OpenQueue::run()
{
    // The batch that is opening (or its report) runs again when it is done.
    if (m_running || (m_paths.isEmpty() && m_dropped == 0))
        return;
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) {
        schedule(busyRetryMs);
        return;
    }
    const QStringList batch = std::exchange(m_paths, {});
    const int dropped = std::exchange(m_dropped, 0);
    m_running = true;
    m_opener(batch, dropped);
    m_running = false;
    if (!m_paths.isEmpty() || m_dropped > 0)
        schedule(0);
}

} // namespace lumo
