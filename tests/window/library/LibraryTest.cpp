/*
 * Carries out the steps shared by the library's tests, mostly by acting on the window and then
 * waiting for its answer, so that the next step meets a settled state.
 */
#include "tests/window/library/LibraryTest.h"

#include "ModInstallerDataCore/platform/Files.h"

#include <QTest>

void LibraryTest::AltClick(const QString& caption) const
{
    QQuickItem* row = Row("ic", caption);
    Hover(row);
    // The key is held down in the window for the length of the click and released afterwards, or
    // later clicks would count as Alt clicks too.
    QTest::keyPress(Window.get(), Qt::Key_Alt);
    Click(row);
    QTest::keyRelease(Window.get(), Qt::Key_Alt);
}

QString LibraryTest::AnswerUnpacking(const QString& button) const
{
    Await("a dialog", [&] { return IsVisible(button) && Item(button)->isEnabled(); });
    EXPECT_EQ(TextOf("dialog_header"), "UNPACK PACKAGE");
    const QString text = TextOf("dialog_desc");
    Click(button);
    return text;
}

void LibraryTest::AwaitList(const QString& listed)
{
    // When the wait runs out, the failure shows the list as it reads by then.
    EXPECT_TRUE(WaitUntil([&] { return Listed() == listed; })) << Listed().toStdString();
    AwaitIdle();
}

void LibraryTest::Install()
{
    Click("button_pack");
    Confirm(Text::InstalledTitle);
    AwaitIdle();
}

QString LibraryTest::PutIntoFolder(const QString& fileName, const QByteArray& bytes) const
{
    return Game.Program.Write(Edition::Of(GetParam()).PackagesFolder() + '/' + fileName, bytes);
}

QStringList LibraryTest::PackageFiles() const
{
    return Platform::ListFiles(Platform::NativePath(Game.PackagePath()));
}
