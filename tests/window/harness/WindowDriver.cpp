/*
 * Finds items of a driven window by name, waits until they can be used and sends them mouse and
 * key events. Drive has to name the window before anything else touches it. Clicks and hovers get
 * their point from Aim, which polls until the control has come to rest, while rows of a list are
 * first scrolled into being by Row. Waiting turns the event loop and throws when it is in vain,
 * and a message handler installed for the driver's lifetime turns Qt's warnings into test
 * failures.
 */
#include "tests/window/harness/WindowDriver.h"

#include "ModInstallerDataCore/platform/Error.h"
#include "UILibrary/Controls.h"
#include "VeldraModInstaller/window/LayoutWindow.h"
#include "tests/window/harness/FrameGaps.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace
{
// Records a failure without ending the test, so that several warnings can be reported in one run.
void FailOnWarning(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // The offscreen platform says so of everything that only a window manager can do.
    const bool aboutThePlatform = message.startsWith("This plugin does not support");
    if (type != QtDebugMsg && type != QtInfoMsg && !aboutThePlatform)
        ADD_FAILURE() << "Qt warns: " << message.toStdString();
}

QRectF SceneBounds(const QQuickItem* item)
{
    return item->mapRectToScene(item->boundingRect());
}

template <typename Predicate>
void Collect(const QQuickItem* parent, Predicate matches, QList<QQuickItem*>& found)
{
    // Parents come before their children, and the search also goes on below an item that matches.
    for (QQuickItem* child : parent->childItems())
    {
        if (matches(child))
            found.append(child);
        Collect(child, matches, found);
    }
}

QQuickItem* ListViewOf(QQuickItem* list)
{
    QList<QQuickItem*> views;
    Collect(
        list, [](const QQuickItem* item) { return item->inherits("QQuickListView"); }, views);
    // Null when neither the item nor anything in it is a list view.
    return list->inherits("QQuickListView") ? list : views.value(0);
}
} // namespace

WindowDriver::WindowDriver() : previousHandler(qInstallMessageHandler(FailOnWarning)) {}

WindowDriver::~WindowDriver()
{
    // Puts back whichever handler was there before, so drivers whose lives overlap must end in the
    // reverse order of their making.
    qInstallMessageHandler(previousHandler);
}

void WindowDriver::Await(const QString& what, const std::function<bool()>& condition)
{
    if (!WaitUntil(condition))
        throw Error("Waited in vain for " + what);
}

std::chrono::milliseconds WindowDriver::AwaitNextFrame() const
{
    // The count begins here, so a frame drawn earlier doesn't end the wait, and the time returned
    // runs from this line.
    const FrameGaps gaps(*driven);
    Await("the next frame", [&] { return gaps.Frames() > 0; });
    return std::chrono::milliseconds(gaps.LongestHeld());
}

QQuickItem* WindowDriver::Item(const QString& name) const
{
    return driven->Slot(name);
}

QList<QQuickItem*> WindowDriver::ItemsIn(const QQuickItem* parent, const QString& name)
{
    QList<QQuickItem*> items;
    Collect(
        parent, [&](const QQuickItem* item) { return item->objectName() == name && item->isVisible(); }, items);
    // Items at the same height keep the order of the item tree.
    std::ranges::stable_sort(items, {}, [](const QQuickItem* item) { return SceneBounds(item).top(); });
    return items;
}

QString WindowDriver::TextOf(const QString& name) const
{
    return Ui::Text(Item(name));
}

bool WindowDriver::IsVisible(const QString& name) const
{
    return Item(name)->isVisible();
}

QRectF WindowDriver::Bounds(const QString& name) const
{
    // Drawing a frame lays out whatever has changed.
    driven->grabWindow();
    return SceneBounds(Item(name));
}

QStringList WindowDriver::Captions(const QString& list) const
{
    const auto* model = Item(list)->property("model").value<QAbstractItemModel*>();
    QStringList captions;
    // An item without a model gives an empty list. The role's number is looked up by its name, as
    // models may number their roles differently.
    for (int row = 0; model && row < model->rowCount(); ++row)
        captions.append(model->index(row, 0).data(model->roleNames().key("buttonContent")).toString());
    return captions;
}

