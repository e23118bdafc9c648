#pragma once

#include "ModInstallerData/controller/network/Curl.h"
#include "ModInstallerDataCore/platform/Error.h"

#include <QByteArray>

#include <chrono>
#include <functional>
#include <memory>

/// A request failed, timed out or was refused.
class NetworkError : public IoError
{
public:
    NetworkError(const QString& message, CURLcode code) : IoError(message), Code(code) {}

    CURLcode Code;
};

/// The libcurl handle behind every client: certificates are validated, only one protocol is spoken, and a silent peer
/// ends the request. Connections stay open from one request to the next. For one thread at a time.
class CurlSession
{
public:
    /// Either may throw, which ends the request with that exception.
    struct Callbacks
    {
        std::function<void(QByteArrayView)> Receive;
        /// Called many times a second, also while nothing arrives.
        std::function<void()> Poll;
    };

    CurlSession(const char* protocol, std::chrono::seconds patience);

    /// Forgets the options of the request before.
    void Begin(const QByteArray& address);

    template <typename Value>
    void Set(CURLoption option, Value value)
    {
        Check(Curl::curl_easy_setopt(handle.get(), option, value));
    }

    /// Blocks until the request has ended. Throws `NetworkError`.
    void Perform(const Callbacks& callbacks);

    CURL* Handle() const { return handle.get(); }
    /// The last status code that the server sent.
    long Status() const;
    /// -1 when the server named none.
    qint64 ContentLength() const;

private:
    void Check(CURLcode code) const;

    const char* protocol;
    std::chrono::seconds patience;
    QByteArray address;
    char errorText[CURL_ERROR_SIZE] = {};
    std::unique_ptr<CURL, Curl::Release<Curl::curl_easy_cleanup>> handle;
    std::unique_ptr<CURLM, Curl::Release<Curl::curl_multi_cleanup>> connections;
};

/// Throws `NetworkError` for a body beyond `largest`, the most that `whatMayCome` may bring, or beyond the length that
/// the server stated (-1 for none), once `received` bytes of it have come. Called before a block is taken, it stops a
/// body that does not end as it passes the limit.
void RequireWithinBounds(const QString& name, qint64 received, qint64 stated, qint64 largest,
                         const QString& whatMayCome);

/// A receiver that collects a short answer, such as a manifest, and throws when it does not end.
std::function<void(QByteArrayView)> CollectInto(QByteArray& answer);
