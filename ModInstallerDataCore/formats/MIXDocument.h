#pragma once

#include "ModInstallerDataCore/formats/MIXElement.h"
#include "ModInstallerDataCore/platform/Paths.h"

#include <QByteArray>

#include <optional>

class QIODevice;

struct MIXDeclaration
{
    QString Version = QStringLiteral("1.0");
    QString Encoding = QStringLiteral("utf-8");
    QString Standalone = QStringLiteral("yes");
};

/// The model behind every XML file. Comments and text between child elements are not kept.
/// Reading always decodes UTF-8, resolves no external entity, and throws `FormatError` for a malformed document.
class MIXDocument
{
public:
    MIXDocument() = default;
    explicit MIXDocument(MIXDeclaration declaration, MIXElement root = MIXElement(QStringLiteral("root")));

    static MIXDocument Parse(const QString& text);
    static MIXDocument Load(const QByteArray& bytes);
    static MIXDocument Load(const Platform::FilePath& path);
    static MIXDocument Load(QIODevice& stream);

    /// The root; throws `FormatError` when it has another name.
    const MIXElement& RequiredRoot(QAnyStringView name) const;

    /// The written form: a byte-order mark when declared as UTF-8, CR LF, two spaces a level, no self-closing tag.
    QByteArray ToBytes() const;
    /// Replaces the file safely.
    void Save(const Platform::FilePath& path) const;
    void Save(QIODevice& stream) const;

    std::optional<MIXDeclaration> Declaration;
    MIXElement Root{QStringLiteral("root")};
};
