/*
 * Speaks just enough FTP over TLS for a client to log in, list names and download from a map in
 * memory. For each accepted socket, Accept makes a Session on the listener's thread, which cuts
 * the control stream into lines and answers them. EPSV opens a data port, and the NLST or RETR
 * after it starts a transfer as soon as the data connection is there too. The sessions refer to
 * the server's own members, of which only the atomic byte counter changes after construction.
 */
#include "tests/support/peers/EndlessFtpServer.h"

#include "tests/support/peers/Certificate.h"

#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>

#include <functional>

namespace
{
QSslConfiguration ServerConfiguration()
{
    const Certificate& certificate = Certificate::OfPeers();
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificateChain(QSslCertificate::fromPath(certificate.File()));
    QFile key(certificate.KeyFile());
    key.open(QIODevice::ReadOnly);
    configuration.setPrivateKey(QSslKey(&key, QSsl::Rsa));
    // No certificate is requested from the client.
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    return configuration;
}

/// One control connection, and the data connection of its present transfer.
class Session : public QObject
{
public:
    using Files = QMap<QString, QByteArray>;

    // The files, the endless name and the counter are kept as references, so they have to outlive
    // the session. It ends with its control connection, or with `owner` if that goes first.
    Session(qintptr descriptor, QObject* owner, const Files& files, const QString& endless, std::atomic<qint64>& sent)
        : QObject(owner), files(files), endless(endless), sent(sent), control(new QSslSocket(this))
    {
        control->setSocketDescriptor(descriptor);
        control->setSslConfiguration(ServerConfiguration());
        connect(control, &QIODevice::readyRead, this, [this] {
            received += control->readAll();
            // A read may bring part of a line or several lines. Of "USER ftp\r\nPA" the first line
            // is answered, and "PA" stays in `received` until its rest comes.
            for (qsizetype end = received.indexOf("\r\n"); end >= 0; end = received.indexOf("\r\n"))
            {
                const QString line = QString::fromUtf8(received.first(end));
                received.remove(0, end + 2);
                // The argument is all that follows the first space, so file names may contain
                // spaces.
                Answer(line.section(' ', 0, 0).toUpper(), line.section(' ', 1));
            }
        });
        connect(control, &QAbstractSocket::disconnected, this, &QObject::deleteLater);
        Reply("220 Made by hand");
    }

private:
    void Reply(const QByteArray& line)
    {
        control->write(line + "\r\n");
        control->flush();
    }

    void Answer(const QString& command, const QString& argument)
    {
        if (command == "AUTH")
        {
            // This reply must go out unencrypted, as the client begins its handshake only after
            // reading it. Encryption is therefore started after the reply has been written and
            // flushed.
            Reply("234 Go ahead");
            control->startServerEncryption();
        }
        else if (command == "USER")
            Reply("331 Any password");
        else if (command == "PASS")
            Reply("230 Logged in");
        else if (command == "PWD")
            Reply("257 \"/\"");
        else if (command == "PBSZ" || command == "PROT" || command == "TYPE")
            Reply("200 As you wish");
        else if (command == "CWD")
            Reply("250 Every folder holds the same");
        else if (command == "EPSV")
            Reply("229 Entering Extended Passive Mode (|||" + QByteArray::number(Listen()) + "|)");
        else if (command == "NLST")
            Send(files.keys().join("\r\n").toUtf8() + "\r\n", false);
        else if (command == "RETR" && files.contains(argument))
            Send(files[argument], argument == endless);
        else if (command == "RETR")
            Reply("550 Not here");
        else if (command == "QUIT")
        {
            Reply("221 Bye");
            control->disconnectFromHost();
        }
        else
            Reply("502 Not made");
    }

    // Opens a data port that the system chooses, and returns its number. Clearing `data` first
    // keeps the next Send from taking the connection of an earlier transfer for its own.
    quint16 Listen()
    {
        // Those of earlier transfers stay until the session ends, and their sockets with them.
        data = nullptr;
        passive = new QSslServer(this);
        passive->setSslConfiguration(ServerConfiguration());
        // Gives a client that connects first, and begins TLS only after the 150 reply, a minute to
        // do so.
        passive->setHandshakeTimeout(60'000);
        connect(passive, &QTcpServer::pendingConnectionAvailable, this, [this] {
            // QSslServer reports a connection once its handshake is done and hands out QSslSocket
            // objects, which the cast relies on.
            data = static_cast<QSslSocket*>(passive->nextPendingConnection());
            connect(data, &QAbstractSocket::disconnected, this, [this] { Reply(withoutEnd ? "426 Cut" : "226 Sent"); });
            if (whenConnected)
                std::exchange(whenConnected, {})();
        });
        passive->listen(QHostAddress::LocalHost);
        return passive->serverPort();
    }

    /// With no size in the reply.
    void Send(const QByteArray& content, bool overAndOver)
    {
        Reply("150 Here it comes");
        withoutEnd = overAndOver;
        // The command may come before the data connection or after it, so the transfer is stored
        // and the later of the two starts it. std::exchange empties the field before the call, so
        // that it runs once.
        whenConnected = [this, content, overAndOver] {
            if (!overAndOver)
            {
                data->write(content);
                // Closes once the written bytes are out. As no size was stated, this close is what
                // tells the client that the content is complete.
                data->disconnectFromHost();
                return;
            }
            // Topped up as the client takes it, so that what waits to be sent stays small however long this goes on.
            const auto topUp = [this, content] {
                constexpr qint64 MostWaiting = 1 << 20;
                // Counts bytes that wait for encryption as well as encrypted ones. The check
                // precedes the write, so the limit may be passed by one content: with 600,000
                // bytes, two writes are made if nothing leaves in between.
                while (data->state() == QAbstractSocket::ConnectedState &&
                       data->bytesToWrite() + data->encryptedBytesToWrite() < MostWaiting)
                {
                    data->write(content);
                    sent += content.size();
                }
            };
            connect(data, &QSslSocket::encryptedBytesWritten, data, topUp);
            topUp();
        };
        if (data && data->state() == QAbstractSocket::ConnectedState)
            std::exchange(whenConnected, {})();
    }

    const Files& files;
    const QString& endless;
    std::atomic<qint64>& sent;
    QSslSocket* control;
    QByteArray received;
    QSslServer* passive = nullptr;
    QSslSocket* data = nullptr;
    std::function<void()> whenConnected;
    // Chooses the reply given when the data connection closes: 426 after the endless file, 226
    // after others.
    bool withoutEnd = false;
};
} // namespace

// `listener` is declared last, so it starts when the other members are ready and stops its thread
// before they are destroyed.
EndlessFtpServer::EndlessFtpServer(QMap<QString, QByteArray> files, QString endless)
    : files(std::move(files)), endless(std::move(endless)), listener(std::bind_front(&EndlessFtpServer::Accept, this))
{
}

void EndlessFtpServer::Accept(qintptr socket, QObject* owner)
{
    new Session(socket, owner, files, endless, sentWithoutEnd);
}
