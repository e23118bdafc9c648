#include "ModInstallerDataCore/formats/DocumentLimits.h"

#include "ModInstallerDataCore/platform/Error.h"

#include <algorithm>

void DocumentLimits::CheckStatedSize(const QString& what, qint64 statedSize)
{
    if (statedSize > Bytes)
        throw FormatError(what + " is larger than " + QString::number(Bytes >> 20) + " MiB");
}

MIXDocument DocumentLimits::Parse(const QString& what, const QByteArray& bytes)
{
    const qint64 markup = std::count(bytes.begin(), bytes.end(), '<') + std::count(bytes.begin(), bytes.end(), '=');
    if (markup > Markup)
        throw FormatError(what + " has more than " + QString::number(Markup) + " elements and attributes");
    return MIXDocument::Load(bytes);
}
