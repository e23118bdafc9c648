#pragma once

#include "ModInstallerDataCore/game/GameFiles.h"
#include "ModInstallerDataCore/packages/loading/InfoDocuments.h"
#include "ModInstallerDataCore/packages/model/Package.h"

// From an info document to a `Package`. A document that breaks a rule throws `FormatError`.
namespace DocumentReading
{
/// The elements that every root may have: texts, category, options, groups and dependencies.
void ReadHead(const InfoDocument& document, Package& package);

/// What the package installs. `known` is null for an edition without a supported version.
void ReadBody(const InfoDocument& document, const PackageArchive& archive, const Edition& edition,
              const KnownGame* known, Package& package);

OptionCondition ReadCondition(const MIXElement& part);

/// The `item` children of the `list` element; none when that is missing.
std::vector<MIXElement*> Items(const MIXElement& parent, QAnyStringView list, QAnyStringView item);

/// The trimmed texts of the elements.
QStringList Names(const std::vector<MIXElement*>& elements);
} // namespace DocumentReading
