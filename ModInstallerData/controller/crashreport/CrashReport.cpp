/*
 * Posts a crashed run's log to the server named in the installation's settings. A plain function
 * does the work in the background, while a coroutine waits for it and hands back the report's
 * number.
 */
#include "ModInstallerData/controller/crashreport/CrashReport.h"

#include "ModInstallerData/controller/async/Async.h"
#include "ModInstallerData/controller/network/HttpsClient.h"
#include "ModInstallerDataCore/formats/InstallationSettings.h"
#include "ModInstallerDataCore/formats/Logging.h"
#include "ModInstallerDataCore/platform/Error.h"
#include "ModInstallerDataCore/platform/Files.h"

namespace
{
/// Returns the report's number.
QString Send(const QString& logFilePath)
{
    const QString server = InstallationSettings::Load().CrashReportServer;
    if (server.isEmpty())
        throw Error("This installation names no server for crash reports.");

    // The number is this machine's clock in milliseconds since 1970, not an answer from the
    // server.
    const QString number = QString::number(QDateTime::currentMSecsSinceEpoch());
    HttpsClient().PostForm(server + "/logs/logs.php",
                           {{.Name = "logNum", .Content = number.toUtf8(), .ContentType = "text/plain; charset=utf-8"},
                            {.Name = "file", .Content = Platform::ReadFile(logFilePath), .FileName = "file"}});
    return number;
}
} // namespace

QCoro::Task<std::optional<QString>> SendCrashReport(QString logFilePath)
{
    std::optional<QString> number;
    const auto send = [&] {
        Logging::Attempt("There was a problem with sending the log!", [&] { number = Send(logFilePath); });
    };
    // The lambda writes through references into this coroutine's frame, which lives on during the
    // wait. If Send throws, the number stays empty.
    co_await RunInBackground(send);
    co_return number;
}
