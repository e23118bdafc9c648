#pragma once

#include "ModInstallerDataCore/formats/MIXDocument.h"

#include <QStringList>

class PackageArchive;

enum class InfoKind
{
    Files,
    Replace,
    Binary,
    Script
};

struct InfoDocument
{
    /// The full name inside the container.
    QString EntryName;
    InfoKind Kind;
    std::shared_ptr<const MIXDocument> Document;

    const MIXElement& Root() const { return Document->Root; }

    /// The first line of "Name"; none for an unnamed child.
    std::optional<QString> PackageName() const;
};

/// None unless a file of this name (without folders, in any case) is an info document.
std::optional<InfoKind> InfoKindOf(const QString& fileName);

/// The root's name without an issuer identifier.
QString PlainRootName(InfoKind kind);

/// The root when it has the plain name, alone or followed by "_" and one of `issuerIds`; else null.
const MIXElement* parseRootName(const QString& rootName, const MIXDocument& document, const QStringList& issuerIds);

/// The info documents of a container, in its order. A file that merely has such a name, with a root that is no
/// package's, is left out. Throws for a document that is malformed, or whose root or form is not accepted.
std::vector<InfoDocument> ReadInfoDocuments(const PackageArchive& archive, const QStringList& issuerIds);
