#pragma once

#include <QString>

/// The HTML view builds, styles and lays out its elements by recursion, and the cost of each element grows with the
/// elements above it; a table cell is laid out once for each column and row that it spans. A page comes from a
/// package's description or a server, so before the view sees it, these are bounded far beyond what a real page needs.
/// A tag beyond a bound is left out with its end tag, and its content stands where the tag stood.
namespace BoundedHtml
{
/// Elements inside one another, the page's own html and body included.
constexpr int DeepestNesting = 32;
/// Tags on one page.
constexpr int MostTags = 5'000;
/// Tags that float, whose cost in the layout grows faster than with their square.
constexpr int MostFloats = 256;
/// The columns or rows that one table cell spans.
constexpr int WidestSpan = 32;
/// Tables and tags that float, inside one another. The view lays out the content of each several times over, so the
/// cost grows with a power of their nesting. A tag that names a display of its own is always left out: the view makes
/// table boxes of any element so named, at a cost that grows with the square of its content.
constexpr int DeepestTablesAndFloats = 2;
/// Combining marks on one character of the text; further ones are left out. The text's engine shapes a character with
/// its marks as one, at a cost for each mark that grows with their number.
constexpr int MostMarks = 32;

QString Of(const QString& html);
} // namespace BoundedHtml
