#pragma once

#include "ModInstallerData/controller/async/OperationCount.h"
#include "ModInstallerData/controller/backgrounds/FramePacer.h"
#include "ModInstallerData/controller/backgrounds/LoadingTexts.h"
#include "ModInstallerData/controller/backgrounds/Screen.h"
#include "ModInstallerData/controller/conversation/DialogDelegates.h"
#include "ModInstallerData/controller/conversation/SharedText.h"
#include "ModInstallerData/controller/discord/DiscordOwnRPC.h"
#include "ModInstallerData/controller/lists/Category.h"
#include "ModInstallerData/controller/lists/ListButton.h"
#include "ModInstallerData/controller/lists/PackageOptionUI.h"
#include "ModInstallerData/controller/settings/SettingsFile.h"
#include "ModInstallerData/controller/texts/Languages.h"
#include "ModInstallerData/controller/window/MainControls.h"
#include "ModInstallerData/editors/savegames/SavesEntry.h"
#include "ModInstallerData/editors/values/EditorControls.h"
#include "ModInstallerDataCore/formats/Arguments.h"
#include "ModInstallerDataCore/formats/GameType.h"
#include "ModInstallerDataCore/platform/Paths.h"

#include <QTimer>
#include <QUrl>

#include <atomic>
#include <functional>
#include <future>
#include <memory>
#include <optional>

class BinkPlayer;
class CoreClass;
class DescriptionPages;
class FirstRunPanel;
class HtmlPanel;
class Package;
class PackageFolderWatcher;
class SavegameArchive;
class SettingsWriter;
class SnowViewModel;
struct HtmlLink;
struct OpenEditor;
enum class EditorKind;

/// The controller behind an edition window. It is a front: each section below has a source file of its own, whose
/// operations hold the conversation with the user and leave the work to classes that know no window.
/// Everything runs on the UI thread unless it says otherwise.
class MainClass : public QObject, public Preferences
{
public:
    // ---- Start and close: MainClass.cpp ----

    /// A failure is logged and ends the process.
    MainClass(GameType game, const MainControls& controls, DialogDelegates dialogs, Arguments commandLine);
    /// Cancels background work and waits for it; operations that are under way never continue.
    /// The program itself ends without this.
    ~MainClass() override;

    /// Locates and verifies the game, then loads everything that the window shows.
    QCoro::Task<> InitWindow(QQuickItem* wikiList);
    /// Saves what the mode has to save. The process may end once this has completed.
    QCoro::Task<> CloseWindow();
    /// The same, at once, where nothing can be waited for or shown any more, such as when the connection to the window
    /// system has gone: a failure is only logged. The process has to end right after.
    void CloseWithoutWindow();
    /// Makes this start's dated backup unless it is there; a failure is only logged, as the window goes anyway. For
    /// the close, also from the first-run panel, which saves nothing.
    void KeepDatedBackup();

    /// The window hands them over again once it has made the parts of its layout that wait for its first frame;
    /// until then, those in such parts are null.
    void TakeControls(const MainControls& controls);

    MainControls Controls;
    const Arguments CommandLine;
    std::unique_ptr<CoreClass> Core;

    /// This edition's own. With a trailing separator, like `BackupsFolder`, which is relative to the program folder.
    QString TempFolder;
    static inline const QString BackupsFolder = QStringLiteral("Backups\\");
    /// The name of this start's folder among the backups.
    QString StartStamp;

    bool SavesOnlyMode = false;
    bool ScriptsOnlyMode = false;
    /// False during a long operation or a message, which neither a reload of the package list nor a change of the game
    /// may start under. Only `Busy` sets it.
    bool Idle = true;
    /// Keeps `Idle` false while the result lives. Operations may overlap, and end in any order.
    [[nodiscard]] std::shared_ptr<void> Busy();

private:
    void Init(GameType game);
    void EnterCommandLineModes();
    void BeginClosing();
    void EndClosing();

    OperationCount longOperations;

    // ---- Talking to the user: conversation/Conversation.cpp ----
    // GCC 12 cannot take a braced list in a co_await expression, so give a `LangRepl` a name first.

public:
    /// A message with an OK button; completes when it has been closed.
    QCoro::Task<> Tell(Text title, Text text, const LangRepl& replacements = {});
    /// A question; true for yes.
    QCoro::Task<bool> Ask(Text title, Text text, const LangRepl& replacements = {}, Text yes = Text::Yes);
    QCoro::Task<InputAnswer> AskForText(Text title, Text text, Text confirm, const LangRepl& replacements = {});

