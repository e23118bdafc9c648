#include "ModInstallerDataCore/game/Edition.h"
#include "ModInstallerDataCore/game/MenuScene.h"
#include "VeldraModInstaller/window/EditionWindow.h"

#include <QIcon>
#include <QImage>
#include <gtest/gtest.h>

namespace
{
// The lists are in C++ and the pictures come from the sheets; nothing else ties the two together.
TEST(Artwork, EveryEditionHasItsBackgroundsAndItsIcon)
{
    for (const Edition& edition : Edition::All())
    {
        SCOPED_TRACE(edition.Code.toStdString());
        for (const MenuScene& scene : MenuScene::AllOf(edition.Game))
        {
            if (scene.Picture.isEmpty())
                continue;
            EXPECT_EQ(QImage(scene.Picture).size(), QSize(1600, 900)) << scene.Picture.toStdString();
        }
        const QIcon icon(EditionWindow::Of(edition.Game).IconPath());
        for (const int size : {16, 256})
            EXPECT_EQ(icon.pixmap(size).size(), QSize(size, size));
    }
}
} // namespace
