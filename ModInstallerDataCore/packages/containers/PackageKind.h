#pragma once

#include <QStringList>

enum class PackageKind
{
    NoPackage,
    Zip,
    Rar,
    EncryptedRar,
    SevenZip,
    BareDocument,
    /// ".k1" and ".bf": listed, but never opened or run.
    Unsupported
};

/// By the file name's ending, ignoring case.
PackageKind PackageKindOf(const QString& fileName);

/// "k3" and the others: lower case, without the dot.
QStringList PackageExtensions();
