#pragma once

#include "ModInstallerDataCore/formats/GameType.h"
#include "ModInstallerDataCore/packages/model/Language.h"
#include "ModInstallerDataCore/packages/model/Package.h"

namespace Credits
{
/// The game path of the game's own credits, in the patch archive.
inline const QString GameFile = QStringLiteral("credits.xml");

/// The program's credits page as BBCode, with the placeholder "::main:color::" for its coloured names.
QString ReturnBBCredits(GameType game, const QString& versionText, const std::vector<LanguageClass>& languages,
                        const PackageList& packages);

/// The game's credits with a last section for the included packages and the translators. `original` is empty when the
/// game has no such file.
QByteArray WithModsSection(const QByteArray& original, const std::vector<LanguageClass>& languages,
                           const PackageList& packages);
} // namespace Credits