    /// The texts of a loading dialog's cancel button, which sets `CoreClass::UserCancelled`.
    struct CancelTexts
    {
        Text Button;
        Text TitleAfterwards;
        Text TextAfterwards;
    };

    /// These complete once the dialog is open. It stays until `HideDialog`.
    QCoro::Task<> ShowLoading(Text title, Text text);
    QCoro::Task<> ShowLoading(Text title, Text text, const CancelTexts& cancel);
    QCoro::Task<> HideDialog();

    /// For a dialog that the operations above cannot express.
    const DialogDelegates Dialogs;

    // What background work and the loading dialog share. Safe from any thread.
    static inline std::atomic<bool> LoadingDialogOpen = false;
    /// In percent; 0 when the progress is unknown.
    static inline std::atomic<double> LoadingProgress = 0;
    static inline SharedText LoadingStatusText;

    // ---- The settings file: settings/LoadAndSave.cpp. Its plain values are in `Preferences`. ----

public:
    /// Reads the file, loads its language and scales the window.
    void LoadSettings(bool keepScale);
    /// Saves the state of this moment in the background, and completes when that is on disk. Tells of a failure.
    QCoro::Task<> SaveSettings();
    /// Blocks until every save that was started is on disk, for whoever reads or edits the file directly.
    void FinishSavingSettings();
    /// What `SaveSettings` or, in savegame-only mode, `SavesSaveSettings` saves, on this thread. Throws.
    void SaveSettingsNow();
    QString SettingsPath() const;
    /// Loads the language for the start-up window, which has no controller.
    static void StartupWndLang();

    QString SettingsBaseName;
    /// The base name, followed by "_" and a name when a profile is in use.
    QString SettingsName;

private:
    Settings CurrentSettings() const;
    void ReadSettingsFile(bool keepScale);

    std::unique_ptr<SettingsWriter> settingsWriter;
    /// As it was read. The next load of the packages starts from it, and a save writes it back while none are loaded.
    SavedList savedList;

    // ---- The first-run panel: settings/FirstRun.cpp ----

public:
    enum class FirstRunList
    {
        Languages,
        Profiles
    };

    /// True when the panel is shown; otherwise the settings have been loaded. `panel` is asked for the controls only
    /// when the panel is to be shown, as the window makes it only after its first frame otherwise.
    bool PrepareFirstRunWindow(const std::function<FirstRunControls()>& panel);
    void PrepareFirstRunWindowSelect(FirstRunList list, int index);
    void PrepareFirstRunWindowLangDesc(FirstRunList list, int index);
    /// Leaves the panel and loads the chosen settings.
    void PrepareFirstRunWindowContinue(const FirstRunControls& panel);

private:
    void TakeFirstRunChoice();
    void LoadFirstRunChoice();

    std::unique_ptr<FirstRunPanel> firstRunPanel;

    // ---- The savegame manager: ../editors/savegames/SavegameManager.cpp ----

public:
    /// Whether the command line asks for the savegame manager's own mode.
    bool StartsInSavesMode() const;
    /// That mode's look, its panel in place of the main one, from the first frame on: the start opens the panel only
    /// once the game has been found.
    void SavesShowOwnMode(QQuickItem* mainPanel, QQuickItem* savesPanel);
    /// Closing needs only the two panels.
    QCoro::Task<> SavesToggle(bool open, QQuickItem* mainPanel, QQuickItem* savesPanel, QQuickItem* savesList = nullptr,
                              QQuickItem* lastSave = nullptr);
    QCoro::Task<> SelectProfilePath();
    QCoro::Task<> SavesAddCurrent(QQuickItem* savesList);
    QCoro::Task<> SavesRename(qint64 index, QQuickItem* savesList);
    QCoro::Task<> SavesDelete(qint64 index, QQuickItem* savesList);
    /// Asks, and writes the snapshot back over the game's savegame files.
    QCoro::Task<> SavesUse(qint64 index, QQuickItem* lastSave);
    /// Shows the snapshot in the description pane, or empties the pane when the table has none of that key.
    void SavesParseDescription(qint64 index);
    /// Saves the savegame folder and the last snapshot's name, and no other setting.
    QCoro::Task<> SavesSaveSettings();

    /// Stores a snapshot without a controller, on any thread; false when it was not stored, with a log line. Without a
    /// folder it takes the one of the edition's settings file, and without a name it makes one up.
    static bool SavesAddFast(GameType game, QString profileFolder = {}, const QString& name = {});

