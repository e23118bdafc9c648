#pragma once

#include "ModInstallerDataCore/packages/model/PackageOption.h"

#include <memory>

class MIXElement;
class Package;

// The parts of an info document. The loader has checked every name in them: none leads out of its folder.

/// A file for one of the game's archives, or for the game's folder.
struct PackageFile : OptionCondition
{
    /// The full name of an entry of the package's container, for `PackageArchive::Find`.
    QString Source;
    /// The game path; for an external file, the path below the game's root. Separated by "\".
    QString Target;
    /// The archive's index, relative to the data folder; the patch archive unless the document names another.
    /// Empty for an external file.
    QString Archive;
};

/// Edits to one binary object file of the game, for the `ReplacerEngine`.
struct PkgReplace : OptionCondition
{
    QString RequiredFile;
    /// The "Replace" element, whose children are the nodes.
    std::shared_ptr<const MIXElement> Nodes;
};

struct BinaryReplace : OptionCondition
{
    /// One of the edition's known binaries, relative to the game's root.
    QString File;
    /// Not empty, and both of one length.
    QByteArray Find;
    QByteArray Replace;
};

struct PackageScriptFile : OptionCondition
{
    /// The name of an entry of the package's container, in lower case.
    QString Source;
    /// The lower-case MD5 texts by which an installed copy is recognised.
    QStringList Hash;
};

enum class DependencyAction
{
    Nothing = 0,
    Or = 1,
    And = 2,
    Optional = 3
};

struct PackageDependency : OptionCondition
{
    /// The shown text; none when the document gives none.
    std::optional<QString> Name;
    DependencyAction Action = DependencyAction::Nothing;
    /// Package file names; empty when the document lists none.
    QStringList Packages;

    bool IsAllowedByOption(const Package& package) const;
};
