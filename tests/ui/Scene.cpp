/*
 * Puts QML into a real QQuickView and drives it with synthetic input. Load and LoadMarkup both end
 * in Open, which shows the window and waits until it is active, so they come before the lookups
 * and the mouse helpers. Positions go through Bounds, in the scene coordinates that the view's
 * mouse events use too.
 */
#include "tests/ui/Scene.h"

#include "UILibrary/Controls.h"
#include "UILibrary/items/Later.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QtTest/qtest_gui.h>

Scene::Scene()
{
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    QObject::connect(view.engine(), &QQmlEngine::warnings, [](const QList<QQmlError>& warnings) {
        for (const QQmlError& warning : warnings)
            ADD_FAILURE() << warning.toString().toStdString();
    });
}

void Scene::Load(const QUrl& layout)
{
    view.setSource(layout);
    // The scene is the whole layout, as a window has it once it has appeared.
    if (view.rootObject())
        Later::MakeAll(view.rootObject());
    Open();
}

void Scene::LoadMarkup(const QByteArray& markup, const QUrl& file)
{
    auto* component = new QQmlComponent(view.engine(), &view);
    component->setData("import QtQuick\nimport UILibrary\n" + markup, file);
    view.setContent({}, component, component->create());
    Open();
}

void Scene::Open()
{
    if (!view.rootObject())
        throw std::runtime_error("The QML did not load.");
    view.show();
    view.requestActivate();
    // A timeout records a failure and leaves this method without throwing, so the caller runs on.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view, 60'000));
}

QList<QQuickItem*> Scene::FindAll(const QString& name, QQuickItem* within)
{
    // An item comes before its descendants, and Find takes the first of this order. `within`
    // itself is not tested.
    QList<QQuickItem*> found;
    for (QQuickItem* child : (within ? within : view.contentItem())->childItems())
    {
        if (child->objectName() == name)
            found.append(child);
        found += FindAll(name, child);
    }
    return found;
}

QQuickItem* Scene::Find(const QString& name, QQuickItem* within)
{
    const QList<QQuickItem*> found = FindAll(name, within);
    if (found.isEmpty())
        throw std::runtime_error("No item is named " + name.toStdString());
    return found.first();
}

void Scene::Show(const QStringList& names)
{
    for (const QString& name : names)
        Ui::SetShown(Find(name), true);
    Draw();
}

QRectF Scene::Bounds(const QQuickItem* item)
{
    return item->mapRectToScene(item->boundingRect());
}

void Scene::Hover(const QQuickItem* item)
{
    QTest::mouseMove(&view, Bounds(item).center().toPoint());
}

void Scene::Click(const QQuickItem* item, Qt::MouseButton button)
{
    Hover(item);
    QTest::mouseClick(&view, button, {}, Bounds(item).center().toPoint());
}

void Scene::Wheel(const QQuickItem* item, int notchesDown)
{
    const QPointF position = Bounds(item).center();
    // A notch is 120 units and scrolling down is negative, so 3 notches down give -360.
    QWheelEvent event(position, view.mapToGlobal(position), {}, {0, -120 * notchesDown}, {}, {}, Qt::NoScrollPhase,
                      false);
    QCoreApplication::sendEvent(&view, &event);
    Draw();
}
