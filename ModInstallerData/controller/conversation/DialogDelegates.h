#pragma once

#include <QCoro/QCoroTask>
#include <QString>

#include <functional>

struct InputAnswer
{
    QString Text;
    /// True only when the dialog was closed with OK.
    bool Confirmed = false;
};

/// The window's overlay dialogs, which are the controller's only way to talk to the user.
struct DialogDelegates
{
    /// True when the dialog was closed with OK.
    std::function<QCoro::Task<bool>(QString title, QString text, QString okText, bool showCancel, QString cancelText,
                                    bool showInput, bool showOk, bool loadingMode)>
        ShowDialogDlg;

    std::function<QCoro::Task<InputAnswer>(QString title, QString text, QString okText, QString cancelText)>
        ShowInputDialogDlg;

    /// Completes once the loading dialog is open. Without `cancelText` it has no cancel button.
    std::function<QCoro::Task<>(QString title, QString text, QString cancelText, QString titleAfterCancel,
                                QString textAfterCancel)>
        ShowDialogLoadingDlg;

    /// Completes once the open dialog is closed.
    std::function<QCoro::Task<>()> HideDialogDlg;
};
