#include "UILibrary/Fonts.h"

#include <QDir>
#include <QFontDatabase>
#include <QResource>

namespace
{
QByteArray Resource(const QString& path)
{
    // The fonts are built in uncompressed, so they are read where they lie instead of being copied.
    const QResource resource(path);
    if (resource.compressionAlgorithm() != QResource::NoCompression)
        return resource.uncompressedData();
    return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size());
}
} // namespace

void Ui::RegisterFonts()
{
    const QDir fonts(":/Fonts");
    for (const QString& file : fonts.entryList(QDir::Files))
    {
        if (QFontDatabase::addApplicationFontFromData(Resource(fonts.filePath(file))) < 0)
            qWarning("The font \"%s\" could not be registered.", qUtf8Printable(file));
    }
}
