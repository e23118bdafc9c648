/*
 * Turns the start-up window into a form for reporting a crash, with one button that sends the log
 * and one that declines. SetUpCrashReport runs first, since it keeps the path that the sending
 * reads. What the sending returns is kept in reportNumber, and that decides what the second button
 * does from then on.
 */
#include "ModInstallerData/controller/crashreport/CrashReport.h"
#include "ModInstallerDataCore/formats/Logging.h"
#include "ModInstallerDataCore/formats/ProgramFolder.h"
#include "UILibrary/Controls.h"
#include "VeldraModInstaller/Startup/StartupWnd.h"

#include <QClipboard>
#include <QGuiApplication>

// Every text here is fixed English: loading a language may be the very thing that crashed.

void StartupWnd::SetUpCrashReport(const QString& crashedLog)
{
    using namespace ModInstallerDataCore::Helpers;
    // Kept in the window because the sending starts only at a click, and "Try again" reads it once
    // more.
    logFilePath = crashedLog;
    Ui::SetShown(Slot("mainWnd"), false);
    Ui::SetShown(Slot("syncBtn"), false);
    Ui::SetShown(Slot("exceptionWnd"), true);

    Ui::SetText(Slot("appName"), ProgramName + " - Report problem");
    Ui::SetText(Slot("verTxt"), "Version " + ProgramVersion);
    Ui::SetText(Slot("appDesc"),
                "An unhandled exception occurred\r\n\r\n"
                "Please contact the author of Mod Installer.\r\n"
                "If there is a new version of Mod Installer, please update, the error can be already fixed.\r\n\r\n"
                "Would you like to send the report file to the author?\r\n\r\n"
                "Error details:");
    Ui::SetText(Slot("errDetails"), Logging::ReadException());
    Ui::SetText(Slot("buttonExcep1"), "Send report");
    Ui::SetText(Slot("buttonExcep2"), "Don't report");
    OnClick(Slot("buttonExcep1"), [this] { return ButtonExcep1_Click(); });
    OnClick(Slot("buttonExcep2"), [this] { ButtonExcep2_Click(); });
}

QCoro::Task<> StartupWnd::ButtonExcep1_Click()
{
    Ui::SetText(Slot("appDesc"), "Sending report, please wait...");
    Ui::SetShown(Slot("loadingIcon"), true);
    // With both buttons hidden while the report is awaited, no click can start a second sending or
    // close the window halfway.
    for (const char* name : {"buttonExcep1", "buttonExcep2", "errDetails"})
        Ui::SetShown(Slot(name), false);

    const std::optional<QString> number = co_await SendCrashReport(logFilePath);
    reportNumber = number;
    Ui::SetShown(Slot("loadingIcon"), false);
    Ui::SetShown(Slot("buttonExcep2"), true);
    if (number)
    {
        Ui::SetText(Slot("appDesc"), "Thank you for sending the log.\r\n\r\n"
                                     "Please use this number when you write to the author:\r\n" +
                                         *number);
        Ui::SetText(Slot("buttonExcep2"), "Copy number");
        co_return;
    }
    // No number means failure. buttonExcep2 is already back and still closes the window, while
    // buttonExcep1 runs this same coroutine from its start.
    Ui::SetText(Slot("appDesc"), "There was a problem with sending the log!");
    Ui::SetText(Slot("buttonExcep1"), "Try again");
    Ui::SetShown(Slot("buttonExcep1"), true);
}

void StartupWnd::ButtonExcep2_Click()
{
    // Once a number has arrived the button only copies it, and the window stays open.
    if (reportNumber)
        QGuiApplication::clipboard()->setText(*reportNumber);
    else
        close();
}
