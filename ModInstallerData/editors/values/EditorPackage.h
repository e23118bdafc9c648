#pragma once

#include "ModInstallerData/editors/values/EditorDefinition.h"
#include "ModInstallerDataCore/platform/Paths.h"

class CoreClass;

/// The replace package in which one editor keeps the player's changes.
class EditorPackage
{
public:
    EditorPackage(const EditorDefinition& editor, const CoreClass& engine);

    const EditorDefinition& Editor;
    /// In the package folder; a file whose name differs in case only is the same package, as in the package list.
    const Platform::NativePath Path;

    /// The game's rows with the package's values over them. Safe on any thread. Throws `EditorOpenError`.
    EditorEntries Load() const;

    /// Replaces the package by one that holds the changed rows, whose switches it mends. Throws `IoError`.
    void Save(const EditorEntries& entries) const;

private:
    EditorEntries ReadGame() const;
    void ReadPackage(const EditorEntries& entries) const;

    const CoreClass& core;
};
