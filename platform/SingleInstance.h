#pragma once
// The single-instance channel: the first start of the program owns a local socket that only its own user can
// reach; every later start of the same user hands one message to it and ends.
//
// The socket and the lock file that decides who owns it live in a folder private to the user (the runtime
// folder), and both are named after "lumoViewer" and the user id, so another user can neither connect to the
// channel nor take its name. The server also refuses peers of another user id where the system tells it.
#include <QByteArray>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>

class QLocalServer;
class QLocalSocket;

namespace lumo {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    enum class Role { Undecided, First, Forwarder };
    enum class SendResult { Delivered, NoInstance, Failed };

    // folder empty: the user's runtime folder. name empty: "lumoViewer-" + user id.
    explicit SingleInstance(QString folder = {}, QString name = {}, QObject *parent = nullptr);
    ~SingleInstance() override;

    static QString defaultName();
    static QString defaultFolder();
    QString socketPath() const;
    QString lockPath() const;

    // Takes the name when no other process holds it. True: this process is the first instance.
    bool tryBecomeFirst();
    Role role() const { return m_role; }

    // First instance: starts accepting messages (call once the window that handles them exists). Every
    // complete message is passed to the handler; the sender is answered only after the handler returned.
    using Handler = std::function<void(quint32 dwData, const QByteArray &payload)>;
    bool listen(Handler handler);

    // Later start: sends one message and waits until the first instance has handled it. While the first
    // instance is still starting (the name is held but nobody listens yet), it keeps trying for retryFor.
    // When the name becomes free meanwhile, this process becomes the first instance and answers NoInstance.
    SendResult send(quint32 dwData, const QByteArray &payload,
                    std::chrono::milliseconds retryFor = std::chrono::seconds(5));

private:
    void acceptConnections();
    void readFrom(QObject *connection);

    QString m_folder;
    QString m_name;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer *m_server = nullptr;
    Handler m_handler;
    Role m_role = Role::Undecided;
};

} // namespace lumo
