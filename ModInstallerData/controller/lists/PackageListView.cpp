#include "ModInstallerData/controller/MainClass.h"
#include "ModInstallerData/controller/async/Async.h"
#include "ModInstallerData/controller/installation/ResultMessages.h"
#include "ModInstallerData/controller/lists/Dependencies.h"
#include "ModInstallerData/controller/lists/ListBuilder.h"
#include "ModInstallerDataCore/CoreClass.h"
#include "UILibrary/Controls.h"

namespace
{
void HandSelectionToEngine(const std::vector<SavedPackage>& packages, CoreClass& core)
{
    core.SavedIncludes.clear();
    core.SavedOptionIndexes.clear();
    for (const SavedPackage& package : packages)
    {
        core.SavedIncludes.insert(package.FileName, package.Include);
        for (const auto& [id, index] : package.Options)
            core.SavedOptionIndexes[package.FileName].insert(id, index);
    }
}

/// On a worker. None after a failure, which is logged.
std::optional<std::vector<Category>> LoadList(CoreClass& core, const SavedList& saved)
{
    try
    {
        core.ErrorPackages = core.DifferentGamePackages = core.ParentDirPackages = QString();
        HandSelectionToEngine(saved.Packages, core);
        core.LoadPackagesC();
        BuildPackagesDependencies(core.Packages);
        return LoadCategories(core.Packages, QHash<QString, bool>(saved.Categories.begin(), saved.Categories.end()));
    }
    catch (const std::exception&)
    {
        Logging::WriteCaught("Error when loading packages!");
        return std::nullopt;
    }
}
} // namespace

QCoro::Task<> MainClass::LoadPackages(bool clearSelection)
{
    if (listState == ListState::Loading)
        co_return;
    const auto busy = Busy();

    if (clearSelection)
    {
        if (!co_await Ask(Text::ClearSelectionTitle, Text::ClearSelectionQuestion))
            co_return;
        savedList.Packages.clear();
        Logging::Write("Removed user selection of packages.");
    }

    Logging::Write("Loading packages...");
    Ui::SetShown(Controls.noPkgsText, false);
    StopWatchingModifiedFilesDir();
    co_await ReloadList();
    ShowConflictingPackages(true);
    co_await ReportUnusablePackages();
    Logging::Write("Packages loaded.");
    Ui::SetShown(Controls.noPkgsText, Core->Packages.empty());

    if (!ScriptsOnlyMode)
        co_await WatchModifiedFilesDir();
    if (clearSelection)
        co_await SaveSettings();
    if (!PresetFromCommandLine.IsEmpty())
        co_await PresetImportExport(false, std::exchange(PresetFromCommandLine, {}));
}

QCoro::Task<> MainClass::ReloadList()
{
    // A description on its way belongs to packages that are about to go. The package shown keeps its page and its
    // option rows, behind the loading dialog, until the list comes back: then it is shown anew, with the options it
    // has then, or goes, in the same turn as the list changes. Composing the page first keeps the frame in between
    // from showing the new list beside the old page, or the page without its options.
    CancelPackageDescription();
    const std::optional<ShownPackage> shown = std::exchange(shownPackage, std::nullopt);
    listState = ListState::Loading;
    Core->Packages.clear();

    co_await ShowLoading(Text::LoadingPackagesTitle, Text::LoadingPackages);
    const SavedList saved = savedList;
    const auto load = [&] { return LoadList(*Core, saved); };
    std::optional<std::vector<Category>> categories = co_await RunInBackground(load);
    const std::shared_ptr<Package> again = FindShownPackage(shown);
    std::optional<QString> page;
    if (again)
        page = co_await ComposePackageDescription(again);

    listState = categories ? ListState::Loaded : ListState::NotLoaded;
    Categories = std::move(categories).value_or(std::vector<Category>());
    MarkInstalledScript();
    UpdateList();
    if (page)
    {
        ShowPackagePage(*page, *again, false);
    }
    else
    {
        if (shown)
            ClearDescription();
        // The option rows belong to packages that have gone.
        if (Ui::IsShown(Controls.packageOptionScrollView))
            ChangeUI(LayoutMode::Main);
    }
    co_await HideDialog();
    if (again && !page)
        co_await Tell(Text::ErrorTitle, Text::DescriptionFailed);
}

QCoro::Task<> MainClass::ReportUnusablePackages()
{
    struct Kind
    {
        QString CoreClass::*Names;
        Text Message;
        const char* Key;
    };
    static constexpr Kind Kinds[] = {{&CoreClass::ErrorPackages, Text::UnusablePackages, "errorPackages"},
                                     {&CoreClass::DifferentGamePackages, Text::OtherGamePackages, "differentGame"},
                                     {&CoreClass::ParentDirPackages, Text::LooseModpackPackages, "parentDir"}};
    for (const Kind& kind : Kinds)
    {
        const QString names = (*Core).*kind.Names;
        const LangRepl replacements{{kind.Key, Shortened(names)}};
        if (!names.isEmpty())
            co_await Tell(Text::ErrorTitle, kind.Message, replacements);
    }
}

std::shared_ptr<Package> MainClass::PackageAt(int index) const
{
    const bool exists = listState != ListState::Loading && index >= 0 && index < std::ssize(Core->Packages);
    return exists ? Core->Packages[index] : nullptr;
}

void MainClass::UpdateList()
{
    if (listState == ListState::Loading)
        return;
    Logging::Write("Updating list of packages...");
    const ListBuilder::View view{
        .Conflicts = ShowConflicting, .SearchText = SearchText, .Scripts = ScriptsPanelOpen, .DebugMarkers = DebugMode};
    PackageEntries.SetEntries(ListBuilder::Build(Core->Packages, Categories, view));
    Logging::Write("Updating list of packages completed.");
}

QCoro::Task<> MainClass::SearchPackages(QQuickItem* textBox)
{
    using ListBuilder::ShortestSearch;
    const QString text = Ui::Text(textBox);
    const bool endsSearch =
        text.isEmpty() || (text.size() == ShortestSearch - 1 && SearchText.size() >= ShortestSearch);
    if (text.size() < ShortestSearch && !endsSearch)
        co_return;

    SearchText = text;
    UpdateList();
    co_await EasterEggLost(textBox);
}

void MainClass::ShowConflictingPackages(bool onlyButton)
{
    if (ScriptsPanelOpen || (onlyButton && ShowConflicting))
        return;

    if (onlyButton)
    {
        Logging::Write(Core->SelectionValid ? "Button for packages conflict is hidden."
                                            : "Button for packages conflict is visible.");
    }
    else
    {
        ShowConflicting = !ShowConflicting;
        UpdateList();
        Logging::Write(ShowConflicting ? "Packages in conflict are shown." : "Packages in conflict are hidden.");
    }

    // The conflict button is the only way out of the conflict view, so it stays while that is on.
    const bool canInstall = Core->SelectionValid && !ShowConflicting;
    Ui::SetShown(Controls.button_conflicting, !canInstall);
    Ui::SetShown(Controls.button_pack, canInstall);
}

QCoro::Task<> MainClass::ListItemCategory(int index)
{
    if (index < 0 || index >= std::ssize(Categories))
        co_return;
    Categories[index].Collapsed = !Categories[index].Collapsed;
    UpdateList();
    co_await SaveSettings();
}
