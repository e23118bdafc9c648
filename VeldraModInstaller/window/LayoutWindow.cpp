#include "VeldraModInstaller/window/LayoutWindow.h"

#include "ModInstallerDataCore/platform/Error.h"
#include "ModInstallerDataCore/platform/WindowSystem.h"
#include "UILibrary/Library.h"
#include "UILibrary/RendererChoice.h"
#include "UILibrary/items/Later.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlError>
#include <QScreen>
#include <QTimer>

namespace
{
QQuickItem* FindItem(QQuickItem* item, const QString& name)
{
    if (item->objectName() == name)
        return item;
    for (QQuickItem* child : item->childItems())
    {
        if (QQuickItem* found = FindItem(child, name))
            return found;
    }
    return nullptr;
}

/// The layout that loads ahead of its window, on an engine of its own, and the component that started the loading.
struct LoadingAhead
{
    QUrl layout;
    QPointer<QQmlEngine> engine;
    QPointer<QQmlComponent> component;
} loadingAhead;

/// The engine that is loading the layout ahead, if there is one; otherwise a new one.
QQmlEngine* EngineFor(const QUrl& layout)
{
    Ui::Initialize();
    // The window that the view makes reads the renderer.
    Ui::ChooseRenderer();
    if (!loadingAhead.engine || loadingAhead.layout != layout)
        return new QQmlEngine;
    return std::exchange(loadingAhead.engine, nullptr);
}

Qt::CursorShape ResizeCursor(Qt::Edges edges)
{
    if (edges == (Qt::TopEdge | Qt::LeftEdge) || edges == (Qt::BottomEdge | Qt::RightEdge))
        return Qt::SizeFDiagCursor;
    if (edges == (Qt::TopEdge | Qt::RightEdge) || edges == (Qt::BottomEdge | Qt::LeftEdge))
        return Qt::SizeBDiagCursor;
    return Qt::SizeVerCursor;
}
} // namespace

LayoutWindow::LayoutWindow(const QUrl& layout) : QQuickView(EngineFor(layout), nullptr)
{
    // As the engine that the view makes for itself would be.
    engine()->setParent(this);
    setFlag(Qt::FramelessWindowHint);
    setColor(Qt::black);
    setResizeMode(SizeRootObjectToView);
    setSource(layout);
    // It kept the loading's result until the window had it.
    if (loadingAhead.component && loadingAhead.component->engine() == engine())
        delete loadingAhead.component;
    if (!rootObject())
        throw ::Error(QString("Cannot load %1: %2").arg(layout.toString(), errors().value(0).toString()));

    QQuickItem* dragArea = OptionalSlot("windowDragArea");
    On(dragArea, "dragStarted", [this] { startSystemMove(); });
    On(dragArea, "doubleClicked", [this] { ToggleMaximised(); });

    // A window that the desktop destroys from outside gets no close request, and would leave the process running
    // without it. Qt has let go of the id of a window that it destroyed itself.
    Platform::OnWindowDestroyed(this, [this](quintptr window) {
        if (handle() && winId() == window)
            DestroyedFromOutside();
    });
}

void LayoutWindow::LoadAhead(const QUrl& layout)
{
    Ui::PrepareEngines();
    delete loadingAhead.engine;
    // The application owns it until a window takes it.
    auto* engine = new QQmlEngine(QCoreApplication::instance());
    loadingAhead = {.layout = layout,
                    .engine = engine,
                    .component = new QQmlComponent(engine, layout, QQmlComponent::Asynchronous, engine)};
}

QQuickItem* LayoutWindow::Slot(const QString& name) const
{
    if (QQuickItem* control = OptionalSlot(name))
        return control;
    throw ::Error(QString("%1 has no control \"%2\".").arg(source().toString(), name));
}

QQuickItem* LayoutWindow::OptionalSlot(const QString& name) const
{
    if (QQuickItem* control = MadeSlot(name))
        return control;
    if (!laterPartsWait)
        return nullptr;
    MakeLaterParts();
    return MadeSlot(name);
}

