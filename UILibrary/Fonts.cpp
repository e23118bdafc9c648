#include "UILibrary/Fonts.h"

#include <QDataStream>
#include <QFontDatabase>
#include <QIODevice>
#include <QResource>
#include <QtEndian>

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

/// An OpenType naming table with the family, style, full and PostScript names (ids 1, 2, 4 and 6).
QByteArray NamingTable(const QString& family, const QString& style)
{
    const QList<std::pair<quint16, QString>> names{
        {1, family}, {2, style}, {4, family + ' ' + style}, {6, QString(family + '-' + style).remove(' ')}};
    constexpr quint16 windowsPlatform = 3, utf16Encoding = 1, english = 0x409, headerSize = 6, recordSize = 12;

    QByteArray table;
    QDataStream out(&table, QIODevice::WriteOnly);
    out << quint16(0) << quint16(names.size()) << quint16(headerSize + recordSize * names.size());
    QString texts;
    for (const auto& [id, name] : names)
    {
        out << windowsPlatform << utf16Encoding << english << id << quint16(2 * name.size())
            << quint16(2 * texts.size());
        texts += name;
    }
    for (const QChar character : texts)
        out << quint16(character.unicode());
    return table;
}

/// Qt's font substitution cannot make a bold face the only one of a family, so the font itself gets the new name: a
/// naming table is appended, and the table directory pointed at it.
QByteArray Renamed(QByteArray font, const QString& family, const QString& style)
{
    constexpr qsizetype directoryStart = 12, offsetField = 8, lengthField = 12, tableAlignment = 4;
    const qsizetype entry = font.indexOf("name", directoryStart);
    const QByteArray table = NamingTable(family, style);
    font.reserve(font.size() + tableAlignment + table.size());
    font.append(-font.size() & (tableAlignment - 1), '\0');
    qToBigEndian(quint32(font.size()), font.data() + entry + offsetField);
    qToBigEndian(quint32(table.size()), font.data() + entry + lengthField);
    return font.append(table);
}
} // namespace

void Ui::RegisterFonts()
{
    for (const QString& line : QString::fromUtf8(Resource("Fonts.txt")).split('\n', Qt::SkipEmptyParts))
    {
        if (line.startsWith('#'))
            continue;
        const auto column = [&line](int index) { return line.section('|', index, index).trimmed(); };
        const QByteArray file = Resource(column(2).section('/', -1));
        const QByteArray font = column(1).isEmpty() ? file : Renamed(file, column(0), column(1));
        if (QFontDatabase::addApplicationFontFromData(font) < 0)
            qWarning("The font \"%s\" could not be registered.", qUtf8Printable(column(0)));
    }
}
