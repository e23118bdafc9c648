#pragma once

#include "ModInstallerDataCore/packages/model/PackageLoadData.h"

#include <QStringList>

/// Takes a package out of its modpack, as a package file of its own.
namespace Unpacking
{
/// Writes the package to `destination`, whole or not at all. False for a kind of container that cannot be rewritten,
/// which is copied with the marks that tie it to its modpack. Throws when nothing was written.
bool CopyOut(const PackageLoadData& package, const Platform::FilePath& destination, const QStringList& issuerIds);

/// An info document without its "ParentDir" element, and with the plain name for its root. Apart from a byte-order
/// mark and CR LF line ends, everything else stays as its author wrote it; without marks, the very bytes do.
QByteArray WithoutModpackMarks(const QByteArray& document, const QStringList& issuerIds);
} // namespace Unpacking
