#include "ModInstallerData/controller/lists/ListButton.h"
#include "UILibrary/Controls.h"
#include "tests/support/Printers.h"
#include "tests/support/Waiting.h"
#include "tests/ui/Scene.h"

#include <QSignalSpy>
#include <QtTest/qtest_gui.h>

namespace
{
class KV4Layout : public Scene
{
protected:
    KV4Layout()
    {
        Load(QUrl("qrc:/KV4MI/MainWindow.qml"));
        entries.SetEntries(std::vector<ListButton>(30));
    }

    ListButtonModel entries;
};
} // namespace

TEST_F(KV4Layout, ControlsLieWhereTheyBelong)
{
    Ui::SetModel(Find("ic"), &entries);
    Show({"mainControls", "mainControlsMain", "animGrid", "loadingPic1", "ScriptLoading", "progressBar"});
    const std::pair<const char*, QRectF> cases[] = {
        {"search_input", {30, 90, 560, 45}},    {"ic", {26, 145, 580, 685}},
        {"loadingPic1", {755, 530, 90, 90}},    {"progressBar", {738, 513, 124, 124}},
        {"ScriptLoading", {725, 460, 150, 75}}, {"dialog_input", {600, 485, 400, 50}},
    };
    for (const auto& [name, bounds] : cases)
        EXPECT_EQ(Bounds(Find(name)), bounds) << name;
    EXPECT_EQ(Bounds(FindAll("listRow").at(1)), QRectF(26, 195, 560, 45));
    EXPECT_EQ(Bounds(Find("button_run")).height(), 100);
}

TEST_F(KV4Layout, ATallButtonLeavesThePointerToTheListAboveIt)
{
    Ui::SetModel(Find("savesList"), &entries);
    Show({"savesControls"});
    QSignalSpy rowClicked(Find("savesList"), SIGNAL(rowClicked(QString)));
    QSignalSpy buttonClicked(Find("button_sadd"), SIGNAL(clicked()));

    const QPoint overlap(200, 828);
    ASSERT_TRUE(Bounds(Find("button_sadd")).contains(overlap));
    QTest::mouseClick(&view, Qt::LeftButton, {}, overlap);
    QTest::mouseClick(&view, Qt::LeftButton, {}, {200, 885});
    EXPECT_EQ(rowClicked.size(), 1);
    EXPECT_EQ(buttonClicked.size(), 1);
}

TEST_F(KV4Layout, AClickedButtonShimmersUntilThePointerLeaves)
{
    Show({"mainControls", "mainControlsMain"});
    QSignalSpy frames(&view, &QQuickWindow::afterAnimating);
    for (const char* name : {"closeButton", "button_run"})
    {
        Hover(Find(name));
        Click(Find(name));
        frames.clear();
        EXPECT_TRUE(WaitUntil([&] { return frames.size() > 10; })) << name;
        Hover(Find("versionText"));
        EXPECT_TRUE(WaitUntil([&] { return !frames.wait(500); })) << name;
    }
    EXPECT_EQ(Find("btnbackground", Find("button_run"))->property("color"), QColor("#88000000"));
}

TEST_F(KV4Layout, TheDialogsBarsGrowEachTimeItOpens)
{
    QSignalSpy frames(&view, &QQuickWindow::afterAnimating);
    Show({"animGrid", "loadingPic1"});
    for (const auto& [styleClass, bar, opacity] :
         {std::tuple("FadeInAnim", 200, 1), {"FadeOutAnim", 0, 0}, {"FadeInAnim", 200, 1}})
    {
        Ui::SetStyleClass(Find("animGrid"), styleClass);
        EXPECT_TRUE(WaitUntil([&] {
            return Bounds(Find("resizeGrid2")).top() == 900 - bar && Find("fadeGrid")->opacity() == opacity;
        })) << styleClass;
    }

    Ui::SetShown(Find("animGrid"), false);
    EXPECT_TRUE(WaitUntil([&] { return !frames.wait(500); }));
}
