// Hand-overs wait in the open queue: one batch at a time, from the event loop, never behind a modal dialog,
// and only so many paths at once.
#include "shell/OpenQueue.h"

#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <functional>

using lumo::OpenQueue;

namespace {

struct Batch {
    QStringList paths;
    int dropped;
};

void runEventsFor(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Runs events until done holds or ms pass (a loaded machine may take a while); whether done holds.
bool runEventsUntil(const std::function<bool()> &done, int ms = 5000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}

TEST(OpenQueue, PathsOpenAsOneBatchFromTheEventLoopAndTheSurplusIsCounted)
{
    QList<Batch> batches;
    OpenQueue queue([&](const QStringList &paths, int dropped) { batches.append({paths, dropped}); });
    QStringList many;
    for (int i = 0; i < OpenQueue::maxQueuedPaths + 7; ++i)
        many << QStringLiteral("/f%1.dat").arg(i);
    queue.add(many.mid(0, 2));
    queue.add(many.mid(2));
    EXPECT_TRUE(batches.isEmpty()); // taking paths in never opens them
    EXPECT_EQ(queue.waiting(), OpenQueue::maxQueuedPaths);
    ASSERT_TRUE(runEventsUntil([&] { return !batches.isEmpty(); }));
    runEventsFor(50); // nothing more comes
    ASSERT_EQ(batches.size(), 1);
    EXPECT_EQ(batches[0].paths, many.mid(0, OpenQueue::maxQueuedPaths));
    EXPECT_EQ(batches[0].dropped, 7);
    EXPECT_EQ(queue.waiting(), 0);
}

TEST(OpenQueue, PathsThatComeDuringABatchFormTheNextOneAfterIt)
{
    QList<Batch> batches;
    int depth = 0;
    int deepest = 0;
    OpenQueue *queueRef = nullptr;
    OpenQueue queue([&](const QStringList &paths, int dropped) {
        ++depth;
        deepest = std::max(deepest, depth);
        batches.append({paths, dropped});
        if (batches.size() == 1) {
            // More arrive while the first batch (or its report box) still runs its own event loop.
            queueRef->add({QStringLiteral("/late.dat")});
            runEventsFor(30);
        }
        --depth;
    });
    queueRef = &queue;
    queue.add({QStringLiteral("/first.dat")});
    ASSERT_TRUE(runEventsUntil([&] { return batches.size() >= 2; }));
    runEventsFor(50); // nothing more comes
    ASSERT_EQ(batches.size(), 2);
    EXPECT_EQ(batches[1].paths, QStringList{QStringLiteral("/late.dat")});
    EXPECT_EQ(deepest, 1);
}

TEST(OpenQueue, WaitsWhileAModalDialogIsOpen)
{
    int batches = 0;
    OpenQueue queue([&](const QStringList &, int) { ++batches; });
    QDialog dialog;
    dialog.setModal(true);
    dialog.show();
    queue.add({QStringLiteral("/a.dat")});
    runEventsFor(500);
    EXPECT_EQ(batches, 0);
    dialog.hide();
    EXPECT_TRUE(runEventsUntil([&] { return batches > 0; }));
    runEventsFor(50);
    EXPECT_EQ(batches, 1);
}

} // namespace
