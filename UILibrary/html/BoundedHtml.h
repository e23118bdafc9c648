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

QString Of(const QString& html);
} // namespace BoundedHtml
