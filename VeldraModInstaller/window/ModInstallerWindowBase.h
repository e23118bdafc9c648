#pragma once

#include "ModInstallerData/controller/MainClass.h"
#include "VeldraModInstaller/window/EditionWindow.h"
#include "VeldraModInstaller/window/LayoutWindow.h"
#include "VeldraModInstaller/window/OverlayDialog.h"

#include <QImage>

#include <future>

struct EditorSlots;

/// The window of any edition: it loads the edition's layout and connects its controls to the controller.
/// Each section below has a source file of its own.
class ModInstallerWindowBase : public LayoutWindow
{
public:
    // ---- Start and close: ModInstallerWindowBase.cpp ----

    ModInstallerWindowBase(GameType game, const Arguments& commandLine);
    ~ModInstallerWindowBase() override;

    /// Shows the window, with the first-run panel or with the controller starting once the window is on the screen.
    void Open();
    /// Whether the controller's start has run to its end.
    bool HasStarted() const { return started; }
    /// Saves as a close does, at once, as the connection to the window system has gone. The process ends right after.
    void CloseWithoutWindowSystem();

    const GameType gameType;
    const EditionWindow& edition;
    OverlayDialog dialog;
    std::unique_ptr<MainClass> mainClass;

    bool wikiOpen = false;
    bool savesOpen = false;
    bool scriptsOpen = false;
    bool editorChoiceOpen = false;
    bool weaponEditorOpen = false;
    bool rewardEditorOpen = false;
    bool sightEditorOpen = false;

protected:
    void closeEvent(QCloseEvent* event) override;
    void DestroyedFromOutside() override;

private:
    MainControls ControlsForController();
    /// Once the window has drawn, and has made the parts that wait for that: no one can use a control before.
    void ConnectControls();
    /// Sets the fixed texts and runs the controller's start.
    QCoro::Task<> StartController();
    QCoro::Task<> RunController();
    void SetIcon();
    QCoro::Task<> MainWindow_Closing();
    /// Once it has saved, or from the first-run panel, the close saves nothing.
    bool ClosingSavesNothing() const;

    /// Decoded beside the window's making, and set once it shows.
    std::future<QList<QImage>> iconPictures;
    bool started = false;
    enum class Closing
    {
        No,
        Saving,
        Saved
    } closing = Closing::No;

    // ---- The fixed texts: Localisation.cpp ----

    /// The texts of the language, and in the savegame manager's own mode its panel. Again once the later parts are
    /// made.
    void PostInit();

    // ---- The first-run panel: FirstRunHandlers.cpp ----

    FirstRunControls FirstRunPanelControls() const;
    void ConnectFirstRunPanel();

    // ---- The package list, the menus and the wiki: MainHandlers.cpp ----

    void ConnectWindowButtons();
    void ConnectPackageList();
    void ConnectMainButtons();
    void ConnectHelpTexts();
    void ConnectWiki();

    // ---- The savegame panel: SavegameHandlers.cpp ----

    void ConnectSavegames();
    QCoro::Task<> SavesButton_Click();
    QCoro::Task<> Button_sexit_Click();
    /// As the list is refilled, the pane and the keys mean the snapshot under the pointer, or none.
    void ShowSaveUnderPointer();

    /// The key of the snapshot that the rename and delete buttons mean.
    qint64 hoveredSave = -1;

    // ---- Presets, the installed packages, scripts and dropped files: LibraryHandlers.cpp ----

protected:
    bool event(QEvent* event) override;

private:
    void ConnectPackageLibrary();
    /// Tells the drag's source whether its items can be dropped now, and returns that.
    bool AcceptDrag(QDropEvent& drag) const;
    void Grid_DragEnter(QDropEvent& drag);
    void Grid_DragLeave();
    void main_Drop(QDropEvent& drop);

    // ---- The editor choice and the three editors: EditorHandlers.cpp ----

    void ConnectEditors();
    void ConnectEditor(const EditorSlots& editor);
    void Button_editor_Click();
    QCoro::Task<> buttonsEditor_Click(QString tag);
    void SetEditorChosen(bool chosen);
    void ShowMainView(bool shown);
    QCoro::Task<> DeleteEditorPackage(const EditorSlots* editor);
    void ForgetEditor(const EditorSlots& editor);

    /// From the click on a choice until what was chosen is open. No shortcut acts meanwhile.
    bool editorChosen = false;
    /// A reload of the package list must not begin during the choice and run into the opening of an editor.
    std::shared_ptr<void> editorChoiceBusy;

    // ---- The keyboard: Shortcuts.cpp ----

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    bool IsEditorShown() const;
    /// Whether the wiki, the savegames, the scripts or an editor cover the main view. Files cannot be dropped then.
    bool IsPanelOpen() const;
    void Window_KeyDown(int key, bool typing);
    /// Once the controls are connected, before the controller starts: what those keys click has its handlers then.
    void PressKeysBeforeReady();
    /// The name of the control that the key clicks in the present view; null for none.
    const char* ShortcutTarget(int key) const;
    const char* EscapeTarget() const;

    bool controlsConnected = false;
    std::vector<int> keysBeforeReady;
};