    /// Empty while the panel is closed.
    SavesEntries SavesTable;
    /// Called once the savegame list holds the table anew, in the same turn, before any frame shows it: the rows can
    /// have changed under a pointer at rest, and the pane is to change with them.
    std::function<void()> SavesListRefilled;

private:
    /// Makes the change, if any, and reloads the list behind the loading dialog. False when the change failed.
    QCoro::Task<bool> SavesLoadArchive(QQuickItem* savesList, std::function<bool(const SavegameArchive&)> change);
    QCoro::Task<> SavesFindProfileFolder();
    QCoro::Task<bool> SavesVerifyPath();

    ListButtonModel savesEntries;
    /// The result of `Busy` while the panel is open.
    std::shared_ptr<void> savesPanelBusy;
    /// From the start of a write-back until its result is in `LastSelectedSaveSlot`, which closing saves, or its
    /// failure has been told. Closing waits for it, so that the process cannot end between two of its files.
    OperationCount savesWritingBack;
    /// From the moment that closing the window has begun; no write-back starts after it.
    bool windowClosing = false;

    // ---- Updates: updater/Updater.cpp. Without an update server these do nothing. ----

public:
    /// Returns at once. When there is a newer version, or the check fails, the label gets a notice, if it still exists.
    static void UpdaterStaticFind(QQuickItem* notice);
    /// Silent, it only starts a check that shows the update button. Otherwise it asks, updates and ends the process.
    QCoro::Task<> Updater(bool silent);

private:
    QCoro::Task<> AnnounceUpdates(QString server);
    QCoro::Task<> RunUpdate(QString server);

    // ---- The backup sync: sync/Sync.cpp. For the start-up window: no controller is needed, only a language. ----

public:
    /// Whether an account has been stored.
    static bool SyncExists();
    /// Tries the login in the background and stores it when it works. Gives the text to show; never throws.
    static QCoro::Task<QString> SyncSave(QString host, QString user, QString password);
    /// Downloads or uploads in the background. Gives the text to show, which is empty when the server holds nothing to
    /// download; never throws.
    static QCoro::Task<QString> SyncSettings(bool download);

private:
    DiscordOwnRPC discordPresence;

    // ---- Layout and size of the window: window/Layout.cpp ----

public:
    enum class LayoutMode
    {
        Main = 0,
        /// With the option area of the package `OptionsPackageIndex`.
        Options = 1,
        FirstRun = 2
    };

    void ChangeUI(LayoutMode mode);
    void ScaleWindow();
    /// Restores the window's aspect after a change of size, and remembers its height.
    void ResizeWindow();
    void ExpandMenuToggle(QQuickItem* button, QQuickItem* menu);

    // ---- The package list: lists/PackageListView.cpp ----

public:
    /// Reloads the list. With `clearSelection` it first asks whether to drop the saved selection.
    QCoro::Task<> LoadPackages(bool clearSelection);
    /// Rebuilds the entries from the packages, the search text and the view.
    void UpdateList();
    QCoro::Task<> SearchPackages(QQuickItem* textBox);
    /// With `onlyButton`, shows the install button or the conflict button; without, toggles the conflict view.
    void ShowConflictingPackages(bool onlyButton);
    QCoro::Task<> ListItemCategory(int index);
    /// Null when there is none, and while a worker loads the packages.
    std::shared_ptr<Package> PackageAt(int index) const;

    ListButtonModel PackageEntries;
    std::vector<Category> Categories;
    QString SearchText;
    bool ShowConflicting = false;
    /// The list shows the script packages in place of the others.
    bool ScriptsPanelOpen = false;
    Platform::NativePath PresetFromCommandLine;

private:
    enum class ListState
    {
        NotLoaded,
        /// `CoreClass::Packages` belongs to a worker.
        Loading,
        Loaded
    };

    QCoro::Task<> ReloadList();
    QCoro::Task<> ReportUnusablePackages();

    ListState listState = ListState::NotLoaded;

    // ---- Selection, options and dependencies: lists/Selection.cpp ----

public:
    /// A click on the list entry with this `ButtonID`.
    QCoro::Task<> HandlePkgSelect(QString entryId, bool doubleClick);
    QCoro::Task<> ListItemSelect(int index);

    enum class OptionStep
    {
        Next = 1,
        Previous = 2
    };

    /// Fills the option area with the package's options, or hides it for a package without any.
    void ShowPackageOptions(const Package& package);
    QCoro::Task<> OptionChangeSelected(OptionStep step, int row);
    /// The target of a description's "select_deps;" link.
    QCoro::Task<> SelectDependencyPackages(QString link);
    /// Gives every listed entry the `SelectState` of its package.
    void RepaintPackageEntries();
    /// Verifies the selection, repaints the entries and shows the install button or the conflict button.
    void ShowChangedSelection();

    PackageOptionUI OptionRows;
    int OptionsPackageIndex = -1;

