/*
 * Checks the dialog that lies over the window: which buttons and keys answer it, what it shows
 * while loading, and that an answer reaches the question it was given to. Showing a dialog is a
 * coroutine, so a test starts it without waiting, lets its result go into an optional, acts on the
 * window and then waits for the optional to be filled. An answered dialog still needs time to fade
 * out, which some tests wait for and others use to press or ask again. The fixture goes by three
 * names, so each group of tests can have its own list of editions.
 */
#include "ModInstallerDataCore/CoreClass.h"
#include "tests/window/harness/EditionTest.h"

#include <QElapsedTimer>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTest>

namespace
{
using testing::Optional;

// The optional stays empty until the task ends, which tells "not answered yet" from "answered with
// false". It must outlive the coroutine, so a test waits for the answer before the optional goes
// out of scope.
template <typename Result>
QCoro::Task<> Keep(QCoro::Task<Result> task, std::optional<Result>* result)
{
    *result = co_await task;
}

class Dialogs : public EditionTest
{
protected:
    Dialogs() { Start(); }

    // Returns while the question is still open; the answer arrives later, through Keep.
    void AskQuestion(const QString& title, std::optional<bool>* answer)
    {
        StartHandler(Keep(Window->dialog.ShowDialog(title, "Really?", "Yes", true, "No", false, true, false), answer));
    }

    /// Neither answered nor closing: a dialog that was answered has faded out by then.
    void ExpectStillAsking()
    {
        // Half a second gives a key that was wrongly accepted the time to close the dialog, so
        // that the check can notice it.
        QTest::qWait(500);
        EXPECT_TRUE(Window->dialog.IsOpen());
    }

    void AwaitClosed()
    {
        Await("the dialog to close", [this] { return !Window->dialog.IsOpen(); });
    }

