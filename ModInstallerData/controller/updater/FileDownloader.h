#pragma once

#include "ModInstallerData/controller/updater/UpdateProgress.h"

class HttpsClient;

namespace FileDownloader
{
/// Streams one file to `localPath`, which appears only when it is complete. Blocks; throws on any failure.
void DownloadFile(HttpsClient& client, const QString& address, const QString& localPath, const QString& statusPrefix,
                  const UpdateProgress& progress);
} // namespace FileDownloader
