#pragma once

#include "ModInstallerData/controller/updater/UpdateProgress.h"
#include "ModInstallerDataCore/game/ArchiveUpdate.h"

class HttpsClient;

namespace FileDownloader
{
/// An update brings no file larger than the program would install, whatever the server says or sends.
inline constexpr qint64 LargestFile = ArchiveUpdate::LargestFile;

/// Streams one file to `localPath`, which appears only when it is complete. Blocks; throws on any failure, also when
/// the file grows beyond `largest` or beyond the length that the server stated. Nothing is left of a failed download.
void DownloadFile(HttpsClient& client, const QString& address, const QString& localPath, const QString& statusPrefix,
                  const UpdateProgress& progress, qint64 largest = LargestFile);
} // namespace FileDownloader
