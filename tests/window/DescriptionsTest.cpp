/*
 * Checks the panel that describes packages and wiki pages, from the markup in a package to the
 * pixels in the window. A test adds its packages, starts the program and hovers a row; Show then
 * waits for that row's page and its pictures. ClickLink and PixelsOf work on the page as it is
 * laid out and painted, so Show or a similar wait has to come before them. The later tests cover
 * hostile or extreme descriptions: which addresses are opened, which picture files are read, and
 * how long drawing and how much memory the largest texts take.
 */
#include "ModInstallerDataCore/CoreClass.h"
#include "ModInstallerDataCore/formats/DesktopHooks.h"
#include "ModInstallerDataCore/formats/Hashes.h"
#include "ModInstallerDataCore/formats/ProgramFolder.h"
#include "ModInstallerDataCore/formats/ShownText.h"
#include "ModInstallerDataCore/platform/SafeReplace.h"
#include "UILibrary/html/HtmlPanel.h"
#include "UILibrary/html/HtmlPictures.h"
#include "tests/support/PeakMemory.h"
#include "tests/window/harness/EditionTest.h"
#include "tests/window/harness/FrameGaps.h"
#include "tests/window/harness/LiveTime.h"
#include "tools/samples/videos/SampleVideos.h"

#include <QBuffer>
#include <QTest>
#include <QtEndian>

using SampleGames::PackageBuilder;

namespace
{
// One flat colour lets PixelsOf count the picture in a screenshot: unscaled, it gives 160 x 90 =
// 14,400 pixels.
QByteArray Png(Qt::GlobalColor color)
{
    QImage image(160, 90, QImage::Format_RGB32);
    image.fill(color);
    QBuffer bytes;
    image.save(&bytes, "png");
    return bytes.data();
}

/// A picture of a few bytes whose header states `side` x `side` pixels.
QByteArray VastPng(quint32 side)
{
    QByteArray bytes = Png(Qt::green);
    // The header chunk's data begins with the width and the height, and its checksum follows its data.
    constexpr int type = 12, data = 16, checksum = 29;
    qToBigEndian(side, bytes.data() + data);
    qToBigEndian(side, bytes.data() + data + 4);
    // The checksum covers the chunk's type and data, the 17 bytes from 12 to 28. It has to match
    // the new size, or the picture could be refused for a wrong checksum before its size matters.
    // Latin-1 turns each byte into one character.
    qToBigEndian(CRC32::Hash(QString::fromLatin1(bytes.mid(type, checksum - type))), bytes.data() + checksum);
    return bytes;
}

class DescriptionView : public EditionTest
{
protected:
    using EditionTest::EditionTest;

    // The named item is the panel itself in some layouts and a control around it in others.
    HtmlPanel& View() const
    {
        QQuickItem* control = Item("packageDescription");
        auto* view = qobject_cast<HtmlPanel*>(control);
        return view ? *view : *control->findChild<HtmlPanel*>();
    }

    void Show(const QString& list, const QString& caption) const
    {
        // Hovering only asks for the page. The previous one may still be shown, so the wait looks
        // for the whole caption in the new page, and then for its pictures, which can still change
        // the layout.
        Hover(Row(list, caption));
        Await("the page " + caption,
              [&] { return View().Text().contains('>' + caption + "</div>") && !View().IsLoadingPictures(); });
    }

    void ClickLink(const QString& partOfAddress) const
    {
        // Probes the panel at points 15 apart across and 5 apart down, and clicks the first that
        // lies on a fitting link. A link smaller than that grid can slip through, so the tests
        // give theirs a few words or a picture.
        for (int y = 0; y < View().height(); y += 5)
        {
            for (int x = 0; x < View().width(); x += 15)
            {
                if (const auto link = View().LinkAt(QPointF(x, y)); link && link->Address.contains(partOfAddress))
                    return QTest::mouseClick(Window.get(), Qt::LeftButton, {},
                                             View().mapToScene(QPointF(x, y)).toPoint());
            }
        }
        FAIL() << "There is no link to " << partOfAddress.toStdString();
    }

    // Counts exact matches in the whole window, so blended edges do not count. At 32 bits a pixel
    // the rows follow each other without padding, which allows one pass over width x height
    // values.
    int PixelsOf(Qt::GlobalColor color) const
    {
        const QImage shot = Window->grabWindow().convertedTo(QImage::Format_RGB32);
        const auto* pixels = reinterpret_cast<const QRgb*>(shot.constBits());
        return static_cast<int>(std::count(pixels, pixels + shot.width() * shot.height(), QColor(color).rgb()));
    }
};

using DescriptionRules = DescriptionView;

/// As a player meets the window in winter: the snow falls and the background's video plays.
class DescriptionsInWinter : public DescriptionView
{
protected:
    DescriptionsInWinter() : DescriptionView(SampleGames::WithMenuVideos(GetParam()))
    {
        SampleGames::MakeVideoPack(GetParam(), Game.Program.Path());
    }

    const LiveTime winter{Time};
};
} // namespace