    /// The warning sign, where the edition has one, goes with messages and questions and gives way to the spinner.
    void ExpectTheWarningSign(bool shown)
    {
        // An edition without the sign gives null here and passes unchecked.
        if (const QQuickItem* sign = Window->OptionalSlot("WarnIcon"))
        {
            EXPECT_EQ(sign->isVisible(), shown);
        }
    }
};

TEST_P(Dialogs, ButtonsAnswerQuestionsAndInputs)
{
    for (const auto& [button, expected] : {std::pair("button_ok", true), std::pair("button_nok", false)})
    {
        std::optional<bool> answer;
        AskQuestion("QUESTION", &answer);
        // KV3 shows the title in lower case, the other editions as it was given.
        EXPECT_EQ(TextOf("dialog_header"), GetParam() == GameType::KV3 ? "question" : "QUESTION");
        ExpectTheWarningSign(true);
        Click(button);
        Await("the answer", [&] { return answer.has_value(); });
        EXPECT_EQ(*answer, expected);
        // Whoever waits for the answer goes on at this moment, so the overlay must be gone by the
        // time the answer is there.
        EXPECT_FALSE(IsVisible("animGrid"));
    }

    std::optional<InputAnswer> input;
    StartHandler(Keep(Window->dialog.ShowInputDialog("Name", "Type a name.", "OK", "Cancel"), &input));
    Type("new world");
    Screenshot("input-dialog");
    Click("button_ok");
    Await("the input", [&] { return input.has_value(); });
    EXPECT_EQ(input->Text, "new world");
    EXPECT_TRUE(input->Confirmed);
}

TEST_P(Dialogs, LoadingShowsProgressAndCanBeCancelled)
{
    // Only KV4 has a caption for a loading dialog, and it gives way to the cancel button.
    QQuickItem* caption = Window->OptionalSlot("ScriptLoading");
    // Without a text for the cancel button the dialog has none. The call further down passes
    // "Stop" and gets one.
    StartHandler(Window->dialog.ShowDialogLoading("working", "Please wait.", {}, {}, {}));
    EXPECT_FALSE(IsVisible("button_cancel"));
    ExpectTheWarningSign(false);
    EXPECT_TRUE(!caption || caption->isVisible());
    Screenshot("loading-plain");

    QElapsedTimer shown;
    shown.start();
    StartHandler(Window->dialog.ShowDialogLoading("working", "Please wait.", "Stop", "stopping", "Almost done."));
    EXPECT_FALSE(IsVisible("progressBar"));
    EXPECT_TRUE(!caption || !caption->isVisible());
    // No progress has been reported yet, so the bar moves by itself: the first tick shows 50, the
    // second 51. Once LoadingProgress is 37, the next tick shows that instead.
    for (const double percent : {50, 51})
    {
        Window->dialog.dispatcherTimer_Tick();
        EXPECT_EQ(Item("progressBar")->property("percent").toDouble(), percent);
    }
    MainClass::LoadingProgress = 37;
    MainClass::LoadingStatusText.Set("3 of 8");
    Window->dialog.dispatcherTimer_Tick();
    Window->dialog.dispatcherTimer2_Tick();
    EXPECT_EQ(Item("progressBar")->property("percent").toDouble(), 37);
    EXPECT_EQ(TextOf("dialog_desc"), "3 of 8");
    Screenshot("loading");
    // Both values are static and would otherwise show up in the next loading dialog of this
    // process.
    MainClass::LoadingProgress = 0;
    MainClass::LoadingStatusText.Set({});

    Click("button_cancel");
    // exchange reads the flag and clears it in one step, so this cancel does not reach a later
    // operation.
    EXPECT_TRUE(CoreClass::UserCancelled.exchange(false));
    EXPECT_EQ(TextOf("dialog_header"), "stopping");
    EXPECT_FALSE(IsVisible("button_cancel"));

    StartHandler(Window->dialog.DialogClose());
    AwaitClosed();
    // Measured from just before the second dialog opened until it had closed: even when closed
    // early, a loading dialog stays for about 1.4 seconds.
    EXPECT_GE(shown.elapsed(), 1390);

    // A question after the loading dialog shows that the warning sign comes back.
    std::optional<bool> answer;
    AskQuestion("QUESTION", &answer);
    ExpectTheWarningSign(true);
    Click("button_ok");
    Await("the answer", [&] { return answer.has_value(); });
}

// Space types in the box, so Enter confirms an input, also where no other key answers a dialog.
TEST_P(Dialogs, EnterConfirmsAnInput)
{
    std::optional<InputAnswer> input;
    StartHandler(Keep(Window->dialog.ShowInputDialog("Name", "Type a name.", "OK", "Cancel"), &input));
    Type("new world");
    Press(Qt::Key_Return);
    Await("the input", [&] { return input.has_value(); });
    EXPECT_EQ(input->Text, "new world");
    EXPECT_TRUE(input->Confirmed);
}

// OK shows the key cap of the key that confirms the dialog, as the window draws it: in a name's box Space types.
TEST_P(Dialogs, OKShowsTheKeyThatConfirmsIt)
{
    // Keyed by the number in the picture's name: a source with "tx_key_28." gives 28 and so means
    // Enter, one with "tx_key_57_" means Space.
    const std::map<int, Qt::Key> keysOfCaps = {{28, Qt::Key_Return}, {57, Qt::Key_Space}};
    const QRegularExpression capPicture("tx_key_(\\d+)[_.]");
    for (const bool asksForName : {false, true})
    {
        std::optional<bool> message;
        std::optional<InputAnswer> name;
        if (asksForName)
            StartHandler(Keep(Window->dialog.ShowInputDialog("Name", "Type a name.", "OK", "Cancel"), &name));
        else
            StartHandler(
                Keep(Window->dialog.ShowDialog("Message", "Done.", "OK", false, {}, false, true, false), &message));
        const auto answered = [&] { return asksForName ? name.has_value() : message.has_value(); };
        // Where the edition draws no key caps on its buttons, the button still has the key that it would show.
        const int shown = Item("button_ok")->property("key").toInt();
        // The search also finds hidden pictures, so visibility is checked as well. An item without
        // a source gives an empty string, which does not match.
        for (const QQuickItem* picture : Item("button_ok")->findChildren<QQuickItem*>())
        {
            const QRegularExpressionMatch match = capPicture.match(picture->property("source").toString());
            if (picture->isVisible() && match.hasMatch())
            {
                EXPECT_EQ(match.captured(1).toInt(), shown) << "the picture of OK's key cap";
            }
        }
        if (asksForName)
            Type("new world");
        // 0 means that OK has no key. Only a message may come here: Enter would confirm an input,
        // and ExpectStillAsking would fail.
        if (shown == 0)
        {
            // No key confirms a message there.
            Press(Qt::Key_Return);
            Press(Qt::Key_Space);
            ExpectStillAsking();
            Click("button_ok");
        }
        else
        {
            // Stops the test before at(), which throws for a key that the map lacks.
            ASSERT_TRUE(keysOfCaps.contains(shown)) << shown;
            Press(keysOfCaps.at(shown));
        }
        Await(asksForName ? "the name" : "the message's answer", answered);
        EXPECT_TRUE(asksForName ? name->Confirmed : *message) << (asksForName ? "a name" : "a message");
        if (asksForName)
        {
            EXPECT_EQ(name->Text, "new world");
        }
        AwaitClosed();
    }
}

FOR_EVERY_EDITION(Dialogs);

using DialogKeys = Dialogs;

// A message has no second button for Escape to press. Enter presses OK where OK shows Enter's key.
TEST_P(DialogKeys, SpaceAnswersAMessageAndSoDoesEnterWhereOKShowsIt)
{
    const bool okShowsEnter = GetParam() == GameType::KV4 || GetParam() == GameType::KVO;
    // Qt tells the main Enter key, Key_Return, from the one on the keypad, Key_Enter; both have to
    // act alike.
    for (const Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter})
    {
        std::optional<bool> answer;
        StartHandler(Keep(Window->dialog.ShowDialog("Message", "Done.", "OK", false, {}, false, true, false), &answer));
        Press(Qt::Key_Escape);
        Press(enter);
        if (!okShowsEnter)
        {
            ExpectStillAsking();
            Press(Qt::Key_Space);
        }
        Await("the answer", [&] { return answer.has_value(); });
        EXPECT_TRUE(*answer);
        AwaitClosed();
    }
}

