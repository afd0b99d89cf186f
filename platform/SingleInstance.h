#pragma once
// The single-instance channel: the first start of the program owns a local socket that only its own user can
// reach; every later start of the same user hands one message to it and ends.
//
// The socket and the lock file that decides who owns it live in a folder private to the user: a real folder
// owned by the user and closed to everybody else, checked before every use (see PrivateFolder). Both are
// named after "lumoViewer" and the user id. Each side checks the other's user id through the system before
// it reads or sends anything, and every wait of a later start is bounded, so a stopped or hostile peer can
// neither receive a path nor hold a start forever.
#include <QByteArray>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QLocalServer;
class QLocalSocket;

namespace lumo {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    enum class Role { Undecided, First, Forwarder };
    enum class SendResult {
        Delivered,  // the first instance took the message
        NoInstance, // nobody holds the name: this process is the first instance now
        NoAnswer,   // the first instance did not take the message in time; problem() says more
        Refused     // the channel may not be used (its folder, or the peer's user); problem() says why
    };

    // A later start that handed over its message keeps waiting at most this long for the answer.
    static constexpr std::chrono::milliseconds defaultAnswerTime = std::chrono::seconds(5);
    // A later start that finds the name held but nobody listening retries this long.
    static constexpr std::chrono::milliseconds defaultRetryTime = std::chrono::seconds(5);
    // Messages that one connection may carry (a later start sends one); the connection is closed after them.
    static constexpr int maxFramesPerConnection = 4;
    // A connection that has not sent its messages within this time is closed.
    static constexpr std::chrono::milliseconds connectionLifetime = std::chrono::seconds(10);

    // folder empty: defaultFolder(). name empty: "lumoViewer-" + user id.
    explicit SingleInstance(QString folder = {}, QString name = {}, QObject *parent = nullptr);
    ~SingleInstance() override;

    static QString defaultName();
    // The first fit one of the candidate folders ($XDG_RUNTIME_DIR/lumo-viewer, then lumo-viewer in the
    // user's cache folder), created when missing; the last candidate when none is fit (it is then refused
    // at use, with the reason).
    static QString defaultFolder();
    static QStringList candidateFolders();
    QString socketPath() const;
    QString lockPath() const;

    // Takes the name when no other process holds it. True: this process is the first instance. False with
    // problem() set when the folder is not private to the user.
    bool tryBecomeFirst();
    Role role() const { return m_role; }
    // Why the channel could not be used, empty when nothing went wrong.
    QString problem() const { return m_problem; }

    // First instance: starts accepting messages (call once the window that handles them exists). Every
    // complete message is passed to the handler; the sender is answered when the handler returned, so the
    // handler should only take the message in (queue it) and return.
    using Handler = std::function<void(quint32 dwData, const QByteArray &payload)>;
    bool listen(Handler handler);

    // Later start: sends one message and waits until the first instance has taken it, at most answerTime
    // after connecting. While the first instance is still starting (the name is held but nobody listens
    // yet), it keeps trying for retryFor, and then answers NoAnswer. When the name becomes free meanwhile,
    // this process becomes the first instance and answers NoInstance.
    SendResult send(quint32 dwData, const QByteArray &payload,
                    std::chrono::milliseconds retryFor = defaultRetryTime,
                    std::chrono::milliseconds answerTime = defaultAnswerTime);

    // The user id of the process at the other end of a connected local socket, or nothing when the system
    // cannot tell. Replaceable for tests.
    using PeerUserReader = std::function<std::optional<uint>(qintptr descriptor)>;
    void setPeerUserReader(PeerUserReader reader) { m_peerUser = std::move(reader); }
    static std::optional<uint> systemPeerUser(qintptr descriptor);

private:
    void acceptConnections();
    void readFrom(QObject *connection);
    std::optional<QString> peerProblem(qintptr descriptor, const QString &who) const;
    SendResult deliver(QLocalSocket &socket, quint32 dwData, const QByteArray &payload,
                       std::chrono::milliseconds answerTime);

    QString m_folder;
    QString m_name;
    uint m_uid;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer *m_server = nullptr;
    Handler m_handler;
    PeerUserReader m_peerUser = systemPeerUser;
    Role m_role = Role::Undecided;
    QString m_problem;
};

} // namespace lumo
