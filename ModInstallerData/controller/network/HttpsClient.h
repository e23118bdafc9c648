#pragma once

#include <QList>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>

class CurlSession;

/// Blocking HTTPS requests, for a background thread. Any other protocol, also as the target of a redirect, and any
/// status but 2xx throw `NetworkError`.
class HttpsClient
{
public:
    struct FormPart
    {
        QByteArray Name;
        QByteArray Content;
        QByteArray ContentType = {};
        QByteArray FileName = {};
    };

    /// `total` is -1 when the server names no length.
    using Receiver = std::function<void(QByteArrayView block, qint64 total)>;

    /// `patience` is how long the server may stay silent.
    explicit HttpsClient(std::chrono::seconds patience = std::chrono::seconds(30));
    ~HttpsClient();

    /// Called many times a second during a request; an exception from it ends the request.
    std::function<void()> Poll;

    QString GetText(const QString& address);
    void Get(const QString& address, const Receiver& receive);
    void PostForm(const QString& address, const QList<FormPart>& parts);

private:
    void Begin(const QString& address);
    void RequireSuccess(const QString& address) const;

    std::unique_ptr<CurlSession> session;
};
