#pragma once

#include <QQuickItem>
#include <QUrl>

/// A part of a layout that the window needs only after it has appeared: the file `source`, made when `MakeAll` asks
/// for it, in this item's place among its parent's children, as if it had been written there. Its types load only
/// then, which is most of what it costs. Nothing outside it may refer to what it holds by id.
class Later : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source MEMBER source)

public:
    explicit Later(QQuickItem* parent = nullptr);

    /// Makes every part below `root` that has not been made.
    static void MakeAll(const QQuickItem* root);

private:
    void Make();

    QUrl source;
    bool made = false;
};
