#pragma once
// Files that later program starts handed over, waiting to be opened. Taking a hand-over in only queues its
// paths; the queue is opened as one batch from the main event loop, never inside another batch, its report
// or any modal dialog, so a flood of hand-overs cannot nest event loops. Paths beyond maxQueuedPaths are
// counted and reported, not kept.
#include <QObject>
#include <QStringList>
#include <functional>

namespace lumo {

class OpenQueue : public QObject {
    Q_OBJECT
public:
    static constexpr int maxQueuedPaths = 1000;

    // Opens one batch: the paths in the order they came, and how many were dropped since the last batch.
    using Opener = std::function<void(const QStringList &paths, int dropped)>;
    explicit OpenQueue(Opener opener, QObject *parent = nullptr);

    void add(const QStringList &paths);
    qsizetype waiting() const { return m_paths.size(); }

private:
    void schedule(int delayMs);
    void run();

    Opener m_opener;
    QStringList m_paths;
    int m_dropped = 0;
    bool m_scheduled = false;
    bool m_running = false;
};

} // namespace lumo
