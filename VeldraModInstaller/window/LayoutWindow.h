#pragma once

#include "ModInstallerData/controller/async/Async.h"
#include "VeldraModInstaller/window/SignalRelay.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickView>

#include <functional>
#include <optional>

/// A window without a system frame that shows one QML layout, and reaches its controls by their names.
/// The item "windowDragArea" moves it, and its edges resize it unless its size is fixed.
class LayoutWindow : public QQuickView
{
public:
    /// Throws when the layout does not load.
    explicit LayoutWindow(const QUrl& layout);

    /// Starts loading the layout's types on the engine's own thread, so that the window that shows it, made soon
    /// after, finds them loaded or nearly so. That window takes over the engine.
    static void LoadAhead(const QUrl& layout);

    /// The control with this `objectName`. Throws when the layout has none.
    QQuickItem* Slot(const QString& name) const;
    /// Null when the layout has none. Looking for a control that is not there makes the parts that wait for `Later`.
    QQuickItem* OptionalSlot(const QString& name) const;
    /// The control among the parts of the layout that have been made; null when it is not one of them.
    QQuickItem* MadeSlot(const QString& name) const;
    /// Makes the parts of the layout that wait for `Later`, if that has not happened yet.
    void MakeLaterParts() const;
    bool LaterPartsMade() const { return !laterPartsWait; }

    /// Runs `handler` on a signal of the control; a null control is ignored. The handler takes nothing, or the
    /// signal's string or int. A task that it returns is started; the handler must not be a coroutine itself.
    template <typename Handler>
    void On(QQuickItem* control, const char* signalName, Handler handler);

    template <typename Handler>
    void OnClick(QQuickItem* control, Handler handler)
    {
        On(control, "clicked", std::move(handler));
    }

    /// The control named `name` among the children of `list` that lies under the pointer; null for none. Rows that
    /// move under a pointer at rest are told nothing of it, so the list's own hover can be out of date.
    QQuickItem* ItemUnderPointer(QQuickItem* list, const QString& name) const;

    /// Whether a text box takes the keys. A number cell leaves Enter and Escape to the shortcuts.
    bool IsTyping() const;
    void ClearKeyboardFocus();
    void BringToFront();
    /// Gives the window this size, in the middle of its screen's working area.
    void CentreOnScreen(QSize size);
    /// Runs `then` once, when the window has drawn its next frame: call it when showing the window, or after a change
    /// for what needs the change in its place.
    void AfterNextFrame(std::function<void()> then);

protected:
    /// The window system has destroyed the window without asking, as `xdotool windowclose` does: nobody sees it any
    /// more. It closes as if it had been asked to.
    virtual void DestroyedFromOutside() { close(); }

    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    template <typename Handler, typename... Arguments>
    static void RunHandler(const Handler& handler, Arguments... arguments);

    Qt::Edges ResizeEdgesAt(QPointF position) const;
    void ToggleMaximised();

    mutable QHash<QString, QPointer<QQuickItem>> slots;
    /// Until they are made, a control that is not found may be in them; afterwards it is simply missing.
    mutable bool laterPartsWait = true;
    bool showsResizeCursor = false;
    /// Where the pointer was last seen in the window; none once it has left.
    std::optional<QPointF> pointer;
};

template <typename Handler>
void LayoutWindow::On(QQuickItem* control, const char* signalName, Handler handler)
{
    if (!control)
        return;
    SignalRelay::Connect(control, signalName, this, [handler](const QVariant& argument) {
        if constexpr (std::is_invocable_v<Handler>)
            RunHandler(handler);
        else if constexpr (std::is_invocable_v<Handler, QString>)
            RunHandler(handler, argument.toString());
        else
            RunHandler(handler, argument.toInt());
    });
}

template <typename Handler, typename... Arguments>
void LayoutWindow::RunHandler(const Handler& handler, Arguments... arguments)
{
    if constexpr (std::is_void_v<std::invoke_result_t<Handler, Arguments...>>)
        handler(arguments...);
    else
        StartHandler(handler(arguments...));
}
