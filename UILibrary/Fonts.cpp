#include "UILibrary/Fonts.h"

#include <QFontDatabase>
#include <QResource>

namespace
{
QByteArray Resource(const QString& fileName)
{
    // The fonts are built in uncompressed, so they are read where they lie instead of being copied.
    const QResource resource(":/Fonts/" + fileName);
    if (resource.compressionAlgorithm() != QResource::NoCompression)
        return resource.uncompressedData();
    return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size());
}

/// The resource that holds a face of the table: a renamed one bears its PostScript name, as the build names it.
QString FaceFile(const QString& family, const QString& style, const QString& file)
{
    const QString fileName = file.section('/', -1);
    if (style.isEmpty())
        return fileName;
    return QString(family + '-' + style).remove(' ') + '.' + fileName.section('.', -1);
}
} // namespace

void Ui::RegisterFonts()
{
    for (const QString& line : QString::fromUtf8(Resource("Fonts.txt")).split('\n', Qt::SkipEmptyParts))
    {
        if (line.startsWith('#'))
            continue;
        const auto column = [&line](int index) { return line.section('|', index, index).trimmed(); };
        if (QFontDatabase::addApplicationFontFromData(Resource(FaceFile(column(0), column(1), column(2)))) < 0)
            qWarning("The font \"%s\" could not be registered.", qUtf8Printable(column(0)));
    }
}
