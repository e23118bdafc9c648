/*
 * Streams a download block by block into a replacement file and reports progress with each block.
 * The target path gets its new content only at the final commit, so an exception on the way skips
 * that step.
 */
#include "ModInstallerData/controller/updater/FileDownloader.h"

#include "ModInstallerData/controller/network/CurlSession.h"
#include "ModInstallerData/controller/network/HttpsClient.h"
#include "ModInstallerDataCore/formats/SizeText.h"
#include "ModInstallerDataCore/platform/SafeReplace.h"

#include <QElapsedTimer>

namespace
{
/// Bytes a second, measured over half a second at a time.
class SpeedMeter
{
public:
    SpeedMeter() { clock.start(); }

    qint64 Update(qint64 received)
    {
        constexpr qint64 PeriodMs = 500;
        // The rate is renewed only when a block arrives at least 500 ms after the last renewal,
        // and is 0 until the first. With 1,500,000 new bytes in 600 ms it is 1,500,000 * 1000 /
        // 600 = 2,500,000. The minimum period also rules out a division by zero.
        if (clock.elapsed() >= PeriodMs)
            speed = (received - std::exchange(receivedBefore, received)) * 1000 / clock.restart();
        return speed;
    }

private:
    QElapsedTimer clock;
    qint64 receivedBefore = 0;
    qint64 speed = 0;
};

QString Size(qint64 byteCount)
{
    return ModInstallerDataCore::Helpers::SizeSuffix(byteCount, 1);
}

} // namespace

void FileDownloader::DownloadFile(HttpsClient& client, const QString& address, const QString& localPath,
                                  const QString& statusPrefix, const UpdateProgress& progress, qint64 largest)
{
    Platform::FileReplacement file(localPath);
    SpeedMeter speed;
    qint64 received = 0;
    client.Get(address, [&](QByteArrayView block, qint64 total) {
        received += block.size();
        // Checked before writing, so the block that crosses a limit never reaches the file.
        RequireWithinBounds(address, received, total, largest, "an update");
        file.Write(block);
        // Without a stated length the percentage stays 0 and the status shows only the bytes
        // received.
        const bool knowsTotal = total > 0;
        progress(knowsTotal ? 100.0 * static_cast<double>(received) / static_cast<double>(total) : 0,
                 statusPrefix + " | " + Size(received) + (knowsTotal ? " / " + Size(total) : QString()) + " - " +
                     Size(speed.Update(received)) + "/s");
    });
    file.Commit();
}
