/*
 * Replaces byte sequences one occurrence at a time.
 */
#include "ModInstallerDataCore/formats/ByteReplacement.h"

namespace ModInstallerDataCore::Helpers
{
QByteArray ReplaceBytes(QByteArray data, const QByteArray& find, const QByteArray& replacement, int times)
{
    for (int pass = 0; pass < times && !find.isEmpty(); ++pass)
    {
        // Searches from the start again, so a replacement can itself be matched: "a" to "ab",
        // twice, turns "a" into "abb".
        const qsizetype at = data.indexOf(find);
        if (at < 0)
            break;
        data.replace(at, find.size(), replacement);
    }
    return data;
}
} // namespace ModInstallerDataCore::Helpers
