/*
 * Checks how one running program per user is kept and how a later start hands its message to it.
 * One object takes the name through a lock file and listens on a local socket; another, mostly on
 * a second thread, sends a frame and waits for the answer. The first instance needs its thread's
 * event loop to take messages, so the tests keep events running while a sender waits, except where
 * silence is the point. A temporary folder per test keeps the names apart. tryBecomeFirst() has to
 * succeed before listen().
 */
#include "platform/SingleInstance.h"
#include "platform/CopyDataFrame.h"
#include "platform/PrivateFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <atomic>
#include <future>
#include <gtest/gtest.h>

using namespace lumo;

namespace {

// Runs a later start's send on its own thread while this thread keeps the first instance's events going.
SingleInstance::SendResult sendFromAnotherStart(const QString &folder, quint32 dwData,
                                                const QByteArray &payload, std::chrono::milliseconds retry,
                                                std::atomic<bool> *returned = nullptr,
                                                const std::function<void(SingleInstance &)> &prepare = {},
                                                QString *problem = nullptr)
{
    // The sender blocks until it is answered, and the answer comes from events on the calling
    // thread, so both can't share one thread. The lambda may capture by reference because the
    // function does not return before the result is there. The later instance is created on the
    // thread that uses its sockets.
    auto result = std::async(std::launch::async, [&] {
        SingleInstance later(folder);
        if (prepare)
            prepare(later);
        const auto answer = later.send(dwData, payload, retry);
        if (returned)
            *returned = true;
        if (problem)
            *problem = later.problem();
        return answer;
    });
    // Alternates short waits with event handling. A plain get() would stop the first instance from
    // answering, and the sender would run into its time limit.
    while (result.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return result.get();
}

// The peer's user as another account would be seen by the system.
std::optional<uint> anotherUser(qintptr)
{
    // One more than the own id is sure to differ from it, so a test can play a foreign account
    // without needing one.
    return currentUserId() + 1;
}

// Puts an environment variable back as it was.
struct EnvironmentKeeper {
    // Reads the old state when it is built, so it has to be declared before the variable is
    // changed. The name is kept as a bare pointer; the callers pass string literals, which outlive
    // it.
    explicit EnvironmentKeeper(const char *name)
        : name(name), wasSet(qEnvironmentVariableIsSet(name)), value(qgetenv(name))
    {
    }
    ~EnvironmentKeeper()
    {
        // A variable that was unset and one that was empty are different states, so the first is
        // removed again and not set to an empty text.
        if (wasSet)
            qputenv(name, value);
        else
            qunsetenv(name);
    }
    const char *name;
    bool wasSet;
    QByteArray value;
};

// The permission bits that must be absent from private files and folders. Masking with it and
// comparing with no permissions ignores what the owner may do.
const QFile::Permissions groupOrOthers = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                         QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;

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
    EXPECT_EQ(QFile::permissions(first.socketPath()) & groupOrOthers, QFile::Permissions());
    EXPECT_EQ(QFile::permissions(first.lockPath()) & groupOrOthers, QFile::Permissions());
}

TEST(SingleInstance, DefaultFolderIsAPrivateFolderOfTheUserNeverASharedOne)
{
    QTemporaryDir dir;
    const EnvironmentKeeper keepRuntime("XDG_RUNTIME_DIR");
    const EnvironmentKeeper keepCache("XDG_CACHE_HOME");
    qputenv("XDG_CACHE_HOME", dir.filePath(QStringLiteral("cache")).toUtf8());
    // Asked for after XDG_CACHE_HOME was changed, since the location is derived from that
    // variable.
    const QString cache = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation))
                              .filePath(QStringLiteral("lumo-viewer"));
    // A runtime folder whose "lumo-viewer" someone else made first (here: one open to everybody).
    const QString taken = dir.filePath(QStringLiteral("taken/lumo-viewer"));
    QDir().mkpath(taken);
    // In these flags each hex digit covers one group of users, with the last two for the group and
    // all others, so 0x7777 opens the folder to everybody. The folder can't count as private, and
    // the cache folder is expected in its place.
    QFile::setPermissions(taken, QFile::Permissions(0x7777));
    const struct {
        const char *what;
        QByteArray runtime; // empty: unset
        QString expected;
    } cases[] = {
        {"runtime folder set", dir.filePath(QStringLiteral("run")).toUtf8(),
         dir.filePath(QStringLiteral("run/lumo-viewer"))},
        {"runtime folder unset", {}, cache},
        {"runtime folder taken", dir.filePath(QStringLiteral("taken")).toUtf8(), cache},
    };
    for (const auto &c : cases) {
        if (c.runtime.isEmpty())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", c.runtime);
        const QString folder = SingleInstance::defaultFolder();
        EXPECT_EQ(folder, c.expected) << c.what;
        // A result that converts to true stands for a problem, so false means the folder was
        // accepted.
        EXPECT_FALSE(preparePrivateFolder(folder)) << c.what;
        EXPECT_EQ(QFile::permissions(folder) & groupOrOthers, QFile::Permissions()) << c.what;
    }
}