// KV2 and KV3 have no shortcuts.
FOR_EDITIONS(DialogKeys, GameType::KV4, GameType::KVO, GameType::KV5, GameType::KVGT, GameType::KV6);

using DialogRules = Dialogs;

TEST_P(DialogRules, KeysAnswerOnce)
{
    for (const auto& [key, expected] : {std::pair(Qt::Key_Space, true), std::pair(Qt::Key_Escape, false)})
    {
        std::optional<bool> answer;
        AskQuestion("Question", &answer);
        Press(key);
        // The opposite key follows at once, while the dialog may still be fading. It must neither
        // change the answer nor get through to the window and close it.
        Press(expected ? Qt::Key_Escape : Qt::Key_Space);
        Await("the answer", [&] { return answer.has_value(); });
        EXPECT_EQ(*answer, expected);
    }
    EXPECT_TRUE(Window->isVisible());
}

TEST_P(DialogRules, NoDialogGetsTheAnswerOfAnother)
{
    std::optional<bool> replaced, answered, openedWhileClosing;
    AskQuestion("Replaced", &replaced);
    AskQuestion("Answered", &answered);
    Click("button_ok");
    AskQuestion("Opened while closing", &openedWhileClosing);
    // The second question replaced the first, which thereby got false. The click on OK belongs to
    // the second, so it got true, and the third, opened during the fade, still has no answer.
    Await("the answers", [&] { return replaced && answered; });
    EXPECT_THAT(replaced, Optional(false));
    EXPECT_THAT(answered, Optional(true));
    EXPECT_TRUE(IsVisible("button_ok"));
    EXPECT_FALSE(openedWhileClosing);

    // Closing the dialog from the program answers an open question with false, so whoever waits
    // for it is not left hanging.
    StartHandler(Window->dialog.DialogClose());
    Await("the last answer", [&] { return openedWhileClosing.has_value(); });
    EXPECT_THAT(openedWhileClosing, Optional(false));
}

FOR_EDITIONS(DialogRules, GameType::KV5);
} // namespace
