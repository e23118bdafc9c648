/*
 * Runs HttpsClient and SendCrashReport against a local HTTPS server with a test certificate. Serve
 * sets the answer for a path, and RequestsFor shows afterwards what arrived there. A fetch that
 * fails throws IoError, while a crash report that fails gives an empty result and a line in the
 * log.
 */
#include "ModInstallerData/controller/crashreport/CrashReport.h"
#include "ModInstallerData/controller/network/HttpsClient.h"
#include "ModInstallerDataCore/platform/Error.h"
#include "tests/support/Installation.h"
#include "tests/support/Printers.h"
#include "tests/support/peers/Certificate.h"
#include "tests/support/peers/HttpsServer.h"

#include <QDateTime>
#include <QTcpServer>

TEST(HttpsClient, FollowsARedirectButNeverOutOfHttps)
{
    HttpsServer server;
    QTcpServer plain;
    ASSERT_TRUE(plain.listen(QHostAddress::LocalHost));
    const QString plainAddress = QString("http://127.0.0.1:%1/").arg(plain.serverPort());
    // The byte order mark is dropped from the result. The redirect from /moved is relative, so it
    // has to be resolved against the server's address.
    server.Serve("/text", {"\xEF\xBB\xBFtext"});
    server.Serve("/moved", {.Body = "not this", .Status = 302, .Location = "/text"});
    server.Serve("/out", {.Status = 302, .Location = plainAddress});

    EXPECT_EQ(HttpsClient().GetText(server.Address() + "/moved"), "text");
    for (const QString& address : {server.Address() + "/out", plainAddress, server.Address() + "/missing"})
        EXPECT_THROW(HttpsClient().GetText(address), IoError);
    // Waiting 0 ms finds a connection that is already pending, so the plain server was contacted
    // neither through the redirect nor directly.
    EXPECT_FALSE(plain.waitForNewConnection(0));
}

TEST(HttpsClient, RefusesACertificateForAnotherNameOrFromNobodyTrusted)
{
    HttpsServer server;
    server.Serve("/text", {"text"});
    qputenv("no_proxy", "*");
    EXPECT_THROW(HttpsClient().GetText(server.Address().replace("127.0.0.1", "localhost") + "/text"), IoError);

    const Certificate other;
    other.TrustOnlyThis();
    EXPECT_THROW(HttpsClient().GetText(server.Address() + "/text"), IoError);
    // The refusal comes during the handshake, before a request with its path is sent.
    EXPECT_TRUE(server.RequestsFor("/text").isEmpty());
}

TEST(HttpsClient, GivesUpOnASilentServer)
{
    HttpsServer server;
    server.Serve("/text", {.Body = "ab", .How = HttpsServer::Delivery::Stalled});
    EXPECT_THROW(HttpsClient(std::chrono::seconds(1)).GetText(server.Address() + "/text"), IoError);
}

TEST(CrashReport, CarriesItsNumberAndTheLogByteForByte)
{
    const TestProgramFolder program;
    HttpsServer server;
    server.Serve("/logs/logs.php", {.Status = 204});
    WriteInstallation(program, {{"CrashReportServer", server.Address()}});
    // Seven bytes, 1.4 MB when repeated, with a zero byte, a byte invalid in UTF-8, two kinds of
    // line ending and two dashes like those before a boundary. A conversion to text on the way
    // would change them.
    const QByteArray log = QByteArray::fromHex("00ff 0d0a 2d2d 0a").repeated(200'000);

    const qint64 start = QDateTime::currentMSecsSinceEpoch();
    const QString number = QCoro::waitFor(SendCrashReport(program.Write("crashed.log", log))).value();
    EXPECT_GE(number.toLongLong(), start);

    const HttpsServer::Request request = server.RequestsFor("/logs/logs.php").at(0);
    EXPECT_EQ(request.Method, "POST");
    // The sender chooses the boundary, so it is read from the header and then used to build the
    // whole expected body.
    const QByteArray boundary = request.Headers["content-type"].split('=').last();
    EXPECT_EQ(request.Headers["content-type"], "multipart/form-data; boundary=" + boundary);
    const QByteArray part = "--" + boundary + "\r\nContent-Disposition: form-data; name=";
    EXPECT_EQ(request.Body, part + "\"logNum\"\r\nContent-Type: text/plain; charset=utf-8\r\n\r\n" + number.toUtf8() +
                                "\r\n" + part + "\"file\"; filename=\"file\"\r\n\r\n" + log + "\r\n--" + boundary +
                                "--\r\n");
}

TEST(CrashReport, IsNotSentWithoutAServerALogOrASuccess)
{
    const TestProgramFolder program;
    const QString log = program.Write("crashed.log", "text");
    EXPECT_FALSE(QCoro::waitFor(SendCrashReport(log)));

    HttpsServer server;
    WriteInstallation(program, {{"CrashReportServer", server.Address()}});
    server.Serve("/logs/logs.php", {});
    EXPECT_FALSE(QCoro::waitFor(SendCrashReport({})));

    server.Serve("/thanks", {});
    for (const int status : {302, 500})
    {
        // The target of the redirect is served too, but a 302 already counts as a failure.
        server.Serve("/logs/logs.php", {.Status = status, .Location = "/thanks"});
        EXPECT_FALSE(QCoro::waitFor(SendCrashReport(log))) << status;
    }
    // One line for each attempt: no server, no log file, status 302 and status 500.
    EXPECT_EQ(program.Log().count("There was a problem with sending the log!"), 4);
}
