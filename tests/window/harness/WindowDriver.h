#pragma once

#include "tests/support/Printers.h"
#include "tests/support/Waiting.h"

#include <QRectF>
#include <QStringList>

#include <chrono>

class LayoutWindow;
class QQuickItem;

/// Works a real window with mouse and keys. While it lives, any warning of Qt or QML fails the test.
/// What cannot be done throws, which ends the test.
class WindowDriver
{
public:
    WindowDriver();
    virtual ~WindowDriver();

    void Drive(LayoutWindow& window) { driven = &window; }

    QQuickItem* Item(const QString& name) const;
    /// The visible items of this name inside `parent`, from top to bottom.
    static QList<QQuickItem*> ItemsIn(const QQuickItem* parent, const QString& name);
    QString TextOf(const QString& name) const;
    /// Shown, and its parents too.
    bool IsVisible(const QString& name) const;
    /// In the window's pixels, which are the layout's units at its first size.
    QRectF Bounds(const QString& name) const;

    /// The captions of all of a list's entries.
    QStringList Captions(const QString& list) const;
    /// Waits for the entry with this caption, scrolls to it and returns its row.
    QQuickItem* Row(const QString& list, const QString& caption) const;

    /// These wait until the control is visible, enabled and at rest, and aim at its middle.
    void Hover(QQuickItem* control) const;
    void Hover(const QString& name) const { Hover(Item(name)); }
    void Click(QQuickItem* control) const;
    void Click(const QString& name) const { Click(Item(name)); }
    void DoubleClick(QQuickItem* control) const;

    /// At once, without a turn of the event loop.
    void ClickAt(QPointF position) const;

    /// Waits for the file dialog, and chooses this path in it; an empty one cancels.
    static void Pick(const QString& path);

    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const;
    void Type(const QString& text) const;

    /// Asks for a frame and waits until it has been drawn; returns how long the window itself held that up
    /// (`FrameGaps`). A window whose thread is held up by work draws nothing until the work is done.
    std::chrono::milliseconds AwaitNextFrame() const;

    /// Saves a picture of the window as $KORVATH_SCREENSHOTS/<name>.png, once its animations have had a second.
    /// Does nothing without that variable.
    void Screenshot(const QString& name) const;

protected:
    /// `WaitUntil` that throws, naming what did not happen.
    static void Await(const QString& what, const std::function<bool()>& condition);

private:
    QPoint Aim(QQuickItem* control) const;

    LayoutWindow* driven = nullptr;
    QtMessageHandler previousHandler;
};
