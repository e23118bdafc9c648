#pragma once

#include "ModInstallerDataCore/formats/GameType.h"
#include "ModInstallerDataCore/formats/MIXDocument.h"
#include "ModInstallerDataCore/packages/selection/Selection.h"

/// A selection as a ".k3p" file. Reading one that is malformed throws `FormatError`.
namespace Preset
{
inline const QString Ending = QStringLiteral(".k3p");

MIXDocument FromSelection(GameType game, const PackageList& packages);

/// Also checks the rest of the preset, so that nobody is asked about one that cannot be applied.
GameType ReadGame(const MIXDocument& preset);

std::vector<Selection::Choice> ReadChoices(const MIXElement& root);
} // namespace Preset
