#pragma once

#include <QIODevice>

#include <zip.h>

#include <memory>

/// Lets libzip read an archive from a `QIODevice`, or write a new one to it. The device must outlive this object.
class ZipDevice
{
public:
    enum class Use
    {
        Read,
        Write
    };

    /// Throws `FormatError` when the device holds no archive to read, or one beyond `ArchiveLimits`.
    ZipDevice(QIODevice& device, Use use);
    ~ZipDevice();
    Q_DISABLE_COPY_MOVE(ZipDevice)

    zip_t* Archive() const { return archive; }

    /// Writes the archive out. Throws `IoError`.
    void Finish();

private:
    zip_int64_t Serve(void* data, zip_uint64_t length, zip_source_cmd_t command);
    zip_int64_t Checked(qint64 result, int errorCode);

    QIODevice& device;
    Use use;
    zip_error_t error = {};
    zip_t* archive = nullptr;
};
