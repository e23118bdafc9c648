#include "tests/support/peers/FtpServer.h"

#include "tests/support/peers/Certificate.h"

#include <QProcess>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace
{
constexpr auto Configuration = R"(listen=NO
run_as_launching_user=YES
seccomp_sandbox=NO
anonymous_enable=YES
secure_email_list_enable=YES
email_password_file=%1passwords
delay_failed_login=0
anon_root=%2
write_enable=YES
anon_upload_enable=YES
anon_mkdir_write_enable=YES
anon_other_write_enable=YES
anon_world_readable_only=NO
anon_max_rate=%3
ssl_enable=%4
allow_anon_ssl=YES
force_anon_logins_ssl=%4
force_anon_data_ssl=%4
rsa_cert_file=%5
rsa_private_key_file=%6
xferlog_enable=YES
log_ftp_protocol=YES
vsftpd_log_file=%1log
)";
}

FtpServer::FtpServer() : listener(std::bind_front(&FtpServer::Accept, this))
{
    setup.Write("passwords", Password.toUtf8() + '\n');
    setup.Write("log", {});
    Configure({});
}

void FtpServer::Configure(const Options& options) const
{
    const Certificate& certificate = Certificate::OfPeers();
    setup.Write("vsftpd.conf", QString(Configuration)
                                   .arg(setup.Path(), Files.Path(), QString::number(options.BytesPerSecond),
                                        options.Tls ? "YES" : "NO", certificate.File(), certificate.KeyFile())
                                   .toUtf8());
}

void FtpServer::CutConnection() const
{
    if (const auto group = static_cast<pid_t>(lastSession))
        ::kill(-group, SIGKILL);
}

QString FtpServer::Commands() const
{
    return QString::fromUtf8(setup.Read("log")).split('\n').filter("FTP command").join('\n');
}

void FtpServer::Accept(qintptr socket, QObject* owner)
{
    // Started as inetd would, with the connection as its standard streams: no port has to be guessed, and no server
    // outlives its client.
    const int connection = static_cast<int>(socket);
    auto* session = new QProcess(owner);
    session->setChildProcessModifier([connection] {
        ::setpgid(0, 0);
        ::fcntl(connection, F_SETFL, 0);
        for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
            ::dup2(connection, stream);
    });
    session->start("/usr/sbin/vsftpd", {setup.Path("vsftpd.conf")});
    session->waitForStarted(-1);
    lastSession = session->processId();
    ::close(connection);
}
