#pragma once

#include "tests/support/peers/LoopbackListener.h"

#include <QMap>

#include <mutex>
#include <optional>

class QSslSocket;

/// An HTTPS server that this process and those it starts trust. Paths begin with "/"; an unknown one is a 404.
class HttpsServer
{
public:
    enum class Delivery
    {
        Whole,
        WithoutLength,
        /// Half of the body, and then silence.
        Stalled,
        /// The body over and over, until the client goes. The head states `StatedLength`, if any.
        Endless
    };

    struct Answer
    {
        QByteArray Body;
        int Status = 200;
        QString Location;
        Delivery How = Delivery::Whole;
        /// For `Endless`: the length that the head states, which the body goes beyond.
        std::optional<qint64> StatedLength = {};
    };

    struct Request
    {
        QByteArray Method;
        QString Path;
        /// By lower-case name.
        QMap<QByteArray, QByteArray> Headers;
        QByteArray Body;
    };

    HttpsServer();

    /// "https://127.0.0.1:port", without a path.
    QString Address() const { return "https://" + listener.Host(); }

    void Serve(const QString& path, Answer answer);
    /// Changes how a path that is served is delivered.
    void Deliver(const QString& path, Delivery how);
    QList<Request> RequestsFor(const QString& path) const;

private:
    void Accept(qintptr descriptor, QObject* owner);
    void Respond(QSslSocket& socket, const Request& request);
    static void SendWithoutEnd(QSslSocket& socket, const QByteArray& body);

    mutable std::mutex mutex;
    QMap<QString, Answer> answers;
    QList<Request> requests;
    LoopbackListener listener;
};
