#pragma once

#include "tests/support/TestFolder.h"
#include "tests/support/peers/LoopbackListener.h"

#include <atomic>

/// A real FTP server, trusted by this process and those it starts. It runs once per connection, as the user who runs
/// the tests.
class FtpServer
{
public:
    enum class Program
    {
        /// Offers TLS 1.2 and 1.3.
        Vsftpd,
        /// Speaks TLS 1.3 alone, with tickets that resume a session once.
        Proftpd,
    };

    /// The only login that needs no account on this machine. Its password is checked all the same.
    static inline const QString User = QStringLiteral("ftp");
    static inline const QString Password = QStringLiteral("a secret: & <more>");

    struct Options
    {
        /// Required when true, and not offered when false.
        bool Tls = true;
        /// 0 for no limit.
        int BytesPerSecond = 0;
    };

    /// Both demand that every data connection resumes the TLS session of the login.
    explicit FtpServer(Program program = Program::Vsftpd);

    /// "127.0.0.1:port"
    QString Host() const { return listener.Host(); }

    /// For the connections that follow.
    void Configure(const Options& options) const;
    /// Kills the processes of the last connection.
    void CutConnection() const;
    /// Every command received so far, one a line, each after "FTP command".
    QString Commands() const;

    /// The user's start folder.
    TestFolder Files;

private:
    void Accept(qintptr socket, QObject* owner);

    Program program;
    TestFolder setup;
    std::atomic<qint64> lastSession = 0;
    LoopbackListener listener;
};
