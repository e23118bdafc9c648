#pragma once

#include "ModInstallerData/controller/conversation/DialogDelegates.h"

#include <QDeadlineTimer>
#include <QTimer>

#include <memory>
#include <vector>

class LayoutWindow;
class QQuickItem;
struct EditionWindow;

/// Every message, question, input and waiting screen of an edition window: one overlay inside the window.
/// A dialog that is shown over another takes its place; the other's caller gets "no" once the overlay closes.
/// But a message or question that comes during a loading dialog waits until the overlay is free.
class OverlayDialog
{
public:
    OverlayDialog(LayoutWindow& window, const EditionWindow& edition);
    /// Connects the buttons. The overlay may be one of the parts that the window makes after its first frame.
    void Connect();

    /// The four operations below, for the controller.
    DialogDelegates Delegates();

    QCoro::Task<bool> ShowDialog(QString title, QString text, QString okText, bool showCancel, QString cancelText,
                                 bool showInput, bool showOk, bool loadingMode);
    QCoro::Task<InputAnswer> ShowInputDialog(QString title, QString text, QString okText, QString cancelText);
    QCoro::Task<> ShowDialogLoading(QString title, QString text, QString cancelText, QString titleAfterCancel,
                                    QString textAfterCancel);
    QCoro::Task<> DialogClose();

    /// Until it has faded out.
    bool IsOpen() const { return dialogOpen; }
    /// For a window that nobody sees any more: the dialog that waits for an answer gets "no", and so does every later
    /// one, at once.
    void AnswerNoMore();
    /// The shortcuts of an open dialog.
    void HandleKey(int key);

    /// Gives the waiting text that follows the given one.
    std::function<QString(const QString& current)> NextWaitingText;

    void dispatcherTimer_Tick();
    void dispatcherTimer2_Tick();

private:
    /// One dialog, as its caller awaits it.
    struct Showing
    {
        struct Closing : std::suspend_always
        {
            Showing* Of;
            void await_suspend(std::coroutine_handle<> handle) const { Of->Caller = handle; }
        };

        InputAnswer Answer;
        std::coroutine_handle<> Caller;
    };

    struct Content
    {
        QString Title;
        QString Text;
        QString OkText;
        QString NoText;
        bool ShowOk = false;
        bool ShowNo = false;
        bool ShowInput = false;
        bool Loading = false;
    };

    void DialogOpen(const Content& content);
    QCoro::Task<InputAnswer> AwaitAnswer();
    void StartLoadingMode();
    void StopLoadingMode();
    QCoro::Task<> FadeOut();
    QCoro::Task<> Answer(bool confirmed);
    void Cancel();
    void EnableButtons(bool enabled);
    QQuickItem* FadeTarget() const;

    LayoutWindow& window;
    const EditionWindow& edition;

    bool dialogOpen = false;
    bool closing = false;
    bool unattended = false;
    /// Counts the openings, so that a close can tell that its dialog has been replaced.
    int generation = 0;
    /// A loading dialog stays at least until then, so that it never just flashes.
    QDeadlineTimer earliestClose;
    /// The dialogs that are awaited, and the one among them that the buttons answer.
    std::vector<std::shared_ptr<Showing>> awaited;
    std::shared_ptr<Showing> current;

    QString cancelButtonText;
    QString titleAfterCancel;
    QString textAfterCancel;
    QTimer progressTimer;
    QTimer waitTextTimer;
    QQuickItem* loadingPicture = nullptr;
    double creepingProgress = 0;
};
