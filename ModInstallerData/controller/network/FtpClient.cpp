#include "ModInstallerData/controller/network/FtpClient.h"

#include "ModInstallerData/controller/network/CurlSession.h"
#include "ModInstallerDataCore/platform/Paths.h"

#include <QIODevice>
#include <QUrl>

namespace
{
constexpr std::chrono::seconds Patience(30);
constexpr qsizetype DeepestFolder = 16;
constexpr long FileUnavailable = 550;

QByteArray ServerAddress(QString host)
{
    host = host.trimmed();
    const QUrl typed(host.contains("://") ? host : "ftp://" + host);
    if (typed.scheme() != "ftp" || typed.host().isEmpty())
        throw NetworkError("The host is no host name.", CURLE_URL_MALFORMAT);
    // Without a login that was typed into the address, as addresses appear in the log.
    return typed.toEncoded(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment) + '/';
}

size_t OnRead(char* buffer, size_t size, size_t count, void* source)
{
    const size_t room = size * count;
    const qint64 read = static_cast<QIODevice*>(source)->read(buffer, static_cast<qint64>(room));
    return read < 0 ? CURL_READFUNC_ABORT : static_cast<size_t>(read);
}
} // namespace

FtpClient::FtpClient(FtpAccount account)
    : account(std::move(account)), session(std::make_unique<CurlSession>("ftp", Patience))
{
    try
    {
        LogIn();
    }
    catch (const NetworkError& error)
    {
        const QString what =
            error.Code == CURLE_LOGIN_DENIED ? "Can't authenticate to FTP. " : "Can't connect to FTP. ";
        throw NetworkError(what + error.what(), error.Code);
    }
}

FtpClient::~FtpClient() = default;

bool FtpClient::FolderExists(const QString& folder)
{
    try
    {
        Begin(folder);
        session->Set(CURLOPT_NOBODY, 1L);
        session->Perform({});
        return true;
    }
    catch (const NetworkError& error)
    {
        if (error.Code != CURLE_REMOTE_ACCESS_DENIED || session->Status() != FileUnavailable)
            throw;
        return false;
    }
}

void FtpClient::CreateFolder(const QString& folder)
{
    Send({"MKD " + folder.chopped(1)});
}

QStringList FtpClient::List(const QString& folder)
{
    QByteArray listing;
    try
    {
        Begin(folder);
        session->Set(CURLOPT_DIRLISTONLY, 1L);
        session->Perform({CollectInto(listing)});
    }
    catch (const NetworkError& error)
    {
        // Some servers call an empty folder an error.
        if (error.Code != CURLE_FTP_COULDNT_RETR_FILE || session->Status() != FileUnavailable)
            throw;
    }

    QStringList names;
    for (const QString& line : QString::fromUtf8(listing).replace('\r', '\n').split('\n'))
        if (const QString name = Platform::FileNameOf(line); !name.isEmpty() && name != "." && name != "..")
            names << name;
    return names;
}

void FtpClient::EmptyFolder(const QString& folder)
{
    if (folder.count('/') > DeepestFolder)
        throw NetworkError(folder + " is nested too deeply.", CURLE_FTP_WEIRD_SERVER_REPLY);
    // A plain listing does not tell files from folders. Trying the file first also removes a link without entering it.
    for (const QString& name : List(folder))
    {
        if (TrySend({"DELE " + folder + name}))
            continue;
        EmptyFolder(folder + name + '/');
        Send({"RMD " + folder + name});
    }
}

void FtpClient::Download(const QString& file, qint64 largest, const QString& whatMayCome,
                         const std::function<void(QByteArrayView)>& receive)
{
    Begin(file);
    qint64 received = 0;
    session->Perform({[&](QByteArrayView block) {
        received += block.size();
        RequireWithinBounds(file, received, session->ContentLength(), largest, whatMayCome);
        receive(block);
    }});
}

QByteArray FtpClient::Download(const QString& file)
{
    Begin(file);
    QByteArray bytes;
    session->Perform({CollectInto(bytes)});
    return bytes;
}

void FtpClient::Upload(const QString& file, QIODevice& source)
{
    source.seek(0);
    Begin(file);
    session->Set(CURLOPT_UPLOAD, 1L);
    session->Set(CURLOPT_READFUNCTION, OnRead);
    session->Set(CURLOPT_READDATA, &source);
    session->Set(CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(source.size()));
    // Under TLS 1.3 a data connection resumes the session of a ticket, which the server takes only once, and sends new
    // tickets that libcurl reads only when it reads from that connection: an upload spends the only ticket there is.
    // Logging in anew brings fresh ones, at the cost of one login per file sent; listings and downloads keep the
    // connection. A retry after the server's refusal would leave it to each server how it refuses.
    if (needsNewestTls)
        session->Set(CURLOPT_FORBID_REUSE, 1L);
    session->Perform({});
}

void FtpClient::MoveOver(const QString& source, const QString& target)
{
    const QStringList rename = {"RNFR " + source, "RNTO " + target};
    if (!TrySend(rename))
        Send(QStringList{"RNFR " + source, "DELE " + target} + rename);
}

void FtpClient::DeleteFile(const QString& file)
{
    Send({"DELE " + file});
}

void FtpClient::LogIn()
{
    // Servers want every data connection to resume the login's TLS session, which under TLS 1.3 costs a login per
    // upload (see `Upload`): 1.3 is only for a server that insists on it.
    try
    {
        Send({});
    }
    catch (const NetworkError& error)
    {
        if (error.Code != CURLE_SSL_CONNECT_ERROR)
            throw;
        needsNewestTls = true;
        Send({});
    }
}

void FtpClient::Begin(const QString& path)
{
    session->Begin(ServerAddress(account.Host) + QUrl::toPercentEncoding(path, "/"));
    session->Set(CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    session->Set(CURLOPT_FTPSSLAUTH, static_cast<long>(CURLFTPAUTH_TLS));
    session->Set(CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2) |
                                         (needsNewestTls ? CURL_SSLVERSION_MAX_DEFAULT : CURL_SSLVERSION_MAX_TLSv1_2));
    // An HTTP proxy from the environment would be handed the login in the clear.
    session->Set(CURLOPT_PROXY, "");
    session->Set(CURLOPT_USERNAME, account.User.toUtf8().constData());
    session->Set(CURLOPT_PASSWORD, account.Password.toUtf8().constData());
}

void FtpClient::Send(const QStringList& commands)
{
    std::unique_ptr<curl_slist, Curl::Release<Curl::curl_slist_free_all>> list;
    for (const QString& command : commands)
        list.reset(Curl::curl_slist_append(list.release(), command.toUtf8().constData()));

    // Sent after the "transfer", when libcurl is back in the start folder from wherever the last request went.
    Begin({});
    session->Set(CURLOPT_NOBODY, 1L);
    session->Set(CURLOPT_POSTQUOTE, list.get());
    session->Perform({});
}

bool FtpClient::TrySend(const QStringList& commands)
{
    try
    {
        Send(commands);
        return true;
    }
    catch (const NetworkError& error)
    {
        if (error.Code != CURLE_QUOTE_ERROR)
            throw;
        return false;
    }
}
