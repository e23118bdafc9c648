#pragma once

#include "ModInstallerData/controller/settings/SettingsFile.h"
#include "ModInstallerDataCore/CoreClass.h"
#include "UILibrary/Controls.h"
#include "tests/window/harness/EditionTest.h"

/// The steps that the tests of choosing and installing packages share.
class MainRoadTest : public EditionTest
{
protected:
    using PackageBuilder = SampleGames::PackageBuilder;

    /// Its option "Moon" decides what the sky file holds: "moon half", "moon full" or "moon new".
    static PackageBuilder Sky(const QString& description = "Stars over the [b]bay[/b].")
    {
        PackageBuilder sky("Night Sky");
        sky.Set("Description", description)
            .Option("0", "Moon", {{"Half", {"half"}}, {"Full", {"full"}}, {"New", {"new"}}})
            .File(SampleGames::SkyFile, "moon **ModInstallerOption**");
        return sky;
    }

    /// A package with one file of its own.
    static PackageBuilder Plain(const QString& name)
    {
        PackageBuilder package(name);
        package.File("mods\\" + name.toLower() + ".txt", name.toUtf8());
        return package;
    }

    void Add(const QString& fileName, const PackageBuilder& package) const { Game.AddPackage(fileName, package); }

    void Toggle(const QString& caption) const { Click(Row("ic", caption)); }

    /// The captions of the package entries, after "+" when included and after "!" when in conflict.
    QString Listed() const
    {
        QStringList captions;
        for (const ListButton& entry : Controller().PackageEntries.Entries())
        {
            if (entry.ButtonStyle == "ListButton")
                captions << (entry.StlCompleted() ? "+" : entry.StlDisabled() ? "!" : "") + entry.ButtonContent;
        }
        return captions.join(", ");
    }

    HtmlPanel& View() const;
    /// The HTML that the view shows.
    QString Description() const;
    /// Rests the pointer on the package until its description is shown.
    void Inspect(const QString& caption) const;
    /// `arrow` is "nextValue" or "previousValue".
    void StepOption(int row, const QString& arrow) const;

    /// What the settings file holds once the saves under way have ended. A profile is given as "_name".
    Settings Saved(const QString& profile = {}) const;
    QString SettingsFileName(const QString& profile = {}) const;
};
