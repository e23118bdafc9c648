/*
 * Draws a whole new text from 62 characters until it is not in the given list; the comparison is
 * case-sensitive, so names differing just in case count as different.
 */
#include "ModInstallerDataCore/formats/RandomNames.h"

#include <QRandomGenerator>

namespace ModInstallerDataCore::Helpers
{
QString RandomString(const QStringList& taken)
{
    constexpr QStringView Alphabet = u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    QString text(40, ' ');
    do
    {
        for (QChar& character : text)
            character = Alphabet[QRandomGenerator::global()->bounded(Alphabet.size())];
    } while (taken.contains(text));
    return text;
}
} // namespace ModInstallerDataCore::Helpers
