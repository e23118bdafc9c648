#pragma once

#include <QQuickItem>
#include <QQuickView>

#include <gtest/gtest.h>

/// A window that shows some QML without any controller behind it. Every QML warning fails the test.
class Scene : public testing::Test
{
protected:
    Scene();

    void Load(const QUrl& layout);
    /// `markup` may use QtQuick and UILibrary, and the types beside `file`, such as an edition's style classes when
    /// it names a file in that edition's folder.
    void LoadMarkup(const QByteArray& markup, const QUrl& file = QUrl("qrc:/Test.qml"));

    /// The items of that name, hidden ones and list rows included.
    QList<QQuickItem*> FindAll(const QString& name, QQuickItem* within = nullptr);
    /// Throws when there is none.
    QQuickItem* Find(const QString& name, QQuickItem* within = nullptr);
    void Show(const QStringList& names);
    /// In the window's coordinates.
    static QRectF Bounds(const QQuickItem* item);

    void Hover(const QQuickItem* item);
    void Click(const QQuickItem* item, Qt::MouseButton button = Qt::LeftButton);
    void Wheel(const QQuickItem* item, int notchesDown);
    /// Lays out and draws what has changed.
    QImage Draw() { return view.grabWindow(); }

    QQuickView view;

private:
    void Open();
};