    // ---- Adding packages and modpacks: library/AddingPackages.cpp. The folder watcher reloads the list. ----

public:
    /// Examines the file, asks, and moves it into the package folder.
    QCoro::Task<> PackageInstall(Platform::FilePath path);
    QCoro::Task<> DragDropInstallFile(QList<QUrl> items);
    /// The hint while these items are dragged over the window; empty when none is a local file.
    static QString DragDropInstallFileText(const QList<QUrl>& items);
    /// Copies a package out of its modpack into the package folder.
    QCoro::Task<> UnpackPkgFromBin(int index);

private:
    QCoro::Task<> OpenCommandLineFiles();

    // ---- The dated backups and the folder watcher: library/FolderUpkeep.cpp ----

    /// Once for each start: before anything of its own is saved.
    void CreateBackup();
    bool backupCreated = false;
    PackageFolderWatcher& PackageWatcher();
    /// These two enclose a load. Without a package folder the second one ends the process.
    void StopWatchingModifiedFilesDir();
    QCoro::Task<> WatchModifiedFilesDir();
    QCoro::Task<> OnModifiedFilesDirChanged();

    std::shared_ptr<PackageFolderWatcher> packageWatcher;

    // ---- Presets: library/Presets.cpp ----

public:
    /// An export asks for its path.
    QCoro::Task<> PresetImportExport(bool exporting, Platform::FilePath path);

private:
    QCoro::Task<> ExportPreset();
    QCoro::Task<> ImportPreset(Platform::FilePath path);
    void ShowReplacedSelection();

    /// A preset, the installed packages or a dependency link changed the selection, and none of them saves it.
    bool selectionUnsaved = false;

    // ---- The installed packages: library/InstalledView.cpp ----

public:
    enum class InstalledOp
    {
        Show = 2,
        Close = 3,
        /// Makes the installed packages the selection. Needs no panels.
        Apply = 4
    };

    QCoro::Task<> InstalledPackagesOps(InstalledOp op, QQuickItem* mainPanel, QQuickItem* installedPanel);

    // ---- Script packages: library/Scripts.cpp ----

    void ScriptsToggle(QQuickItem* scriptsPanel, QQuickItem* mainPanel);
    QCoro::Task<> ScriptsInstall(std::shared_ptr<const Package> package);

private:
    /// While the scripts panel is open: includes the script packages whose script the game has.
    void MarkInstalledScript();

    // ---- Descriptions, help and wiki in the HTML view: descriptions/Descriptions.cpp ----

public:
    /// Shows a BBCode text.
    void ParseDescription(const QString& bbCode);
    /// Shows HTML in the edition's style.
    void DescriptionAreaStyle(const QString& body);
    void ClearDescription();
    /// Explains the control with this tag, or clears the view for any other tag; returns to the main layout.
    void UIHelpDescriptions(const QString& tag);

    /// After a pause, shows the package of the list entry with this `ButtonID` and its options.
    /// Whatever is shown or asked for meanwhile takes its place.
    QCoro::Task<> BuildPackageDescription(QString entryId);
    QCoro::Task<> BuildPackageDescription(std::shared_ptr<const Package> package, bool keepOptions);
    /// Without the pause: the package and, unless they are kept, its options, once the page is composed.
    QCoro::Task<> ShowPackageDescription(std::shared_ptr<const Package> package, bool keepOptions);
    void HideHeaderPictureViewer();

    void WikiLoadPages(QQuickItem* wikiList);
    void WikiToggle(bool open, QQuickItem* mainPanel, QQuickItem* wikiPanel);
    void WikiParseDescription(const QString& entryId);

    /// Holds the colours and the style sheet.
    std::shared_ptr<DescriptionPages> Descriptions;
    /// BBCode by page id.
    QHash<int, QString> WikiPages;
    /// The BBCode that the update button's help ends with.
    QString Changelog;
    /// Hovering leaves the view alone while it lists the installed packages.
    bool InstalledViewOpen = false;

private:
    /// A package by what stays the same when the list is loaded anew.
    struct ShownPackage
    {
        QString FileName;
        QString Name;
    };

    void InitDescriptions();
    void CancelPackageDescription() { ++descriptionRequest; }
    /// On a worker: the page of the package's description. None after a failure, which is logged.
    QCoro::Task<std::optional<QString>> ComposePackageDescription(std::shared_ptr<const Package> package);
    /// At once: the composed page of the package and, unless they are kept, its options.
    void ShowPackagePage(const QString& page, const Package& package, bool keepOptions);
    /// The package of the list that is the one shown before a reload; null once the list lacks it.
    std::shared_ptr<Package> FindShownPackage(const std::optional<ShownPackage>& shown) const;
    bool OnLinkClicked(const HtmlLink& link);
    QCoro::Task<> ShowHeaderPictureViewer(QString path);

