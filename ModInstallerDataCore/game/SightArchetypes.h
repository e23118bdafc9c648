#pragma once

#include <QString>

#include <span>

/// One weapon sight of Korvath 5. Each has an archetype file of its own.
struct SightArchetype
{
    QString Id;
    QString Label;
    /// "patch", or the name of an archive in the folder "worlds".
    QString Archive = QStringLiteral("patch");

    QString GamePath() const { return "entityarchetypeslibrary\\" + Id + ".ark.kvb"; }
    bool IsInPatchArchive() const { return Archive == u"patch"; }
};

/// In the order in which the sight editor lists them.
std::span<const SightArchetype> SightArchetypes();