TEST_P(DescriptionView, AHeaderPictureOpensAtFullSize)
{
    Game.AddPackage("Sky.k3", PackageBuilder("Sky").HeaderPicture("After", "after.png", Png(Qt::green)));
    Start();
    Show("ic", "Sky");
    // The page already enlarges the picture: 300 x 170 is 51,000 pixels, against 14,400 in the
    // file.
    const int small = PixelsOf(Qt::green);
    EXPECT_GT(small, 300 * 170);

    // The picture's link leads to its unpacked copy in the temp folder, whose path contains this.
    ClickLink("tmp");
    Await("the viewer", [&] { return IsVisible("headerPictureViewer") && PixelsOf(Qt::green) > 2 * small; });
    // The layout stretches the viewer over its place, which is wider than the picture; the picture keeps its shape.
    const QRectF viewer = Bounds("headerPictureViewer");
    EXPECT_NEAR(viewer.width() / viewer.height(), 160.0 / 90, 0.01);
    Screenshot("header-picture");
    Click("headerPictureViewerBg");
    EXPECT_FALSE(IsVisible("headerPictureViewer"));
}

TEST_P(DescriptionView, EveryWikiPageIsShownAndScrollsToItsEnd)
{
    Game.AddSampleMods();
    Start();
    // Some editions keep the wiki button in a menu that has to be opened first.
    if (!IsVisible("wikiButton"))
        Click("expandButton");
    Hover("wikiButton");
    Screenshot("expand-menu");
    Click("wikiButton");
    int number = 0;
    for (const QString& title : Captions("wic"))
    {
        Show("wic", title);
        // A bracket left in the text would be markup that was not converted.
        EXPECT_THAT(View().Text(), testing::Not(HasText("[")));
        // The page before was scrolled to its end, and the new one must not take over that
        // position.
        EXPECT_EQ(View().ContentY(), 0);
        Screenshot(QString("wiki-%1").arg(++number));

        const QPointF middle = Bounds("packageDescription").center();
        // 12,000 units are 100 notches, meant to be more than any wiki page needs.
        QWheelEvent wheel(middle, middle, {}, {0, -12000}, {}, {}, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(Window.get(), &wheel);
        // A page 1000 high in a view of 660 stops at 340, and one that fits does not move at all.
        EXPECT_EQ(View().ContentY(), std::max(0.0, View().ContentHeight() - View().height()));
    }
    // The last page of the list is the one that states the program's version.
    EXPECT_THAT(View().Text(), HasText(ModInstallerDataCore::Helpers::ProgramVersion));
    EXPECT_EQ(Item("packageDescription")->height(), GetParam() == GameType::KV6 ? 690 : 660);
}

FOR_EVERY_EDITION(DescriptionView);

TEST_P(DescriptionRules, OnlyWebAndMailAddressesAreOpened)
{
    const QStringList addresses = {"file:///etc/passwd", "https://a.test/?b&c", "/bin/sh",
                                   "steam://run/1",      "mailto:a@b.test",     "run.exe",
                                   "HTTP://d.test/"};
    QString description;
    for (const QString& address : addresses)
        description += "[url=" + address + "]A link to click[/url]\n";
    Game.AddPackage("Links.k3", PackageBuilder("Links").Set("Description", description));
    Start();
    QStringList opened;
    // The hook holds a reference to the local list, so it is taken out again below before the list
    // goes.
    ModInstallerDataCore::Helpers::SetDesktopHooks({.OpenAddress = [&](const QString& address) { opened << address; }});

    Show("ic", "Links");
    for (const QString& address : addresses)
        ClickLink(address);
    ModInstallerDataCore::Helpers::SetDesktopHooks({});
    // The scheme is compared without regard to case, the address is passed on as written with its
    // ampersand, and the order is that of the clicks.
    EXPECT_THAT(opened, testing::ElementsAre("https://a.test/?b&c", "mailto:a@b.test", "HTTP://d.test/"));
}

TEST_P(DescriptionRules, NoPictureOutsideTheTempFolderIsLoaded)
{
    const QString outside = Game.Program.Write("private.png", Png(Qt::magenta));
    Game.AddPackage(
        "Spy.k3",
        PackageBuilder("Spy")
            .Set("HeaderPicture1", outside)
            .Set("Description", "[img]" + outside + "[/img] [img]own.png[/img] [img]bad.png[/img] [img]vast.png[/img]")
            .Entry("own.png", Png(Qt::green))
            .Entry("bad.png", "no picture")
            .Entry("vast.png", VastPng(60'000)));
    Start();
    Show("ic", "Spy");
    ClickLink(outside);
    Await("the refusal", [&] { return Game.Program.Log().contains("Picture " + outside + " was not found!"); });
    // Magenta occurs in the outside picture alone, so a single pixel of it would show that the
    // file had been read.
    EXPECT_EQ(PixelsOf(Qt::magenta), 0);
    // Exactly one picture at its own size: own.png is shown, while bad.png and vast.png add
    // nothing.
    EXPECT_EQ(PixelsOf(Qt::green), 160 * 90);
    Screenshot("missing-pictures");

    const QString temp = Controller().TempFolder;
    ASSERT_TRUE(QFile::link(outside, temp + "link"));
    // Both paths begin with the temp folder as text but lead out of it, one through a link and one
    // by climbing to the root and down again. Comparing the beginning of the path would let them
    // through.
    for (const QString& path : {temp + "link", temp + "../../../../../../../../../.." + outside})
        EXPECT_TRUE(LoadPicture(path, temp).isNull()) << path.toStdString();
    // No room is made for the pixels that a picture states before they are counted.
    Platform::ReplaceFile(temp + "vast", VastPng(60'000));
    // At four bytes a pixel, 60,000 x 60,000 would take 14.4 GB.
    EXPECT_TRUE(LoadPicture(temp + "vast", temp).isNull());
}

TEST_P(DescriptionRules, OnlyTheLastHoveredPackageIsDescribedAndItsLinkSelectsWhatItNeeds)
{
    // The brackets in the name look like markup, and the link to the package has to survive them.
    Game.AddPackage("Base [HD].k3", PackageBuilder("Base"));
    Game.AddPackage("Addon.k3", PackageBuilder("Addon").Dependency("and", {"Base [HD].k3"}));
    Start();
    // Keeps the pointer off the list, where a hovered row would ask for a page of its own.
    Hover("packageDescription");
    QStringList pages;
    // Declared after the list of pages, so it goes first and ends the connection before the list
    // is gone.
    const QObject listener;
    QObject::connect(&View(), &HtmlPanel::textChanged, &listener, [&] { pages << View().Text(); });
    // Not awaited, so the second request overtakes it. Package 1 is Base and package 0 is Addon; a
    // page for Base would appear as an extra element.
    Controller().BuildPackageDescription("1");
    QCoro::waitFor(Controller().BuildPackageDescription("0"));
    EXPECT_THAT(pages, testing::ElementsAre(HasText(">Addon</div>")));
    Screenshot("dependencies");

    ClickLink("select_deps");
    Confirm(Text::SelectDependenciesTitle);
    Await("the selection", [&] { return Controller().Core->Packages[1]->Include; });

    Game.AddPackage("Later.k3", PackageBuilder("Later"));
    // The row can be found only once the list has been read again with the new package, which is
    // the state that the next check needs.
    Row("ic", "Later");
    EXPECT_TRUE(Controller().Core->Packages[1]->Include) << "The reload lost what the link had selected.";
}

TEST_P(DescriptionRules, APackageThatHasBecomeUnreadableSaysSo)
{
    const QString path = Game.AddPackage("Sky.k3", PackageBuilder("Sky").HeaderPicture("", "a.png", Png(Qt::green)));
    Start();
    // Held to the end of the test. Otherwise the list could reload after the removal, and the row
    // to be hovered would be gone.
    const auto noReload = Controller().Busy();
    QFile::remove(path);
    Hover(Row("ic", "Sky"));
    EXPECT_EQ(Confirm(Text::ErrorTitle), Languages::GetString(Text::DescriptionFailed));
}

TEST_P(DescriptionsInWinter, AnyIsShownWhileTheWindowGoesOnDrawing)
{
    const auto nested = [](const QString& opening, const QString& closing, int levels) {
        return opening.repeated(levels) + "Deepest" + closing.repeated(levels);
    };
    // The division rounds down, so the repeated unit does not exceed the longest description: a
    // limit of 100 and a unit of 30 give three repeats.
    const auto filled = [](const QString& unit) { return unit.repeated(ShownText::LongestDescription / unit.size()); };
    // Each text strains the layout in its own way: depth, floats, a vast column span, line breaks,
    // a style slipped in through the colour, and one letter under a limit's worth of combining
    // accents.
    const std::vector<std::pair<QString, QString>> descriptions = {
        {"Quoted", nested("[quote]", "[/quote]", 100'000)},
        {"Deep", nested("[quote]", "[/quote]", 10'000)},
        {"Titled", nested("[quote=x]", "[/quote]", 10'000)},
        {"Floating", filled("[img align=left]a.png[/img]")},
        {"Spanning", "[table][tr][td colspan=100000000]x[/td][/tr][/table]"},
        {"Broken", filled("\n")},
        {"Boxed", "[color=red;display:table]" + filled("word ")},
        {"Marked", "a" + QString(ShownText::LongestDescription - 1, QChar(0x301))},
    };
    for (const auto& [name, description] : descriptions)
        Game.AddPackage(name + ".k3", PackageBuilder(name).Set("Description", description));
    Start();

    for (const auto& [name, description] : descriptions)
    {
        SCOPED_TRACE(name.toStdString());
        // Made anew for each description, so one page's peak or pause is not charged to the next.
        const PeakMemory memory;
        const FrameGaps gaps(*Window);
        Show("ic", name);
        EXPECT_GT(View().ContentHeight(), 0);
        EXPECT_LT(gaps.LongestHeld(), 1000) << "milliseconds without a frame";
        EXPECT_LT(memory.MiBAboveStart(), 256);
        Screenshot("description " + name);
    }
}

FOR_EDITIONS(DescriptionRules, GameType::KV5);
FOR_EDITIONS(DescriptionsInWinter, GameType::KV5);
