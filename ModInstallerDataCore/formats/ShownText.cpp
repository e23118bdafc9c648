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

QString Escaped(const QString& text)
{
    return text.toHtmlEscaped().replace('[', "&#91;").replace(']', "&#93;");
}
} // namespace ShownText
