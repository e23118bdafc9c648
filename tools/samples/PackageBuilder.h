#pragma once

#include "ModInstallerDataCore/formats/GameType.h"
#include "ModInstallerDataCore/formats/MIXElement.h"

#include <QByteArray>
#include <QStringList>

#include <utility>
#include <vector>

namespace SampleGames
{
struct OptionValue
{
    QString Name;
    QStringList Texts;
};

/// Writes a package file, for the sample mods and for tests:
///     PackageBuilder("Night Sky").Set("Category", "3").File(SkyFile, "<Sky/>").Save(folder + "Night Sky.k3");
/// A document holds files, replaces, binary replaces or scripts, never two of these: use `Child` to combine them.
class PackageBuilder
{
public:
    /// Further attributes, such as a condition: {{"OptionVal", "dim"}} or {{"Archive", "common.fat"}}.
    using Attributes = std::vector<MIXAttribute>;

    /// Without a name it is an unnamed child.
    explicit PackageBuilder(const QString& name = {});

    /// Adds an element with a text to the root: "Author", "Description", "Category", "DefaultInclude" and so on.
    PackageBuilder& Set(const QString& element, const QString& text);
    PackageBuilder& ForGame(GameType game);
    PackageBuilder& OnlyOne(const QString& group);
    /// `action` is "and", "or", "optional" or empty.
    PackageBuilder& Dependency(const QString& action, const QStringList& fileNames, Attributes attributes = {});
    PackageBuilder& Option(const QString& id, const QString& name, const std::vector<OptionValue>& values);
    /// The next of up to three header pictures, a PNG or JPEG file.
    PackageBuilder& HeaderPicture(const QString& caption, const QString& fileName, const QByteArray& bytes);

    PackageBuilder& File(const QString& gamePath, const QByteArray& bytes, Attributes attributes = {});
    PackageBuilder& ExternalFile(const QString& target, const QByteArray& bytes, Attributes attributes = {});
    /// `nodes` is the XML text of the replace nodes.
    PackageBuilder& Replace(const QString& gamePath, const QString& nodes, Attributes attributes = {});
    PackageBuilder& BinaryReplace(const QString& binary, const QString& find, const QString& replacement,
                                  Attributes attributes = {});
    /// The script is recognised as it stands, and in every form in `installedForms`.
    PackageBuilder& Script(const QString& fileName, const QByteArray& bytes, const QByteArrayList& installedForms = {},
                           Attributes attributes = {});

    /// An entry that the document does not list.
    PackageBuilder& Entry(const QString& name, const QByteArray& bytes);
    /// Puts another package into the same file, in a folder of its own.
    PackageBuilder& Child(const QString& folder, const PackageBuilder& child);

    /// The info document alone, which is all that a ".k2" holds.
    QByteArray Document() const;
    /// The ZIP container.
    QByteArray ToBytes() const;
    /// What a file of that name holds: the document for ".k2", a 7z container for ".k5", else the ZIP container.
    QByteArray BytesFor(const QString& fileName) const;
    /// Creates the folder, and returns `path`.
    QString Save(const QString& path) const;

private:
    MIXElement& AddToList(const QString& list, const QString& element, Attributes first, Attributes further);
    QString AddSource(const QString& target, const QByteArray& bytes);
    std::vector<std::pair<QString, QByteArray>> AllEntries() const;

    MIXElement root;
    std::vector<std::pair<QString, QByteArray>> entries;
    int headerPictures = 0;
};

/// The bytes of a modpack with these package files, each a file name and its bytes. `name` may be empty.
QByteArray ModpackBytes(GameType game, const QString& name,
                        const std::vector<std::pair<QString, QByteArray>>& packageFiles);

/// The replace nodes that set one rule of `RulesFile`.
QString RuleNodes(const QString& rule, const QString& value);
} // namespace SampleGames
