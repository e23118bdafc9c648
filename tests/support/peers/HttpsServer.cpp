/*
 * Answers HTTPS requests with what was stored for their path, and records them. Accept gathers the
 * bytes of a connection until ParseRequest finds a whole request, and Respond then writes head and
 * body in the way that the answer's Delivery asks for. Respond runs on the listener's thread while
 * the public methods are called from others, so `answers` and `requests` are touched only under
 * the mutex.
 */
#include "tests/support/peers/HttpsServer.h"

#include "tests/support/peers/Certificate.h"

#include <QSslSocket>
#include <QUrl>

#include <optional>

namespace
{
/// None while the request is incomplete.
std::optional<HttpsServer::Request> ParseRequest(const QByteArray& received)
{
    const QByteArray endOfHead = "\r\n\r\n";
    const qsizetype headSize = received.indexOf(endOfHead);
    if (headSize < 0)
        return std::nullopt;

    // Lines keep their "\r". In the first it stays with the unused third word, and header values
    // lose it by trimming. "POST /a%20b HTTP/1.1" gives the path "/a b"; a query would stay part
    // of the path.
    QByteArrayList lines = received.first(headSize).split('\n');
    const QByteArrayList words = lines.takeFirst().split(' ');
    HttpsServer::Request request{.Method = words.value(0),
                                 .Path = QUrl::fromPercentEncoding(words.value(1)),
                                 .Body = received.sliced(headSize + endOfHead.size())};
    for (const QByteArray& line : std::as_const(lines))
        request.Headers[line.left(line.indexOf(':')).toLower()] = line.mid(line.indexOf(':') + 1).trimmed();
    // A missing length counts as 0, so such a request is complete with its head.
    if (request.Body.size() < request.Headers.value("content-length").toLongLong())
        return std::nullopt;
    return request;
}
} // namespace

// `listener` is the last member, so its thread has ended before the mutex and the maps are
// destroyed.
HttpsServer::HttpsServer() : listener(std::bind_front(&HttpsServer::Accept, this)) {}

void HttpsServer::Serve(const QString& path, Answer answer)
{
    const std::scoped_lock lock(mutex);
    answers[path] = std::move(answer);
}

// To be called after Serve, which replaces the whole answer and its delivery with it.
void HttpsServer::Deliver(const QString& path, Delivery how)
{
    const std::scoped_lock lock(mutex);
    answers[path].How = how;
}

QList<HttpsServer::Request> HttpsServer::RequestsFor(const QString& path) const
{
    const std::scoped_lock lock(mutex);
    // A copy, so the caller can go through it without the lock while further requests arrive.
    QList<Request> found = requests;
    found.removeIf([&](const Request& request) { return request.Path != path; });
    return found;
}

void HttpsServer::Accept(qintptr descriptor, QObject* owner)
{
    auto* socket = new QSslSocket(owner);
    socket->setSocketDescriptor(descriptor);
    socket->setLocalCertificate(Certificate::OfPeers().File());
    socket->setPrivateKey(Certificate::OfPeers().KeyFile());
    socket->setPeerVerifyMode(QSslSocket::VerifyNone);
    // `received` belongs to this one connection and lives in the handler between reads.
    QObject::connect(socket, &QIODevice::readyRead, socket, [this, socket, received = QByteArray()]() mutable {
        received += socket->readAll();
        if (const std::optional<Request> request = ParseRequest(received))
            Respond(*socket, *request);
    });
    socket->startServerEncryption();
}

void HttpsServer::Respond(QSslSocket& socket, const Request& request)
{
    const std::scoped_lock lock(mutex);
    requests << request;
    const Answer answer = answers.value(request.Path, {.Body = "Not found", .Status = 404});

    socket.write("HTTP/1.1 " + QByteArray::number(answer.Status) + " Answer\r\nConnection: close\r\n");
    if (!answer.Location.isEmpty())
        socket.write("Location: " + answer.Location.toUtf8() + "\r\n");
    if (answer.How == Delivery::Endless)
    {
        if (answer.StatedLength)
            socket.write("Content-Length: " + QByteArray::number(*answer.StatedLength) + "\r\n");
        socket.write("\r\n");
        SendWithoutEnd(socket, answer.Body);
        return;
    }
    // Without a stated length, the client learns where the body ends from the close of the
    // connection.
    if (answer.How != Delivery::WithoutLength)
        socket.write("Content-Length: " + QByteArray::number(answer.Body.size()) + "\r\n");
    socket.write("\r\n");
    if (answer.How == Delivery::Stalled)
    {
        // The head has promised the whole body: of 10 bytes, 5 come, and the open connection keeps
        // the client waiting.
        socket.write(answer.Body.first(answer.Body.size() / 2));
        return;
    }
    socket.write(answer.Body);
    socket.disconnectFromHost();
}

void HttpsServer::SendWithoutEnd(QSslSocket& socket, const QByteArray& body)
{
    // Topped up as the client takes it, so that what waits to be sent stays small however long this goes on.
    const auto topUp = [&socket, body] {
        // `body` is copied into the function, as the answer it came from is gone when later calls
        // run.
        constexpr qint64 MostWaiting = 1 << 20;
        while (socket.state() == QAbstractSocket::ConnectedState &&
               socket.bytesToWrite() + socket.encryptedBytesToWrite() < MostWaiting)
            socket.write(body);
    };
    QObject::connect(&socket, &QSslSocket::encryptedBytesWritten, &socket, topUp);
    topUp();
}
