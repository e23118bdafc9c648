/*
 * Connects libzip to a QIODevice through a callback source. The constructor opens the archive,
 * after which libzip calls Serve for each operation it needs on the device. A new archive is
 * complete once Finish has succeeded; destruction without it discards the changes. Failures inside
 * the callback are kept in the error member until libzip asks for them.
 */
#include "ModInstallerDataCore/formats/ZipDevice.h"

#include "ModInstallerDataCore/formats/ArchiveLimits.h"
#include "ModInstallerDataCore/platform/Error.h"
#include "ModInstallerDataCore/platform/TimeZone.h"

#include <QScopeGuard>

#include <cerrno>

using Platform::KeepTimeZone;

// Opening an archive converts the local time of every entry, which would make parallel readers take turns.
Q_CONSTRUCTOR_FUNCTION(KeepTimeZone)

ZipDevice::ZipDevice(QIODevice& device, Use use) : device(device), use(use)
{
    // libzip would take an empty file for an empty archive.
    if (use == Use::Read && device.size() == 0)
        throw FormatError("Not a zip archive");
    // libzip lists every entry as it opens the archive.
    if (use == Use::Read)
        ArchiveLimits::CheckZipDirectory(device);

    // Opening has an error of its own, apart from the member that Serve fills; the guard releases
    // it when the constructor throws as well.
    zip_error_t openError;
    zip_error_init(&openError);
    const auto release = qScopeGuard([&] { zip_error_fini(&openError); });

    // A lambda without captures converts to the C callback that libzip expects. The object comes
    // back as a plain pointer, so its address must not change while the archive is open.
    const auto serve = [](void* self, void* data, zip_uint64_t length, zip_source_cmd_t command) {
        return static_cast<ZipDevice*>(self)->Serve(data, length, command);
    };
    zip_source_t* source = zip_source_function_create(serve, this, &openError);
    archive = zip_open_from_source(source, use == Use::Read ? ZIP_RDONLY : ZIP_CREATE | ZIP_TRUNCATE, &openError);
    if (!archive)
    {
        // An opened archive owns its source; after a failed opening it still belongs to this code.
        zip_source_free(source);
        throw FormatError(zip_error_strerror(&openError));
    }
}

ZipDevice::~ZipDevice()
{
    // After a successful Finish the pointer is null, and zip_discard then does nothing.
    zip_discard(archive);
}

void ZipDevice::Finish()
{
    // A failed close leaves the archive open, so its message can still be read and the destructor
    // still discards it. The writing happens here, through Serve, so the device must still be
    // open.
    if (zip_close(archive) != 0)
        throw IoError(QString("Cannot write the ZIP archive: ") + zip_strerror(archive));
    archive = nullptr;
}

// Passes a result through and records a negative one, for libzip to fetch with ZIP_SOURCE_ERROR.
zip_int64_t ZipDevice::Checked(qint64 result, int errorCode)
{
    if (result < 0)
        zip_error_set(&error, errorCode, errno);
    return result;
}

zip_int64_t ZipDevice::Serve(void* data, zip_uint64_t length, zip_source_cmd_t command)
{
    switch (command)
    {
    case ZIP_SOURCE_SUPPORTS:
        return use == Use::Read ? ZIP_SOURCE_SUPPORTS_SEEKABLE : ZIP_SOURCE_SUPPORTS_WRITABLE;
    case ZIP_SOURCE_STAT:
    {
        auto* status = static_cast<zip_stat_t*>(data);
        zip_stat_init(status);
        status->size = device.size();
        // Marks the size as the one field that is filled in.
        status->valid = ZIP_STAT_SIZE;
        return sizeof *status;
    }
    case ZIP_SOURCE_OPEN:
    case ZIP_SOURCE_BEGIN_WRITE:
        return Checked(device.seek(0) ? 0 : -1, ZIP_ER_SEEK);
    case ZIP_SOURCE_READ:
        return Checked(device.read(static_cast<char*>(data), static_cast<qint64>(length)), ZIP_ER_READ);
    case ZIP_SOURCE_WRITE:
    {
        const qint64 written = device.write(static_cast<const char*>(data), static_cast<qint64>(length));
        // A short write counts as a failure, since the rest would be missing from the archive.
        return Checked(written == static_cast<qint64>(length) ? written : -1, ZIP_ER_WRITE);
    }
    case ZIP_SOURCE_SEEK:
    case ZIP_SOURCE_SEEK_WRITE:
    {
        const zip_int64_t offset = zip_source_seek_compute_offset(device.pos(), device.size(), data, length, &error);
        // A negative offset needs no Checked, because the computation has already set the error.
        return offset < 0 ? -1 : Checked(device.seek(offset) ? 0 : -1, ZIP_ER_SEEK);
    }
    case ZIP_SOURCE_TELL:
    case ZIP_SOURCE_TELL_WRITE:
        return device.pos();
    case ZIP_SOURCE_ERROR:
        return zip_error_to_data(&error, data, length);
    default:
        // Closing, committing and rolling back are the business of the device's owner.
        return 0;
    }
}