TEST(SingleInstance, AFolderOthersCanEnterIsRefusedWithItsReason)
{
    QTemporaryDir dir;
    // Group and others get 5, that is reading and entering but not writing. That is already enough
    // for a refusal.
    QFile::setPermissions(dir.path(), QFile::Permissions(0x7755));
    SingleInstance first(dir.path());
    EXPECT_FALSE(first.tryBecomeFirst());
    EXPECT_TRUE(first.problem().contains(QStringLiteral("open to other users")))
        << first.problem().toStdString();
    // The answer is Refused and not NoInstance: the folder is turned down before anybody is looked
    // for in it. No lock file may have been created there either.
    EXPECT_EQ(first.send(2, "x", std::chrono::milliseconds(0)), SingleInstance::SendResult::Refused);
    EXPECT_FALSE(QFile::exists(first.lockPath()));
}

TEST(SingleInstance, NothingPassesBetweenProcessesOfDifferentUsers)
{
    QTemporaryDir dir;
    SingleInstance first(dir.path());
    ASSERT_TRUE(first.tryBecomeFirst());
    int handled = 0;
    ASSERT_TRUE(first.listen([&](quint32, const QByteArray &) { ++handled; }));

    // The later start finds a listener of another user: it sends nothing and says why.
    QString problem;
    // The foreign user is set on the sender alone, so it is the sender's check that stops the
    // message. The first instance still has its normal reader and would have taken it.
    EXPECT_EQ(sendFromAnotherStart(
                  dir.path(), 2, "secret", std::chrono::seconds(5), nullptr,
                  [](SingleInstance &later) { later.setPeerUserReader(anotherUser); }, &problem),
              SingleInstance::SendResult::Refused);
    EXPECT_TRUE(problem.contains(QStringLiteral("runs as user id"))) << problem.toStdString();
    EXPECT_EQ(handled, 0);

    // The first instance finds a sender of another user: it reads nothing, and the sender is not left
    // waiting.
    first.setPeerUserReader(anotherUser);
    EXPECT_EQ(sendFromAnotherStart(dir.path(), 2, "x", std::chrono::seconds(5), nullptr, {}, &problem),
              SingleInstance::SendResult::NoAnswer);
    EXPECT_EQ(handled, 0);
}

TEST(SingleInstance, LaterStartStopsWaitingForAFirstInstanceThatDoesNotAnswer)
{
    QTemporaryDir dir;
    // Serves just to work out the lock and socket paths. It does not take the name; the plain lock
    // and server below play the first instance.
    const SingleInstance names(dir.path());
    // A first instance that accepts connections and then never reads or answers (as one that was stopped).
    QLockFile lock(names.lockPath());
    ASSERT_TRUE(lock.tryLock(0));
    QLocalServer server;
    ASSERT_TRUE(server.listen(names.socketPath()));
    const struct {
        const char *what;
        QByteArray payload;
    } cases[] = {{"the answer never comes", "a.dat"},
                 {"the message does not even fit into the socket", QByteArray(8 * 1024 * 1024, 'x')}};
    for (const auto &c : cases) {
        auto result = std::async(std::launch::async, [&] {
            SingleInstance later(dir.path());
            QElapsedTimer clock;
            clock.start();
            const auto answer =
                later.send(2, c.payload, std::chrono::seconds(1), std::chrono::milliseconds(300));
            return std::tuple(answer, clock.elapsed(), later.problem());
        });
        // This thread handles no events meanwhile, which keeps the server silent. The 60 seconds
        // are far above the limits of 1 second and 300 ms given to send(), so reaching them means
        // that it hangs.
        ASSERT_EQ(result.wait_for(std::chrono::seconds(60)), std::future_status::ready) << c.what;
        const auto [answer, elapsed, problem] = result.get();
        EXPECT_EQ(answer, SingleInstance::SendResult::NoAnswer) << c.what;
        EXPECT_TRUE(problem.contains(QStringLiteral("does not answer"))) << c.what << problem.toStdString();
        EXPECT_GE(elapsed, 300) << c.what;
    }
}