QQuickItem* WindowDriver::Row(const QString& list, const QString& caption) const
{
    constexpr int Contain = 4;
    QQuickItem* view = ListViewOf(Item(list));
    QQuickItem* row = nullptr;
    Await(QString("the row \"%1\" in %2").arg(caption, list), [&] {
        // Looked up afresh at each try, because the list may be reloaded while this waits.
        const int index = Captions(list).indexOf(caption);
        if (index < 0)
            return false;
        // A list view creates items only around the part it shows, so the row has to be scrolled
        // to before it can be fetched. If it isn't there yet, the null result leads to another
        // try.
        QMetaObject::invokeMethod(view, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, Contain));
        QMetaObject::invokeMethod(view, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, index));
        return row != nullptr;
    });
    // Falls back to the whole delegate when it has no visible item of that name inside.
    return ItemsIn(row, "listRow").value(0, row);
}

QPoint WindowDriver::Aim(QQuickItem* control) const
{
    QRectF bounds;
    Await(control->objectName() + " to be usable", [&] {
        driven->grabWindow();
        // At rest means the same bounds in two tries running. The first try compares with an empty
        // rectangle and so can't succeed; a control moving from 10 to 14 and then staying at 14
        // passes at the third.
        const QRectF before = std::exchange(bounds, SceneBounds(control));
        return control->isVisible() && control->isEnabled() && !bounds.isEmpty() && bounds == before;
    });
    return bounds.center().toPoint();
}

void WindowDriver::Hover(QQuickItem* control) const
{
    QTest::mouseMove(driven, Aim(control));
}

void WindowDriver::Click(QQuickItem* control) const
{
    const QPoint point = Aim(control);
    // The pointer arrives first, as a real one would, so the control is hovered before it is
    // pressed.
    QTest::mouseMove(driven, point);
    QTest::mouseClick(driven, Qt::LeftButton, {}, point);
}

void WindowDriver::DoubleClick(QQuickItem* control) const
{
    const QPoint point = Aim(control);
    QTest::mouseMove(driven, point);
    QTest::mouseDClick(driven, Qt::LeftButton, {}, point);
}

void WindowDriver::ClickAt(QPointF position) const
{
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
    {
        // Qt reports the buttons still down after the event, so the release carries none.
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QMouseEvent event(type, position, driven->mapToGlobal(position), Qt::LeftButton, held, {});
        QCoreApplication::sendEvent(driven, &event);
    }
}

void WindowDriver::Pick(const QString& path)
{
    QFileDialog* dialog = nullptr;
    Await("the file dialog", [&] {
        dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        return dialog != nullptr;
    });
    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
    name->setText(path);
    // The accept of QFileDialog is protected, while the one of QDialog is public and virtual, so
    // the cast reaches the same function.
    path.isEmpty() ? dialog->reject() : static_cast<QDialog*>(dialog)->accept();
}

void WindowDriver::Press(Qt::Key key, Qt::KeyboardModifiers modifiers) const
{
    QTest::keyClick(driven, key, modifiers);
}

void WindowDriver::Type(const QString& text) const
{
    // Qt's key codes for Latin letters are those of the capitals, while the text sent keeps its
    // case: "a" goes out as Key_A with the text "a".
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, driven, static_cast<Qt::Key>(character.toUpper().unicode()), character, {});
}

void WindowDriver::Screenshot(const QString& name) const
{
    const QDir folder(qEnvironmentVariable("KORVATH_SCREENSHOTS"));
    // An unset variable gives an empty path, which QDir takes for the working folder, so the path
    // alone can't tell that no pictures are wanted.
    if (!qEnvironmentVariableIsSet("KORVATH_SCREENSHOTS") || !folder.mkpath("."))
        return;
    QTest::qWait(1000);
    EXPECT_TRUE(driven->grabWindow().save(folder.filePath(name + ".png")));
}
