#pragma once

#include <QString>

/// Texts from outside (a package, a modpack, a savegame index) that the window shows. A label lays out the whole of
/// its text, so one name of some megabytes would hold up the window for as long as that takes: such a text is cut
/// where it is read, far beyond anything that a real one needs. Only texts that are shown are cut, never a name that
/// stands for a file, an option or a group, so nothing that the program stores loses what it names.
namespace ShownText
{
/// A name on a row, a heading, an option or one of its values.
constexpr qsizetype LongestName = 1'000;
/// A package's description, which the HTML view shows.
constexpr qsizetype LongestDescription = 200'000;

/// The text, or its first `longest` characters followed by "...".
QString Bounded(const QString& text, qsizetype longest = LongestName);

/// The text in the form in which BBCode and HTML show it as it stands, also inside a tag.
QString Escaped(const QString& text);
} // namespace ShownText
