/*
 * Decides by a lock file which process is the first instance, and carries messages to it over a
 * local socket. A later start calls send(), which tries the lock, connects and lets deliver()
 * write one frame and wait for a one-byte answer. The first instance must hold the lock through
 * tryBecomeFirst() before listen(); acceptConnections() then checks each peer and readFrom() feeds
 * its bytes to a FrameReader, calls the handler and answers. m_problem carries the reason of a
 * failure from the helpers to the caller.
 */
#include "platform/SingleInstance.h"

#include "platform/CopyDataFrame.h"
#include "platform/PrivateFolder.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>
#endif

namespace lumo {

namespace {

// Written by readFrom() and compared in deliver(), so both ends have to agree on it.
constexpr char acknowledge = '\x01';
const QString folderName = QStringLiteral("lumo-viewer");

// The messages of one connected later start.
class Connection : public QObject {
public:
    // The socket is the parent, so this state is deleted together with it and needs no owner of
    // its own.
    explicit Connection(QLocalSocket *socket) : QObject(socket), socket(socket) {}
    QLocalSocket *socket;
    FrameReader reader;
    int frames = 0;
    // Set while readFrom() runs, so that a handler that spins the event loop cannot start a second
    // pass over the same reader.
    bool busy = false;
    // Set once the connection is being closed; later readyRead signals are then ignored.
    bool done = false;
};

int remainingMs(const QDeadlineTimer &deadline)
{
    // Never negative, because Qt's waitFor functions take -1 as no time limit.
    return int(std::max<qint64>(0, deadline.remainingTime()));
}

} // namespace

SingleInstance::SingleInstance(QString folder, QString name, QObject *parent)
    : QObject(parent), m_folder(folder.isEmpty() ? defaultFolder() : std::move(folder)),
      m_name(name.isEmpty() ? defaultName() : std::move(name)), m_uid(currentUserId())
{
}

SingleInstance::~SingleInstance()
{
    // The server is a child object and would be deleted only after the members, m_lock included.
    // Closing it here ends the listening while the lock is still held, before another process can
    // take the name.
    if (m_server)
        m_server->close();
}

QString SingleInstance::defaultName()
{
    return QStringLiteral("lumoViewer-%1").arg(currentUserId());
}

QStringList SingleInstance::candidateFolders()
{
    QStringList folders;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty())
        folders << QDir(runtime).filePath(folderName);
    // Added unconditionally, so the list is never empty and defaultFolder() may call last().
    folders
        << QDir(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)).filePath(folderName);
    return folders;
}

QString SingleInstance::defaultFolder()
{
    const QStringList folders = candidateFolders();
    for (const QString &folder : folders) {
        // preparePrivateFolder() returns a problem or nothing; nothing means the folder is fit.
        if (!preparePrivateFolder(folder))
            return folder;
    }
    return folders.last();
}

QString SingleInstance::socketPath() const
{
    return QDir(m_folder).filePath(m_name);
}

QString SingleInstance::lockPath() const
{
    return QDir(m_folder).filePath(m_name + QStringLiteral(".lock"));
}

std::optional<uint> SingleInstance::systemPeerUser(qintptr descriptor)
{
#if defined(Q_OS_LINUX)
    ucred credentials{};
    socklen_t length = sizeof credentials;
    // The kernel supplies the user id of the peer, so it does not depend on anything the peer
    // sends.
    if (descriptor < 0 || getsockopt(int(descriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0)
        return std::nullopt;
    return credentials.uid;
#else
    Q_UNUSED(descriptor);
    // Without an answer peerProblem() refuses the peer, so on other systems a reader has to be set
    // for the channel to work.
    return std::nullopt;
#endif
}

std::optional<QString> SingleInstance::peerProblem(qintptr descriptor, const QString &who) const
{
    // An empty reader counts like an unknown user: the peer is refused, not let through.
    const std::optional<uint> peer = m_peerUser ? m_peerUser(descriptor) : std::nullopt;
    if (!peer)
        return QCoreApplication::translate("SingleInstance", "the user of %1 cannot be checked").arg(who);
    if (*peer != m_uid)
        return QCoreApplication::translate("SingleInstance", "%1 runs as user id %2, not as user id %3")
            .arg(who)
            .arg(*peer)
            .arg(m_uid);
    return std::nullopt;
}

bool SingleInstance::tryBecomeFirst()
{
    if (m_role == Role::First)
        return true;
    if (const auto problem = preparePrivateFolder(m_folder, m_uid)) {
        m_problem =
            QCoreApplication::translate("SingleInstance", "the single-instance folder is not private: ") +
            *problem;
        return false;
    }
    // The lock object is kept between calls, because send() comes here again on every round of its
    // loop.
    if (!m_lock) {
        m_lock = std::make_unique<QLockFile>(lockPath());
        // Only a dead owner makes the lock stale, however long the first instance runs.
        m_lock->setStaleLockTime(0);
    }
    // Does not wait. It leaves m_problem untouched, which is how send() tells a held name from a
    // folder that may not be used.
    if (!m_lock->tryLock(0))
        return false;
    QFile::setPermissions(lockPath(), QFile::ReadOwner | QFile::WriteOwner);
    m_role = Role::First;
    m_problem.clear();
    return true;
}

bool SingleInstance::listen(Handler handler)
{
    // Needs a successful tryBecomeFirst() and works once; after a failed listen m_server is null
    // again, so it can be repeated.
    if (m_role != Role::First || m_server)
        return false;
    m_handler = std::move(handler);
    // The name is ours (we hold the lock), so a socket file left behind by a crash can go.
    QLocalServer::removeServer(socketPath());
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::acceptConnections);
    if (!m_server->listen(socketPath())) {
        m_problem = socketPath() + QStringLiteral(": ") + m_server->errorString();
        delete m_server;
        m_server = nullptr;
        return false;
    }
    return true;
}

void SingleInstance::acceptConnections()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // Checked before the first read, so no byte of a refused peer reaches the frame reader or
        // the handler.
        if (const auto problem =
                peerProblem(socket->socketDescriptor(),
                            QCoreApplication::translate("SingleInstance", "a connecting program"))) {
            qWarning("lumo-viewer: refused a connection to %s: %s", qUtf8Printable(socketPath()),
                     qUtf8Printable(*problem));
            socket->abort();
            socket->deleteLater();
            continue;
        }
        auto *connection = new Connection(socket);
        // Counts from the accept, not from the last activity. The socket is the context object, so
        // the timer is dropped if the socket is deleted earlier.
        QTimer::singleShot(connectionLifetime, socket, [socket] { socket->abort(); });
        connect(socket, &QLocalSocket::readyRead, this, [this, connection] { readFrom(connection); });
        // Data may have arrived before readyRead was connected; without this call it would wait
        // for a signal that might not come again.
        readFrom(connection);
    }
}