QQuickItem* LayoutWindow::MadeSlot(const QString& name) const
{
    QPointer<QQuickItem>& slot = slots[name];
    if (!slot)
        slot = FindItem(rootObject(), name);
    return slot;
}

void LayoutWindow::MakeLaterParts() const
{
    if (std::exchange(laterPartsWait, false))
        Later::MakeAll(rootObject());
}

QQuickItem* LayoutWindow::ItemUnderPointer(QQuickItem* list, const QString& name) const
{
    if (!list || !pointer || !list->contains(list->mapFromScene(*pointer)))
        return nullptr;
    const std::function<QQuickItem*(QQuickItem*)> find = [&](QQuickItem* item) -> QQuickItem* {
        for (QQuickItem* child : item->childItems())
        {
            if (!child->isVisible() || (child->clip() && !child->contains(child->mapFromScene(*pointer))))
                continue;
            if (child->objectName() == name && child->contains(child->mapFromScene(*pointer)))
                return child;
            if (QQuickItem* found = find(child))
                return found;
        }
        return nullptr;
    };
    return find(list);
}

bool LayoutWindow::IsTyping() const
{
    const QQuickItem* item = activeFocusItem();
    return item && item->inherits("QQuickTextInput") && item->parentItem()->objectName() != u"numberCell";
}

void LayoutWindow::ClearKeyboardFocus()
{
    rootObject()->forceActiveFocus();
}

void LayoutWindow::BringToFront()
{
    showNormal();
    raise();
    requestActivate();
}

void LayoutWindow::CentreOnScreen(QSize size)
{
    QRect place({}, size);
    place.moveCenter(screen()->availableGeometry().center());
    setGeometry(place);
}

void LayoutWindow::AfterNextFrame(std::function<void()> then)
{
    // A window that the desktop does not expose, such as one on another workspace, draws nothing until it is seen.
    constexpr auto AtTheLatest = std::chrono::milliseconds(250);
    const auto once = std::make_shared<std::function<void()>>(std::move(then));
    const auto run = [once] {
        if (*once)
            std::exchange(*once, {})();
    };
    // Queued, as a render thread of its own reports the frame from there.
    connect(this, &QQuickWindow::frameSwapped, this, run,
            static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
    QTimer::singleShot(AtTheLatest, this, run);
}

void LayoutWindow::ToggleMaximised()
{
    if (minimumSize() == maximumSize())
        return;
    if (windowStates() == Qt::WindowNoState)
        showMaximized();
    else if (windowStates() == Qt::WindowMaximized)
        showNormal();
}

Qt::Edges LayoutWindow::ResizeEdgesAt(QPointF position) const
{
    constexpr int Grip = 5;
    constexpr int CornerGrip = 20;
    // The width follows the height, so the sides take part only at the corners.
    const bool atTop = position.y() < Grip;
    if ((!atTop && position.y() < height() - Grip) || windowStates() || minimumSize() == maximumSize())
        return {};
    Qt::Edges edges = atTop ? Qt::TopEdge : Qt::BottomEdge;
    edges.setFlag(Qt::LeftEdge, position.x() < CornerGrip);
    edges.setFlag(Qt::RightEdge, position.x() >= width() - CornerGrip);
    return edges;
}

bool LayoutWindow::event(QEvent* event)
{
    if (event->type() == QEvent::Leave)
        pointer.reset();
    return QQuickView::event(event);
}

void LayoutWindow::mousePressEvent(QMouseEvent* event)
{
    pointer = event->position();
    const Qt::Edges edges = ResizeEdgesAt(event->position());
    if (event->button() != Qt::LeftButton || !edges || !startSystemResize(edges))
        QQuickView::mousePressEvent(event);
}

void LayoutWindow::mouseMoveEvent(QMouseEvent* event)
{
    pointer = event->position();
    const Qt::Edges edges = event->buttons() ? Qt::Edges() : ResizeEdgesAt(event->position());
    if (!edges && std::exchange(showsResizeCursor, false))
        unsetCursor();
    QQuickView::mouseMoveEvent(event);
    if (edges)
    {
        showsResizeCursor = true;
        setCursor(ResizeCursor(edges));
    }
}
