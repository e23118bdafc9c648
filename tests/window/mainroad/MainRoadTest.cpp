/*
 * Carries out the steps on the window by waiting for what a user would see, and reads settings
 * back from disk.
 */
#include "tests/window/mainroad/MainRoadTest.h"

#include "UILibrary/html/HtmlPanel.h"

QString MainRoadTest::Description() const
{
    return View().Text();
}

HtmlPanel& MainRoadTest::View() const
{
    return *Window->rootObject()->findChild<HtmlPanel*>();
}

void MainRoadTest::Inspect(const QString& caption) const
{
    Hover(Row("ic", caption));
    Await("the description of " + caption, [&] { return Description().contains('>' + caption + '<'); });
}

void MainRoadTest::StepOption(int row, const QString& arrow) const
{
    QQuickItem* option = ItemsIn(Item("internalOptionsList"), "packageOption" + QString::number(row)).value(0);
    // A failed ASSERT leaves only this method, and the calling test goes on unless it checks for
    // fatal failures.
    ASSERT_TRUE(option);
    // Some layouts show the arrows only under the pointer.
    Hover(option);
    Await("the arrow", [&] { return !ItemsIn(option, arrow).isEmpty(); });
    Click(ItemsIn(option, arrow).first());
    EXPECT_TRUE(option->property("hovered").toBool()) << "The row hides its arrows from under the pointer.";
}

Settings MainRoadTest::Saved(const QString& profile) const
{
    // Saves may still be under way, and a read before they end could find the previous contents.
    Controller().FinishSavingSettings();
    Settings settings;
    SettingsFile::Read(Game.Program.Path(SettingsFileName(profile)), settings);
    return settings;
}

QString MainRoadTest::SettingsFileName(const QString& profile) const
{
    return Edition::Of(GetParam()).SettingsName() + profile + ".xml";
}
