#include "ModInstallerData/controller/network/CurlSession.h"

#include "ModInstallerData/controller/async/Async.h"
#include "ModInstallerDataCore/formats/Logging.h"
#include "ModInstallerDataCore/formats/SizeText.h"
#include "ModInstallerDataCore/platform/System.h"

#include <QFile>

namespace
{
CURLcode Started()
{
    try
    {
        return Curl::curl_global_init(CURL_GLOBAL_DEFAULT);
    }
    catch (const IoError&)
    {
        Logging::WriteCaught("Cannot load libcurl.");
        return CURLE_FAILED_INIT;
    }
}

CURL* NewHandle()
{
    static const CURLcode started = Started();
    CURL* handle = started == CURLE_OK ? Curl::curl_easy_init() : nullptr;
    if (!handle)
        throw NetworkError("The network library cannot be started.", CURLE_FAILED_INIT);
    return handle;
}

/// Carries an exception of a callback past libcurl's C frames.
struct Transfer
{
    const CurlSession::Callbacks& Callbacks;
    std::exception_ptr Failure;

    template <typename Callback, typename... Arguments>
    bool Call(const Callback& callback, Arguments... arguments) noexcept
    {
        try
        {
            if (callback && !Failure)
                callback(arguments...);
        }
        catch (...)
        {
            Failure = std::current_exception();
        }
        return !Failure;
    }
};

size_t OnReceive(char* bytes, size_t, size_t count, void* context)
{
    auto& transfer = *static_cast<Transfer*>(context);
    const QByteArrayView block(bytes, static_cast<qsizetype>(count));
    return transfer.Call(transfer.Callbacks.Receive, block) ? count : CURL_WRITEFUNC_ERROR;
}

int OnProgress(void* context, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    auto& transfer = *static_cast<Transfer*>(context);
    return !AreTasksAbandoned() && transfer.Call(transfer.Callbacks.Poll) ? 0 : 1;
}

/// `curl_easy_perform`, but with short pauses: libcurl 7.88 watches no socket while it sets up an FTP data connection,
/// and would sleep for a whole second before every file.
CURLcode RunToEnd(CURLM* connections, CURL* handle)
{
    constexpr int LongestPauseMs = 20;
    CURLMcode state = Curl::curl_multi_add_handle(connections, handle);
    for (int running = 1; running > 0 && state == CURLM_OK;)
    {
        state = Curl::curl_multi_perform(connections, &running);
        if (running > 0 && state == CURLM_OK)
            state = Curl::curl_multi_poll(connections, nullptr, 0, LongestPauseMs, nullptr);
    }
    int queued = 0;
    const CURLMsg* end = Curl::curl_multi_info_read(connections, &queued);
    const CURLcode result = end ? end->data.result : CURLE_FAILED_INIT;
    Curl::curl_multi_remove_handle(connections, handle);
    return result;
}
} // namespace

CurlSession::CurlSession(const char* protocol, std::chrono::seconds patience)
    : protocol(protocol), patience(patience), handle(NewHandle()), connections(Curl::curl_multi_init())
{
}

void CurlSession::Begin(const QByteArray& newAddress)
{
    address = newAddress;
    Curl::curl_easy_reset(handle.get());
    Set(CURLOPT_ERRORBUFFER, errorText);
    Set(CURLOPT_URL, address.constData());
    Set(CURLOPT_PROTOCOLS_STR, protocol);
    Set(CURLOPT_REDIR_PROTOCOLS_STR, protocol);
    Set(CURLOPT_NOSIGNAL, 1L);

    // A large file may take any time, so the limit is on silence.
    const long seconds = static_cast<long>(patience.count());
    Set(CURLOPT_CONNECTTIMEOUT, seconds);
    Set(CURLOPT_SERVER_RESPONSE_TIMEOUT, seconds);
    Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    Set(CURLOPT_LOW_SPEED_TIME, seconds);

    Set(CURLOPT_SSL_VERIFYPEER, 1L);
    Set(CURLOPT_SSL_VERIFYHOST, 2L);
    if (const QString trustStore = Platform::TrustStoreOverride(); !trustStore.isEmpty())
    {
        Set(CURLOPT_CAINFO, QFile::encodeName(trustStore).constData());
        Set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
    }
}

void CurlSession::Perform(const Callbacks& callbacks)
{
    Transfer transfer{callbacks};
    Set(CURLOPT_WRITEFUNCTION, OnReceive);
    Set(CURLOPT_WRITEDATA, &transfer);
    Set(CURLOPT_XFERINFOFUNCTION, OnProgress);
    Set(CURLOPT_XFERINFODATA, &transfer);
    Set(CURLOPT_NOPROGRESS, 0L);
    const CURLcode result = RunToEnd(connections.get(), handle.get());
    // Closing a connection reports progress too, long after `transfer` is gone.
    Set(CURLOPT_NOPROGRESS, 1L);

    if (transfer.Failure)
        std::rethrow_exception(transfer.Failure);
    Check(result);
}

long CurlSession::Status() const
{
    long status = 0;
    Curl::curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &status);
    return status;
}

qint64 CurlSession::ContentLength() const
{
    curl_off_t length = -1;
    Curl::curl_easy_getinfo(handle.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    return length;
}

void CurlSession::Check(CURLcode code) const
{
    if (code != CURLE_OK)
        throw NetworkError(
            QString::fromUtf8(address + ": " + (*errorText ? errorText : Curl::curl_easy_strerror(code))), code);
}

void RequireWithinBounds(const QString& name, qint64 received, qint64 stated, qint64 largest,
                         const QString& whatMayCome)
{
    const auto size = [](qint64 byteCount) { return ModInstallerDataCore::Helpers::SizeSuffix(byteCount, 1); };
    if (stated > largest || received > largest)
        throw NetworkError(name + " is larger than " + size(largest) + ", the most that " + whatMayCome + " may bring.",
                           CURLE_FILESIZE_EXCEEDED);
    if (stated >= 0 && received > stated)
        throw NetworkError(name + " goes on beyond the " + size(stated) + " that the server stated.",
                           CURLE_FILESIZE_EXCEEDED);
}

std::function<void(QByteArrayView)> CollectInto(QByteArray& answer)
{
    return [&answer](QByteArrayView block) {
        constexpr qsizetype LongestAnswer = 16 * 1024 * 1024;
        if (answer.size() + block.size() > LongestAnswer)
            throw NetworkError("The server's answer is too long.", CURLE_FILESIZE_EXCEEDED);
        answer.append(block);
    };
}
