#include "ModInstallerDataCore/formats/ShownText.h"

namespace ShownText
{
QString Bounded(const QString& text, qsizetype longest)
{
    if (text.size() <= longest)
        return text;
    // Not between the two halves of a character.
    const qsizetype kept = text[longest - 1].isHighSurrogate() ? longest - 1 : longest;
    return text.left(kept) + "...";
}
} // namespace ShownText
