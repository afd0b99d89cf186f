// The first instance under a flood of hand-overs: every message is only queued and answered; the files open
// in batches from the event loop with one report each, and no report box runs inside another.
#include "shell/LaterStarts.h"
#include "platform/CopyDataFrame.h"
#include "platform/SingleInstance.h"
#include "shell/CopyData.h"
#include "shell/ShellPaths.h"
#include "shell/TfPeloViewerMainFrm.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <future>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A scripted client: waves of connections open at once, each sending a full connection's worth of messages
// that name missing files, then collecting the answers. Answers the number of messages answered.
int flood(const QString &socketPath, const QString &folder, int waves, int perWave)
{
    int answered = 0;
    int file = 0;
    for (int wave = 0; wave < waves; ++wave) {
        std::vector<std::unique_ptr<QLocalSocket>> sockets;
        for (int c = 0; c < perWave; ++c) {
            auto socket = std::make_unique<QLocalSocket>();
            socket->connectToServer(socketPath);
            if (!socket->waitForConnected(10000))
                continue;
            for (int f = 0; f < lumo::SingleInstance::maxFramesPerConnection; ++f) {
                const QString path = QStringLiteral("%1/missing-%2.dat").arg(folder).arg(file++);
                socket->write(lumo::encodeFrame({lumo::CopyDataUtf16, lumo::utf16Payload(path)}));
            }
            socket->flush();
            sockets.push_back(std::move(socket));
        }
        for (auto &socket : sockets) {
            qint64 answers = 0;
            while (answers < lumo::SingleInstance::maxFramesPerConnection && socket->waitForReadyRead(10000))
                answers += socket->readAll().size();
            answered += int(answers);
        }
    }
    return answered;
}

TEST(LaterStarts, AFloodOfHandOversOpensInBatchesWithOneReportEachAndNoNestedBoxes)
{
    QTemporaryDir home;
    TfPeloViewerMainFrm window(lumo::ShellPaths::inFolder(home.path()));
    int depth = 0;
    int deepest = 0;
    int reports = 0;
    int reportedFiles = 0;
    window.setErrorReporter([&](const lumo::ErrorMessage &message) {
        ++depth;
        deepest = std::max(deepest, depth);
        ++reports;
        reportedFiles += message.text.startsWith(QStringLiteral("Invaild file.."))
                             ? 1
                             : message.text.section(QLatin1Char(' '), 0, 0).toInt();
        // A modal box runs an event loop of its own while it is shown: hand-overs keep arriving meanwhile.
        QEventLoop box;
        QTimer::singleShot(20, &box, &QEventLoop::quit);
        box.exec();
        --depth;
    });
    lumo::SingleInstance first(home.path());
    ASSERT_TRUE(first.tryBecomeFirst());
    ASSERT_TRUE(lumo::listenForLaterStarts(first, window));

    constexpr int waves = 10;
    constexpr int perWave = 20;
    auto client = std::async(std::launch::async, flood, first.socketPath(), home.path(), waves, perWave);
    while (client.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const int answered = client.get();
    QElapsedTimer clock;
    clock.start();
    while (reportedFiles < answered && clock.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);

    EXPECT_EQ(answered, waves * perWave * lumo::SingleInstance::maxFramesPerConnection);
    EXPECT_EQ(reportedFiles, answered); // every missing file is reported, once
    EXPECT_LT(reports, answered);       // in batches, not a box per message
    EXPECT_EQ(deepest, 1);              // never a box inside another box
}

} // namespace
