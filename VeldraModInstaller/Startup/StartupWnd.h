#pragma once

#include "ModInstallerData/controller/texts/TextIds.h"
#include "ModInstallerDataCore/formats/Arguments.h"
#include "ModInstallerDataCore/formats/GameType.h"
#include "VeldraModInstaller/Startup/StartupDialog.h"
#include "VeldraModInstaller/window/LayoutWindow.h"

/// The window that is shown when the command line names no edition. It offers the editions, with "-saves" also a quick
/// snapshot of each one's savegame; with "-exception" it offers to report the last crash instead. It has no controller.
class StartupWnd : public LayoutWindow
{
public:
    /// `openEdition` shows the window of the chosen edition; this one then closes.
    StartupWnd(const Arguments& arguments, std::function<void(GameType)> openEdition);
    ~StartupWnd() override;

    static QUrl Layout() { return QUrl("qrc:/Startup/StartupWnd.qml"); }

private:
    void SetUpFrame();

    // The choice of an edition.
    void SetUpTiles(bool savesMode);
    void Button_Click(const QQuickItem* tile);
    /// Stores the snapshot on the pool, behind the spinner: it may read and write hundreds of MiB.
    QCoro::Task<> ButtonAdd_Click(const QQuickItem* quickButton);
    void ShowResult(Text title, const QString& text);
    /// Shows the spinner under `title` until the work is done, and then the text that it gives under `resultTitle`.
    QCoro::Task<> AwaitWork(Text title, Text resultTitle, QCoro::Task<QString> work);

    // SyncHandlers.cpp
    void SetUpSync();
    void ButtonSync_Click();
    QCoro::Task<> StoreAccount();

    // CrashReportHandlers.cpp
    void SetUpCrashReport(const QString& crashedLog);
    QCoro::Task<> ButtonExcep1_Click();
    void ButtonExcep2_Click();

    const std::function<void(GameType)> openEdition;
    StartupDialog dialog{*this};
    QString logFilePath;
    /// Of the report that was sent.
    std::optional<QString> reportNumber;
};
