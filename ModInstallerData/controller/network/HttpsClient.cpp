/*
 * Performs GET requests and multipart form posts over one session that speaks only https, and
 * turns a final status outside 2xx into a `NetworkError`. A request first goes through `Begin`,
 * which drops the options of the one before, so its own options are set between that call and
 * `Perform`. `GetText` is `Get` with a receiver that collects the body.
 */
#include "ModInstallerData/controller/network/HttpsClient.h"

#include "ModInstallerData/controller/network/CurlSession.h"

#include <QStringDecoder>
#include <QUrl>
#include <QUuid>

namespace
{
constexpr long MostRedirects = 10;

/// Written here because libcurl's form writer gives every file part a content type.
QByteArray FormBody(const QList<HttpsClient::FormPart>& parts, const QByteArray& boundary)
{
    QByteArray body;
    for (const HttpsClient::FormPart& part : parts)
    {
        // A part named a with content 1 and boundary B becomes --B, the disposition line, an empty
        // line and 1; the body then closes with --B--.
        body += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + part.Name + '"';
        if (!part.FileName.isEmpty())
            body += "; filename=\"" + part.FileName + '"';
        if (!part.ContentType.isEmpty())
            body += "\r\nContent-Type: " + part.ContentType;
        body += "\r\n\r\n" + part.Content + "\r\n";
    }
    return body + "--" + boundary + "--\r\n";
}
} // namespace

HttpsClient::HttpsClient(std::chrono::seconds patience) : session(std::make_unique<CurlSession>("https", patience)) {}

HttpsClient::~HttpsClient() = default;

QString HttpsClient::GetText(const QString& address)
{
    QByteArray answer;
    Get(address, [collect = CollectInto(answer)](QByteArrayView block, qint64) { collect(block); });
    // The decoder drops a byte-order mark.
    return QStringDecoder(QStringDecoder::Utf8).decode(answer);
}

void HttpsClient::Get(const QString& address, const Receiver& receive)
{
    Begin(address);
    session->Set(CURLOPT_FOLLOWLOCATION, 1L);
    session->Set(CURLOPT_MAXREDIRS, MostRedirects);
    const auto receiveBlock = [&](QByteArrayView block) {
        // Tested before a block is handed on, so the text of an error page never reaches the
        // receiver.
        RequireSuccess(address);
        receive(block, session->ContentLength());
    };
    session->Perform({receiveBlock, Poll});
    // An answer without a body never runs `receiveBlock`, so its status is tested here.
    RequireSuccess(address);
}

void HttpsClient::PostForm(const QString& address, const QList<FormPart>& parts)
{
    const QByteArray boundary = QUuid::createUuid().toByteArray(QUuid::Id128);
    const QByteArray body = FormBody(parts, boundary);
    const QByteArray contentType = "Content-Type: multipart/form-data; boundary=" + boundary;
    // libcurl copies neither the header list nor the post body, so both must outlive `Perform`.
    const std::unique_ptr<curl_slist, Curl::Release<Curl::curl_slist_free_all>> headers(
        Curl::curl_slist_append(nullptr, contentType.constData()));

    // No redirect is followed: most of them would turn the request into a GET, and the form would be lost unnoticed.
    Begin(address);
    session->Set(CURLOPT_HTTPHEADER, headers.get());
    session->Set(CURLOPT_POSTFIELDS, body.constData());
    // With the size stated, content may hold zero bytes; libcurl would otherwise stop at the first
    // one.
    session->Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    session->Perform({{}, Poll});
    RequireSuccess(address);
}

void HttpsClient::Begin(const QString& address)
{
    session->Begin(QUrl(address).toEncoded());
}

void HttpsClient::RequireSuccess(const QString& address) const
{
    // Integer division: 204 gives 2 and passes, 302 gives 3 and throws.
    if (session->Status() / 100 != 2)
        throw NetworkError(address + ": the server answered with status " + QString::number(session->Status()),
                           CURLE_HTTP_RETURNED_ERROR);
}
