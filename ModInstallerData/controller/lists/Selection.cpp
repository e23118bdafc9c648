#include "ModInstallerData/controller/MainClass.h"
#include "ModInstallerData/controller/async/Async.h"
#include "ModInstallerData/controller/lists/Dependencies.h"
#include "ModInstallerData/controller/lists/ListBuilder.h"
#include "ModInstallerData/controller/window/EditionLayout.h"
#include "ModInstallerData/controller/window/Keyboard.h"
#include "ModInstallerDataCore/CoreClass.h"

namespace
{
PackageOptionUI::Row RowOf(const PackageOption& option, GameType game)
{
    return {.Name = option.Name,
            .ValueText = option.SelectedValue(),
            .MarkerCount = std::min(static_cast<int>(option.Values.size()), EditionLayout::Of(game).MostMarkers),
            .SelectedIndex = option.EffectiveIndex()};
}

/// Null unless the package has such an option, with a value to choose.
PackageOption* SteppableOption(const Package& package, int row)
{
    if (!package.Options || row < 0 || row >= std::ssize(*package.Options))
        return nullptr;
    PackageOption& option = (*package.Options)[row];
    return option.Values.isEmpty() ? nullptr : &option;
}
} // namespace

QCoro::Task<> MainClass::HandlePkgSelect(QString entryId, bool doubleClick)
{
    const bool isCategory = entryId.startsWith(ListBuilder::CategoryPrefix);
    bool isNumber = false;
    const int index = entryId.mid(isCategory ? ListBuilder::CategoryPrefix.size() : 0).toInt(&isNumber);
    if (!isNumber)
        co_return;

    if (isCategory)
        co_await ListItemCategory(index);
    else if (Keyboard::IsAltDown() && !doubleClick)
        co_await UnpackPkgFromBin(index);
    else
        co_await ListItemSelect(index);
}

QCoro::Task<> MainClass::ListItemSelect(int index)
{
    const std::shared_ptr<Package> package = PackageAt(index);
    if (!package)
        co_return;
    if (package->Plus18 && !package->Include)
    {
        if (!co_await Ask(Text::AdultContentTitle, Text::AdultContentQuestion, LangRepl(), Text::AdultContentConfirm))
            co_return;
    }

    if (package->IsScriptPackage)
    {
        co_await ScriptsInstall(package);
    }
    else
    {
        package->SetIncluded(!package->Include);
        ShowChangedSelection();
    }
    co_await SaveSettings();
}

void MainClass::ShowPackageOptions(const Package& package)
{
    ChangeUI(LayoutMode::Main);
    if (!package.Options)
        return;

    std::vector<PackageOptionUI::Row> rows;
    for (PackageOption& option : *package.Options)
    {
        // A value that is no longer there becomes the first, for every later save as much as for the row.
        option.SelectedIndex = option.EffectiveIndex();
        rows.push_back(RowOf(option, Core->Game));
    }
    OptionsPackageIndex = package.Index;
    OptionRows.SetRows(std::move(rows));
    ChangeUI(LayoutMode::Options);
}

QCoro::Task<> MainClass::OptionChangeSelected(OptionStep step, int row)
{
    const std::shared_ptr<Package> package = PackageAt(OptionsPackageIndex);
    if (!package)
        co_return;
    PackageOption* option = SteppableOption(*package, row);
    if (!option || row >= OptionRows.rowCount())
    {
        Logging::WriteFailure(QString("Error in option selection for %1, Pkgs: %2, Fwd:%3")
                                  .arg(package->LoadData.FileName, QString::number(Core->Packages.size()),
                                       QString::number(static_cast<int>(step))),
                              "The row has no value to choose.");
        co_return;
    }

    const int count = static_cast<int>(option->Values.size());
    option->SelectedIndex = (option->EffectiveIndex() + (step == OptionStep::Next ? 1 : count - 1)) % count;
    OptionRows.SetRow(row, RowOf(*option, Core->Game));
    ShowChangedSelection();
    if (package->DependencyHasOption)
        StartHandler(BuildPackageDescription(package, true));
    co_await SaveSettings();
}

QCoro::Task<> MainClass::SelectDependencyPackages(QString link)
{
    const bool wanted = co_await Ask(Text::SelectDependenciesTitle, Text::SelectDependenciesQuestion);
    if (!wanted)
        co_return;
    IncludeDependencies(Core->Packages, link);
    Core->VerifySelectedPackages();
    UpdateList();
    ShowConflictingPackages(true);
    selectionUnsaved = true;
}

void MainClass::ShowChangedSelection()
{
    Core->VerifySelectedPackages();
    RepaintPackageEntries();
    ShowConflictingPackages(true);
}

void MainClass::RepaintPackageEntries()
{
    for (const auto& package : Core->Packages)
    {
        if (package->ListRow != -1)
            PackageEntries.SetButtonState(package->ListRow, ListBuilder::StateOf(*package));
    }
}
