#pragma once

#include "tests/support/peers/LoopbackListener.h"

#include <QMap>

#include <mutex>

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
        Stalled
    };

    struct Answer
    {
        QByteArray Body;
        int Status = 200;
        QString Location;
        Delivery How = Delivery::Whole;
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

    mutable std::mutex mutex;
    QMap<QString, Answer> answers;
    QList<Request> requests;
    LoopbackListener listener;
};
