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
    /// `markup` may use QtQuick and UILibrary.
    void LoadMarkup(const QByteArray& markup);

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