TEST(SingleInstance, OneConnectionCarriesOnlyAFewMessages)
{
    QTemporaryDir dir;
    SingleInstance first(dir.path());
    ASSERT_TRUE(first.tryBecomeFirst());
    int handled = 0;
    ASSERT_TRUE(first.listen([&](quint32, const QByteArray &) { ++handled; }));
    QLocalSocket client;
    client.connectToServer(first.socketPath());
    ASSERT_TRUE(client.waitForConnected(5000));
    for (int i = 0; i < 50; ++i)
        client.write(encodeFrame({2, QByteArray("a\0")}));
    client.flush();
    QElapsedTimer clock;
    clock.start();
    // Client and server share this thread, so each round gives the server its events and then lets
    // the client read. The loop ends when the server closes the connection, or after 30 seconds if
    // it does not.
    while (client.state() == QLocalSocket::ConnectedState && clock.elapsed() < 30000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        client.waitForReadyRead(5);
    }
    EXPECT_EQ(client.state(), QLocalSocket::UnconnectedState);
    EXPECT_EQ(handled, SingleInstance::maxFramesPerConnection);
    EXPECT_EQ(client.readAll().size(),
              SingleInstance::maxFramesPerConnection); // one answer per message taken
}

TEST(SingleInstance, HandsOverAMessageAndWaitsUntilItIsHandled)
{
    QTemporaryDir dir;
    SingleInstance first(dir.path());
    ASSERT_TRUE(first.tryBecomeFirst());
    // Atomic because the sender's thread sets it while the handler on this thread reads it.
    std::atomic<bool> senderReturned = false;
    QList<std::pair<quint32, QByteArray>> received;
    bool senderWaited = true;
    ASSERT_TRUE(first.listen([&](quint32 dwData, const QByteArray &payload) {
        // Handle the message "slowly": events keep running, and the sender must still be waiting.
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
        // Once false, it stays false, so a sender that returned too early for either message is
        // still noticed at the end.
        senderWaited = senderWaited && !senderReturned;
        received.append({dwData, payload});
    }));
    // The length is given because the payload contains zero bytes; without it the text would end
    // after the first letter. The second message is empty and still has to arrive as a message.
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
    // Nobody listens yet and nobody will: the later start gives up, without taking the name, and says so.
    QString problem;
    // The lock is held but there is no socket to connect to. The sender retries for its 300 ms and
    // reports NoAnswer, not NoInstance, because the held lock shows that a first instance exists.
    EXPECT_EQ(sendFromAnotherStart(dir.path(), 2, "x", std::chrono::milliseconds(300), nullptr, {}, &problem),
              SingleInstance::SendResult::NoAnswer);
    EXPECT_TRUE(problem.contains(QStringLiteral("does not answer"))) << problem.toStdString();

    // The first instance starts listening while the later start is already trying.
    int handled = 0;
    auto result = std::async(std::launch::async, [&] {
        SingleInstance later(dir.path());
        return later.send(2, "x", std::chrono::seconds(60));
    });
    QCoreApplication::processEvents();
    // Listening begins after the sender was launched, so its early attempts may fail. With 60
    // seconds to retry, it has to get through once and be handled once.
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
    // With the name free, send() has nobody to deliver to and takes the name itself, so no
    // tryBecomeFirst() is needed before listen(). That listen() succeeds also shows that the
    // earlier socket does not block the path.
    EXPECT_EQ(next.send(2, "x", std::chrono::milliseconds(0)), SingleInstance::SendResult::NoInstance);
    EXPECT_EQ(next.role(), SingleInstance::Role::First);
    EXPECT_TRUE(next.listen([](quint32, const QByteArray &) {}));
}

} // namespace
