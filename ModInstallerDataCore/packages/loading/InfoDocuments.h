#pragma once

#include "ModInstallerDataCore/formats/DocumentLimits.h"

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

/// What the info documents of one package file may have together: as much as one document from outside may have.
inline constexpr qint64 InfoDocumentBytes = DocumentLimits::Bytes;

/// The bytes of the container's info documents, as the container states them. Throws when they exceed
/// `InfoDocumentBytes`, before anything is read.
qint64 InfoDocumentSize(const PackageArchive& archive);

/// The info documents of a container, in its order. A file that merely has such a name, with a root that is no
/// package's, is left out. Throws for a document that is malformed, beyond the limits of `DocumentLimits`, or whose
/// root or form is not accepted.
std::vector<InfoDocument> ReadInfoDocuments(const PackageArchive& archive, const QStringList& issuerIds);
