#pragma once

#include <QStringList>

#include <functional>
#include <memory>

class CurlSession;
class QIODevice;

struct FtpAccount
{
    /// A name or an address, with ":port" when it is not the default one.
    QString Host;
    QString User;
    QString Password;

    bool operator==(const FtpAccount&) const = default;
};

/// One blocking FTP connection with explicit TLS, for a background thread. A server that offers no TLS is never sent
/// the login. Paths are relative to the user's start folder, and a folder's ends in "/". Failures throw `NetworkError`.
class FtpClient
{
public:
    /// Connects and logs in.
    explicit FtpClient(FtpAccount account);
    ~FtpClient();

    bool FolderExists(const QString& folder);
    void CreateFolder(const QString& folder);
    /// The names of the files and folders in it.
    QStringList List(const QString& folder);
    /// Deletes everything in it.
    void EmptyFolder(const QString& folder);

    /// Throws before `receive` is handed a byte beyond `largest`, the most that `whatMayCome` may bring, or beyond the
    /// length that the server stated; a stated length above `largest` throws before the first byte.
    void Download(const QString& file, qint64 largest, const QString& whatMayCome,
                  const std::function<void(QByteArrayView)>& receive);
    /// For a short file.
    QByteArray Download(const QString& file);
    /// Sends `source` from its start.
    void Upload(const QString& file, QIODevice& source);
    /// `target` must not exist on every kind of server, so it is deleted when the server objects.
    void MoveOver(const QString& source, const QString& target);
    void DeleteFile(const QString& file);

private:
    void LogIn();
    void Begin(const QString& path);
    void Send(const QStringList& commands);
    /// False when the server refuses.
    bool TrySend(const QStringList& commands);

    FtpAccount account;
    std::unique_ptr<CurlSession> session;
    bool needsNewestTls = false;
};
