#include "platform/SingleInstance.h"

#include "platform/CopyDataFrame.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>
#endif

namespace lumo {

namespace {

constexpr char acknowledge = '\x01';

// The messages of one connected later start.
class Connection : public QObject {
public:
    explicit Connection(QLocalSocket *socket) : QObject(socket), socket(socket) {}
    QLocalSocket *socket;
    FrameReader reader;
    bool busy = false;
};

// True when the peer runs under this process's user id, or when the system cannot tell (the socket's folder
// is private to the user in any case).
bool peerIsSameUser(QLocalSocket *socket)
{
#if defined(Q_OS_LINUX)
    ucred credentials{};
    socklen_t length = sizeof credentials;
    const int fd = int(socket->socketDescriptor());
    if (fd < 0 || getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0)
        return false;
    return credentials.uid == getuid();
#else
    Q_UNUSED(socket);
    return true;
#endif
}

} // namespace

SingleInstance::SingleInstance(QString folder, QString name, QObject *parent)
    : QObject(parent), m_folder(folder.isEmpty() ? defaultFolder() : std::move(folder)),
      m_name(name.isEmpty() ? defaultName() : std::move(name))
{
}

SingleInstance::~SingleInstance()
{
    if (m_server)
        m_server->close();
}

QString SingleInstance::defaultName()
{
#ifdef Q_OS_UNIX
    return QStringLiteral("lumoViewer-%1").arg(getuid());
#else
    return QStringLiteral("lumoViewer-%1").arg(qEnvironmentVariable("USERNAME"));
#endif
}

QString SingleInstance::defaultFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder;
}

QString SingleInstance::socketPath() const
{
    return QDir(m_folder).filePath(m_name);
}

QString SingleInstance::lockPath() const
{
    return QDir(m_folder).filePath(m_name + QStringLiteral(".lock"));
}

bool SingleInstance::tryBecomeFirst()
{
    if (m_role == Role::First)
        return true;
    if (!m_lock) {
        m_lock = std::make_unique<QLockFile>(lockPath());
        // Only a dead owner makes the lock stale, however long the first instance runs.
        m_lock->setStaleLockTime(0);
    }
    if (!m_lock->tryLock(0))
        return false;
    m_role = Role::First;
    return true;
}

bool SingleInstance::listen(Handler handler)
{
    if (m_role != Role::First || m_server)
        return false;
    m_handler = std::move(handler);
    // The name is ours (we hold the lock), so a socket file left behind by a crash can go.
    QLocalServer::removeServer(socketPath());
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::acceptConnections);
    if (!m_server->listen(socketPath())) {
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
        if (!peerIsSameUser(socket)) {
            socket->abort();
            continue;
        }
        auto *connection = new Connection(socket);
        connect(socket, &QLocalSocket::readyRead, this, [this, connection] { readFrom(connection); });
        readFrom(connection);
    }
}

void SingleInstance::readFrom(QObject *connectionObject)
{
    auto *connection = static_cast<Connection *>(connectionObject);
    QLocalSocket *socket = connection->socket;
    if (connection->busy)
        return;
    connection->busy = true;
    connection->reader.append(socket->readAll());
    while (auto message = connection->reader.next()) {
        if (m_handler)
            m_handler(message->dwData, message->payload);
        socket->write(&acknowledge, 1);
        socket->flush();
    }
    connection->busy = false;
    if (connection->reader.failed())
        socket->abort();
}

SingleInstance::SendResult SingleInstance::send(quint32 dwData, const QByteArray &payload,
                                                std::chrono::milliseconds retryFor)
{
    const auto deadline = std::chrono::steady_clock::now() + retryFor;
    for (;;) {
        if (tryBecomeFirst())
            return SendResult::NoInstance;
        QLocalSocket socket;
        socket.connectToServer(socketPath());
        if (socket.waitForConnected(1000)) {
            socket.write(encodeFrame({dwData, payload}));
            while (socket.bytesToWrite() > 0) {
                if (!socket.waitForBytesWritten(-1))
                    return SendResult::Failed;
            }
            // The first instance answers once it has handled the message, however long that takes (it may
            // show error boxes); a first instance that ends meanwhile closes the connection.
            while (socket.bytesAvailable() < 1) {
                if (!socket.waitForReadyRead(-1))
                    return SendResult::Failed;
            }
            return SendResult::Delivered;
        }
        if (std::chrono::steady_clock::now() >= deadline)
            return SendResult::NoInstance;
        QThread::msleep(100);
    }
}

} // namespace lumo
