#include "platform/SingleInstance.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <future>
#include <gtest/gtest.h>

using namespace lumo;

namespace {

// Runs a later start's send on its own thread while this thread keeps the first instance's events going.
SingleInstance::SendResult sendFromAnotherStart(const QString &folder, quint32 dwData,
                                                const QByteArray &payload, std::chrono::milliseconds retry,
                                                std::atomic<bool> *returned = nullptr)
{
    auto result = std::async(std::launch::async, [&] {
        SingleInstance later(folder);
        const auto answer = later.send(dwData, payload, retry);
        if (returned)
            *returned = true;
        return answer;
    });
    while (result.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return result.get();
}

TEST(SingleInstance, OneFirstInstancePerNameAndTheNameIsPrivate)
{
    QTemporaryDir dir;
    SingleInstance first(dir.path());
    SingleInstance second(dir.path());
    EXPECT_TRUE(first.socketPath().endsWith(SingleInstance::defaultName()));
    EXPECT_TRUE(SingleInstance::defaultName().startsWith(QStringLiteral("lumoViewer-")));
    ASSERT_TRUE(first.tryBecomeFirst());
    EXPECT_FALSE(second.tryBecomeFirst());
    ASSERT_TRUE(first.listen([](quint32, const QByteArray &) {}));
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                      QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    EXPECT_EQ(QFile::permissions(first.socketPath()) & others, QFile::Permissions());
}

TEST(SingleInstance, HandsOverAMessageAndWaitsUntilItIsHandled)
{
    QTemporaryDir dir;
    SingleInstance first(dir.path());
    ASSERT_TRUE(first.tryBecomeFirst());
    std::atomic<bool> senderReturned = false;
    QList<std::pair<quint32, QByteArray>> received;
    bool senderWaited = true;
    ASSERT_TRUE(first.listen([&](quint32 dwData, const QByteArray &payload) {
        // Handle the message "slowly": events keep running, and the sender must still be waiting.
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
        senderWaited = senderWaited && !senderReturned;
        received.append({dwData, payload});
    }));
    EXPECT_EQ(sendFromAnotherStart(dir.path(), 2, QByteArray("a\0.\0", 4), std::chrono::seconds(30),
                                   &senderReturned),
              SingleInstance::SendResult::Delivered);
    senderReturned = false;
    EXPECT_EQ(sendFromAnotherStart(dir.path(), 2, QByteArray(), std::chrono::seconds(30), &senderReturned),
              SingleInstance::SendResult::Delivered);
    ASSERT_EQ(received.size(), 2);
    EXPECT_EQ(received[0].first, 2u);
    EXPECT_EQ(received[0].second, QByteArray("a\0.\0", 4));
    EXPECT_TRUE(received[1].second.isEmpty());
    EXPECT_TRUE(senderWaited);
}

TEST(SingleInstance, LaterStartRetriesWhileTheFirstIsStarting)
{
    QTemporaryDir dir;
    SingleInstance first(dir.path());
    ASSERT_TRUE(first.tryBecomeFirst());
    // Nobody listens yet and nobody will: the later start gives up, without taking the name.
    EXPECT_EQ(sendFromAnotherStart(dir.path(), 2, "x", std::chrono::milliseconds(300)),
              SingleInstance::SendResult::NoInstance);

    // The first instance starts listening while the later start is already trying.
    int handled = 0;
    auto result = std::async(std::launch::async, [&] {
        SingleInstance later(dir.path());
        return later.send(2, "x", std::chrono::seconds(60));
    });
    QCoreApplication::processEvents();
    ASSERT_TRUE(first.listen([&](quint32, const QByteArray &) { ++handled; }));
    while (result.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_EQ(result.get(), SingleInstance::SendResult::Delivered);
    EXPECT_EQ(handled, 1);
}

TEST(SingleInstance, NameIsFreeAgainWhenTheFirstEnds)
{
    QTemporaryDir dir;
    {
        SingleInstance first(dir.path());
        ASSERT_TRUE(first.tryBecomeFirst());
        ASSERT_TRUE(first.listen([](quint32, const QByteArray &) {}));
    }
    // A later start finds nobody and becomes the first instance itself.
    SingleInstance next(dir.path());
    EXPECT_EQ(next.send(2, "x", std::chrono::milliseconds(0)), SingleInstance::SendResult::NoInstance);
    EXPECT_EQ(next.role(), SingleInstance::Role::First);
    EXPECT_TRUE(next.listen([](quint32, const QByteArray &) {}));
}

} // namespace