void SingleInstance::readFrom(QObject *connectionObject)
{
    // The header cannot name Connection, which is local to this source file, so it passes as
    // QObject. Callers must hand in a Connection.
    auto *connection = static_cast<Connection *>(connectionObject);
    QLocalSocket *socket = connection->socket;
    if (connection->busy || connection->done)
        return;
    connection->busy = true;
    connection->reader.append(socket->readAll());
    while (connection->frames < maxFramesPerConnection) {
        const auto message = connection->reader.next();
        // An incomplete frame stays in the reader until the next readyRead brings the rest.
        if (!message)
            break;
        ++connection->frames;
        if (m_handler)
            m_handler(message->dwData, message->payload);
        socket->write(&acknowledge, 1);
        socket->flush();
    }
    connection->busy = false;
    // A failed reader ends the connection at once with abort(), which discards unsent data.
    if (connection->reader.failed()) {
        connection->done = true;
        socket->abort();
    } else if (connection->frames >= maxFramesPerConnection) {
        // Enough for one connection: what it sent beyond is dropped, the answers already written still go.
        connection->done = true;
        socket->disconnectFromServer();
    }
}

SingleInstance::SendResult SingleInstance::send(quint32 dwData, const QByteArray &payload,
                                                std::chrono::milliseconds retryFor,
                                                std::chrono::milliseconds answerTime)
{
    const QDeadlineTimer deadline(retryFor);
    for (;;) {
        if (tryBecomeFirst())
            return SendResult::NoInstance;
        // Tested right after the failed attempt: with no problem set, the name is simply held by
        // someone else.
        if (!m_problem.isEmpty())
            return SendResult::Refused;
        // Not final: a later round may still take the lock and turn the role into First.
        m_role = Role::Forwarder;
        QLocalSocket socket;
        socket.connectToServer(socketPath());
        // The lower bound gives even an expired deadline a 100 ms attempt, so retryFor = 0 still
        // tries once. The upper bound returns to the lock at least about every second, in case the
        // owner has gone.
        if (socket.waitForConnected(std::clamp(remainingMs(deadline), 100, 1000)))
            return deliver(socket, dwData, payload, answerTime);
        if (deadline.hasExpired()) {
            m_problem =
                QCoreApplication::translate(
                    "SingleInstance", "the running instance does not answer: nobody listens at %1 after %2 s")
                    .arg(socketPath())
                    .arg(double(retryFor.count()) / 1000.0);
            return SendResult::NoAnswer;
        }
        // Keeps the loop from spinning when connecting fails immediately.
        QThread::msleep(100);
    }
}

SingleInstance::SendResult SingleInstance::deliver(QLocalSocket &socket, quint32 dwData,
                                                   const QByteArray &payload,
                                                   std::chrono::milliseconds answerTime)
{
    // Nothing is sent to a program of another user, even one that managed to listen under our name.
    if (const auto problem = peerProblem(
            socket.socketDescriptor(),
            QCoreApplication::translate("SingleInstance", "the program listening at ") + socketPath())) {
        m_problem = *problem;
        return SendResult::Refused;
    }
    // One deadline covers writing and answering: if writing takes 3 of 5 seconds, 2 are left for
    // the answer.
    const QDeadlineTimer deadline(answerTime);
    // Picks the message by the socket's state, so it has to run before the socket is closed here.
    // NoAnswer does not prove that the message was lost; the handler may still be running at the
    // other end.
    const auto noAnswer = [&] {
        m_problem = socket.state() == QLocalSocket::ConnectedState
                        ? QCoreApplication::translate("SingleInstance",
                                                      "the running instance does not answer (waited %1 s)")
                              .arg(double(answerTime.count()) / 1000.0)
                        : QCoreApplication::translate(
                              "SingleInstance",
                              "the running instance closed the connection without taking the files");
        return SendResult::NoAnswer;
    };
    socket.write(encodeFrame({dwData, payload}));
    // One wait may write only part of the frame, so it repeats until the buffer is empty.
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(remainingMs(deadline)))
            return noAnswer();
    }
    while (socket.bytesAvailable() < 1) {
        if (!socket.waitForReadyRead(remainingMs(deadline)))
            return noAnswer();
    }
    char answer = 0;
    if (!socket.getChar(&answer) || answer != acknowledge)
        return noAnswer();
    return SendResult::Delivered;
}

} // namespace lumo
