/*
 * Runs vsftpd or proftpd as a child process for each accepted connection, configured by files in a
 * folder of its own. The constructor writes the log, the login data and a default configuration;
 * Configure replaces the latter, and a process reads it when it starts. Accept runs on the
 * listener's thread and stores the process number that CutConnection takes from the caller's
 * thread, which is why that field is atomic.
 */
#include "tests/support/peers/FtpServer.h"

#include "tests/support/peers/Certificate.h"

#include "ModInstallerDataCore/platform/Error.h"

#include <QProcess>

#include <csignal>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <unistd.h>

namespace
{
// Names follow %1 directly, so the folder put there has to end in "/". `secure_email_list_enable`
// is what makes vsftpd check the password of an anonymous login, against the lines of
// `email_password_file`.
constexpr auto VsftpdConfiguration = R"(listen=NO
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

// proftpd takes the connection from inetd as well. Without "NoSessionReuseRequired" in TLSOptions it refuses a data
// connection that resumes no session, and its tickets are good for one resumption.
constexpr auto ProftpdConfiguration = R"(ServerType inetd
ModulePath %1
LoadModule mod_tls.c
User %2
Group %3
RootLogin on
UseIPv6 off
UseReverseDNS off
WtmpLog off
DelayTable none
ScoreboardFile %4scoreboard
PidFile %4pid
SystemLog %4system.log
AuthOrder mod_auth_file.c
AuthUserFile %4users
AuthGroupFile %4groups
RequireValidShell off
AllowOverwrite on
LogFormat commands "FTP command: %r"
ExtendedLog %4log ALL commands
%5
<IfModule mod_tls.c>
  TLSEngine %6
  TLSRequired %6
  TLSProtocol TLSv1.3
  TLSRSACertificateFile %7
  TLSRSACertificateKeyFile %8
  TLSVerifyClient off
  TLSLog %4tls.log
</IfModule>
)";

/// Unpacked there by the scripts, as Debian installs only one FTP server.
const QString ProftpdFolder = QStringLiteral(KORVATH_PEERS_DIR "/usr/");

/// The hash of `password` as crypt(3) writes it.
QByteArray PasswordHash(const QString& password)
{
    QProcess openssl;
    openssl.start("openssl", {"passwd", "-6", "-stdin"});
    openssl.write(password.toUtf8() + '\n');
    // openssl reads the password from its standard input, and closing the channel marks the end of
    // it.
    openssl.closeWriteChannel();
    if (!openssl.waitForFinished(-1) || openssl.exitCode() != 0)
        throw IoError("openssl made no password hash: " + openssl.readAllStandardError());
    // Without trimming, the line break after the hash would split the account line that it goes
    // into.
    return openssl.readAllStandardOutput().trimmed();
}
} // namespace

FtpServer::FtpServer(Program program) : program(program), listener(std::bind_front(&FtpServer::Accept, this))
{
    // Created empty, so that Commands has a file to read before the first connection.
    setup.Write("log", {});
    if (program == Program::Vsftpd)
        setup.Write("passwords", Password.toUtf8() + '\n');
    else
    {
        const QByteArray user = QString::number(::getuid()).toUtf8();
        const QByteArray group = QString::number(::getgid()).toUtf8();
        // The fields of a passwd line: name, hash, user, group, an empty comment, start folder and
        // shell. User and group are those of this process, for example
        // "ftp:HASH:1000:1000::/tmp/files/:/bin/sh".
        const QByteArray account = User.toUtf8() + ':' + PasswordHash(Password) + ':' + user + ':' + group +
                                   "::" + QFile::encodeName(Files.Path()) + ":/bin/sh\n";
        // proftpd reads no account file that others may read.
        for (const auto& [name, line] :
             {std::pair("users", account), std::pair("groups", User.toUtf8() + ":x:" + group + ":\n")})
            QFile::setPermissions(setup.Write(name, line), QFile::ReadOwner | QFile::WriteOwner);
    }
    Configure({});
}

void FtpServer::Configure(const Options& options) const
{
    const Certificate& certificate = Certificate::OfPeers();
    if (program == Program::Vsftpd)
    {
        // One arg() call with all values replaces the places in a single pass, so a "%1" within a
        // path is left alone.
        setup.Write("vsftpd.conf", QString(VsftpdConfiguration)
                                       .arg(setup.Path(), Files.Path(), QString::number(options.BytesPerSecond),
                                            options.Tls ? "YES" : "NO", certificate.File(), certificate.KeyFile())
                                       .toUtf8());
        return;
    }
    // proftpd counts in kilobytes per second: 51200 gives "TransferRate RETR,STOR 50". With 0 the
    // line stays empty and no limit applies.
    const QString rate =
        options.BytesPerSecond > 0 ? "TransferRate RETR,STOR " + QString::number(options.BytesPerSecond / 1024.0) : "";
    setup.Write("proftpd.conf",
                QString(ProftpdConfiguration)
                    .arg(ProftpdFolder + "lib/proftpd", QString::fromLocal8Bit(::getpwuid(::getuid())->pw_name),
                         QString::fromLocal8Bit(::getgrgid(::getgid())->gr_name), setup.Path(), rate,
                         options.Tls ? "on" : "off", certificate.File(), certificate.KeyFile())
                    .toUtf8());
}

void FtpServer::CutConnection() const
{
    // A negative number addresses a whole process group, here the one that the child in Accept
    // made for itself. 0 means that there was no connection yet, and has to be left out, as kill
    // would then hit the group of the tests.
    if (const auto group = static_cast<pid_t>(lastSession))
        ::kill(-group, SIGKILL);
}

QString FtpServer::Commands() const
{
    // Both configurations log to this file and mark commands with these words, vsftpd through
    // `log_ftp_protocol` and proftpd through its LogFormat.
    return QString::fromUtf8(setup.Read("log")).split('\n').filter("FTP command").join('\n');
}

void FtpServer::Accept(qintptr socket, QObject* owner)
{
    // Started as inetd would, with the connection as its standard streams: no port has to be guessed, and no server
    // outlives its client.
    const int connection = static_cast<int>(socket);
    auto* session = new QProcess(owner);
    // Runs in the child just before the program is loaded. The new process group lets
    // CutConnection reach the server's own children too, and clearing the flags makes the
    // connection blocking.
    session->setChildProcessModifier([connection] {
        ::setpgid(0, 0);
        ::fcntl(connection, F_SETFL, 0);
        // Replaces the pipes of QProcess. Copies made by dup2 stay open in the program that is
        // loaded, even if the original is set to close.
        for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
            ::dup2(connection, stream);
    });
    if (program == Program::Vsftpd)
        session->start("/usr/sbin/vsftpd", {setup.Path("vsftpd.conf")});
    else
        session->start(ProftpdFolder + "sbin/proftpd", {"--config", setup.Path("proftpd.conf")});
    // From here on the child has its own copies of the connection. The parent's is closed below,
    // since the client would otherwise not see the connection end when the server exits.
    session->waitForStarted(-1);
    lastSession = session->processId();
    ::close(connection);
}
