#pragma once

#include "UILibrary/items/Measurable.h"

#include <QColor>
#include <QQuickItem>

/// The placement rule of all layouts. Children overlap, each placed by the margin and the two alignments of its Place;
/// a stretched child with a fixed size is centred in what its margins leave.
class Panel : public QQuickItem, public Measurable
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor background MEMBER background NOTIFY backgroundChanged)
    /// The number of equal columns; a child chooses one with Place.column.
    Q_PROPERTY(int columns MEMBER columns NOTIFY arrangementChanged)
    /// Lines the children up instead, each taking the room that it asks for.
    Q_PROPERTY(Stacking stack MEMBER stack NOTIFY arrangementChanged)

public:
    enum Stacking
    {
        Overlap,
        Horizontal,
        Vertical
    };
    Q_ENUM(Stacking)

    explicit Panel(QQuickItem* parent = nullptr);
    ~Panel() override;

    QSizeF Measure(QSizeF room) const override;

    /// Lays out again the panels around `item`, which now asks for another size although its implicit size may be the
    /// same: a picture that is to fill its room, a panel that lines its children up.
    static void Remeasured(const QQuickItem* item);

Q_SIGNALS:
    void backgroundChanged();
    void arrangementChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& geometry, const QRectF& previous) override;
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override;

private:
    QSizeF RoomPerChild(QSizeF room) const;
    void Arrange();
    void ArrangeOnce();

    QColor background = Qt::transparent;
    int columns = 1;
    Stacking stack = Overlap;
    bool arranging = false;
    bool outdated = false;
};
