#include "tests/ui/EditionScene.h"

EditionScene::EditionScene(const QString& code)
{
    Load(QUrl("qrc:/" + code + "MI/MainWindow.qml"));
    packages.SetEntries(std::vector<ListButton>(30));
    Ui::SetModel(Find("ic"), &packages);
    Show({"mainControls", "mainControlsMain"});
}

void EditionScene::ExpectBounds(const std::vector<std::pair<const char*, QRectF>>& cases)
{
    for (const auto& [name, bounds] : cases)
        EXPECT_EQ(Bounds(Find(name)), bounds) << name;
}

bool EditionScene::ComesToRest()
{
    QSignalSpy frames(&view, &QQuickWindow::afterAnimating);
    return WaitUntil([&] { return !frames.wait(500); });
}

bool EditionScene::KeepsDrawing()
{
    const QSignalSpy frames(&view, &QQuickWindow::afterAnimating);
    return WaitUntil([&] { return frames.size() > 10; });
}
