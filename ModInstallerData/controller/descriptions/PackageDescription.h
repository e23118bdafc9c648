#pragma once

#include <QString>

class Package;
struct DescriptionLook;

/// What the HTML view shows for a package.
namespace PackageDescription
{
/// Begins the address of the link that selects a package's dependencies.
inline const QString SelectLinkPrefix = QStringLiteral("select_deps");

/// HTML: the captions and the header pictures, each a link to its own full size.
QString HeaderStrip(const Package& package, const DescriptionLook& look);

/// BBCode: the name, the dependencies that apply under the selected options, and the author's text.
QString BbCode(const Package& package);
} // namespace PackageDescription
