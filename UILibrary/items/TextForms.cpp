/*
 * Rewrites captions for display, spaced out in capitals or with a capital on each word.
 */
#include "UILibrary/items/TextForms.h"

#include <QLocale>

QString TextForms::spaceText(const QString& text) const
{
    QString spaced;
    for (const char32_t character : text.toUcs4())
    {
        if (!spaced.isEmpty() || character == ' ')
            spaced += ' ';
        spaced += QChar::fromUcs4(QChar::toUpper(character));
    }
    return spaced;
}

QString TextForms::capitalText(const QString& text) const
{
    QString words = QLocale().toLower(text);
    bool inWord = false;
    for (QChar& character : words)
    {
        if (!inWord)
            character = character.toTitleCase();
        // An apostrophe, digit or mark goes on with a word but never begins one: "don't" gives
        // "Don't", and "3d" gives "3D".
        inWord = character.isLetter() || (inWord && (character == '\'' || character.isDigit() || character.isMark()));
    }
    return words;
}
