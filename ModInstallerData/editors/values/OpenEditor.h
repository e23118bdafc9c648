#pragma once

#include "ModInstallerData/editors/values/EditorControls.h"
#include "ModInstallerData/editors/values/EditorPackage.h"
#include "ModInstallerData/editors/values/EditorRows.h"

/// What the controller keeps while an editor's panel is shown.
struct OpenEditor
{
    EditorPackage Package;
    EditorControls Controls;
    /// Null when the opening failed. There is nothing to save then.
    std::unique_ptr<EditorRows> Rows = nullptr;
};