    HtmlPanel* htmlView = nullptr;
    quint64 descriptionRequest = 0;
    /// The package whose description the view shows; none while it shows anything else.
    std::optional<ShownPackage> shownPackage;
    ListButtonModel wikiEntries;

    // ---- The background, its video and the loading texts: backgrounds/Backgrounds.cpp ----

public:
    /// Shows the picture that `BackgroundImage` asks for and moves that on, unless a video has taken its place.
    void RandomBackground();
    /// Starts the video of the picture that is shown, when there is one and the game has been verified.
    QCoro::Task<> RandomBackgroundVideo();
    void LoadingTextsLoad();
    /// The text that follows `current` in the loading dialog.
    QString LoadingTextSelect(const QString& current) { return loadingTexts.Select(current); }

    /// For the video, the snow and the countdown.
    static inline Clock TimeSource;
    std::shared_ptr<BinkPlayer> VideoPlayer;

private:
    Screen ScreenOf(QQuickItem* picture);

    FramePacer framePacer;

    int shownScene = 0;
    LoadingTexts loadingTexts;

    // ---- Snow and the countdown: extras/Extras.cpp ----

public:
    /// Lets it snow in this picture, when it is the season.
    void EasterEggSnow(QQuickItem* snow);
    /// When the box holds the installation's trigger: starts the countdown, or sets it back.
    QCoro::Task<> EasterEggLost(QQuickItem* searchBox);
    /// Shows the running countdown, and ends the process when it has run out.
    void EasterEggLost_Tick();

    std::shared_ptr<SnowViewModel> Snow;

private:
    std::optional<Clock::Time> countdownStart;
    QTimer countdownTimer;

    // ---- The weapon, sight and reward editors, one at a time: editors/values/Editors.cpp ----

public:
    /// Shows the editor's panel and fills its list. After a failure, which it tells of, the panel stays empty.
    QCoro::Task<> EditorInit(EditorKind kind, EditorControls controls);
    void EditorSearch(const QString& text);
    QCoro::Task<> EditorSave();
    /// Asks, deletes the editor's package and closes the editor. False when the editor stays open.
    QCoro::Task<bool> EditorDelete();
    /// Drops what was not saved.
    void EditorClose();
    /// Explains the column with this tag; an empty tag empties the label.
    static void EditorSetColumnDesc(const QString& tag, QQuickItem* helpLabel);

private:
    QCoro::Task<> LoadEditorRows(std::shared_ptr<OpenEditor> open);
    void ShowEditorPanel(bool shown);

    std::shared_ptr<OpenEditor> openEditor;
    std::shared_ptr<void> editorPanelBusy;

    // ---- Worker counts: texts/WorkerSettings.cpp ----

private:
    void LoadMultithreadSettings();

    // ---- Verifying, installing and restoring: installation/Apply.cpp ----

public:
    /// Verifies the game's files and tells of any problem. True when they passed.
    QCoro::Task<bool> VerifyPatchFiles(QStringList editList = QStringList());
    QCoro::Task<> Pack();
    QCoro::Task<> RestorePatchFiles();
    /// The write test, with its message.
    QCoro::Task<bool> WritePermission();

    // ---- Finding and starting the game: installation/Game.cpp ----

public:
    /// Locates and verifies the game, and lets the user pick it when that fails or with `pickFile`.
    QCoro::Task<> SelectPatchFile(bool pickFile);
    QCoro::Task<> RunTheGame();
    /// Looks whether the game runs, and enables the buttons accordingly.
    QCoro::Task<> GameRunsTimer_Tick();
    /// Takes the first look for the running game, which began with the constructor, and looks again from time to time.
    /// Call it once, before the window first shows, so that its buttons are right from the first frame.
    void StartGamePoll();

    std::atomic<bool> GameRunning = false;

private:
    enum class GameCheck
    {
        Passed,
        NotWritable,
        /// The user is asked for another path.
        Rejected
    };

    QCoro::Task<> DetectLaunchLocation();
    /// Both set `CoreClass::PatchFile`, and are true when it then names a new place.
    bool SearchGame();
    QCoro::Task<bool> PickGame();
    /// The write test, then the verification, unless the path has failed that already.
    QCoro::Task<GameCheck> CheckGame(bool verify = true);
    void SetGameRunning(bool running);

    /// It reads every process's name, so it goes on beside the rest of the start.
    std::future<bool> firstGameLook;
    QTimer gamePollTimer;
};
