/*
 * Shows the record of installed packages in place of the main panel, or makes the current
 * selection match it. Closing needs no record; the other operations read it first and end with a
 * message when there is none. Applying it converts the record to choices, replaces the selection,
 * has it verified, and then refreshes the list by the same method as a preset import.
 */
#include "ModInstallerData/controller/MainClass.h"
#include "ModInstallerData/controller/descriptions/DescriptionPages.h"
#include "ModInstallerData/controller/library/InstalledPage.h"
#include "ModInstallerDataCore/CoreClass.h"
#include "ModInstallerDataCore/packages/selection/Selection.h"
#include "UILibrary/Controls.h"

namespace
{
// Options are carried over by ID and selected index, not by the names recorded for display.
std::vector<Selection::Choice> ChoicesOf(const std::vector<InstalledPackage>& installed)
{
    std::vector<Selection::Choice> choices;
    for (const InstalledPackage& package : installed)
    {
        Selection::Choice choice{package.FileName, package.Name};
        for (const InstalledOption& option : package.Options)
            choice.Options.emplace_back(option.ID, option.SelectedIndex);
        choices.push_back(std::move(choice));
    }
    return choices;
}
} // namespace

QCoro::Task<> MainClass::InstalledPackagesOps(InstalledOp op, QQuickItem* mainPanel, QQuickItem* installedPanel)
{
    const auto showView = [&](bool open) {
        // `ShowReplacedSelection` reads this flag and leaves the description area alone while the
        // installed view is open.
        InstalledViewOpen = open;
        Ui::SetShown(mainPanel, !open);
        Ui::SetShown(installedPanel, open);
    };
    if (op == InstalledOp::Close)
    {
        ClearDescription();
        showView(false);
        co_return;
    }

    const auto busy = Busy();
    std::optional<std::vector<InstalledPackage>> installed;
    // An empty `installed` has two meanings, told apart here: with `readable` true there is no
    // located game or no record, with false the reading threw.
    const bool readable = Logging::Attempt("Error when reading installed packages.", [&] {
        if (const auto game = Core->LocatedGame())
            installed = Records::ReadInstalledPackages(*game);
    });
    if (!installed)
    {
        co_await Tell(Text::InstalledViewTitle, readable ? Text::NothingInstalled : Text::InstalledRecordDamaged);
        co_return;
    }

    if (op == InstalledOp::Show)
    {
        showView(true);
        ChangeUI(LayoutMode::Main);
        DescriptionAreaStyle(InstalledPage(*installed, Core->Packages, Descriptions->MainColor));
        co_return;
    }
    if (!co_await Ask(Text::InstalledViewTitle, Text::ApplyInstalledQuestion))
        co_return;
    Selection::Replace(Core->Packages, ChoicesOf(*installed));
    Core->VerifySelectedPackages();
    ShowReplacedSelection();
}
