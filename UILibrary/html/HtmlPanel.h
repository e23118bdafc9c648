#pragma once

#include <QColor>
#include <QQuickItem>

#include <functional>
#include <memory>
#include <optional>

class HtmlPage;

struct HtmlLink
{
    QString Address;
    /// The link has the attribute isHeader="1": it stands for a picture to be shown at full size.
    bool IsHeader = false;

    bool operator==(const HtmlLink&) const = default;
};

/// Where pictures may come from, and what is written in the place of one that is not there.
struct HtmlPictureRules
{
    /// No file outside this folder is ever opened.
    QString Folder;
    std::function<QString()> LoadingText;
    std::function<QString(const QString& fileName)> FailureText;
};

/// Shows a page of HTML, painted at the resolution of the screen however the window is scaled.
/// It scrolls like a Flickable, through `contentY` and `contentHeight`; an edition adds a scroll bar of its own look.
class HtmlPanel : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY textChanged)
    Q_PROPERTY(QColor background MEMBER background NOTIFY backgroundChanged)
    /// The strip at the right that stays free while the page is higher than the panel.
    Q_PROPERTY(qreal scrollBarWidth MEMBER scrollBarWidth NOTIFY scrollBarWidthChanged)
    Q_PROPERTY(qreal contentHeight READ ContentHeight NOTIFY contentHeightChanged)
    Q_PROPERTY(qreal contentY READ ContentY WRITE SetContentY NOTIFY contentYChanged)

public:
    explicit HtmlPanel(QQuickItem* parent = nullptr);
    ~HtmlPanel() override;

    QString Text() const { return text; }
    /// A new page is shown from its top; an empty text shows none.
    void SetText(const QString& html);

    /// Holds from the next page on.
    void SetPictureRules(HtmlPictureRules rules) { pictureRules = std::move(rules); }
    bool IsLoadingPictures() const;

    qreal ContentHeight() const { return contentHeight; }
    qreal ContentY() const { return contentY; }
    void SetContentY(qreal y);

    std::optional<HtmlLink> LinkAt(QPointF position) const;
    /// The handler returns whether it has dealt with the clicked link. Any other link scrolls to its "#name", or is
    /// offered through `openRequested`.
    void SetLinkHandler(std::function<bool(const HtmlLink&)> handler) { linkHandler = std::move(handler); }

Q_SIGNALS:
    /// Only ever an http, https or mailto address.
    void openRequested(const QString& address);

    void textChanged();
    void backgroundChanged();
    void scrollBarWidthChanged();
    void contentHeightChanged();
    void contentYChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void hoverMoveEvent(QHoverEvent* event) override;
    void hoverEnterEvent(QHoverEvent* event) override { hoverMoveEvent(event); }
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void LayOut();
    void Follow(const HtmlLink& link);
    void ShowCursorFor(QPointF position);
    void WatchScale(QQuickWindow* window);
    /// The whole pixels of the screen that the panel covers.
    QRect PixelRect() const;

    QString text;
    QColor background = Qt::transparent;
    qreal scrollBarWidth = 18;
    qreal contentHeight = 0;
    qreal contentY = 0;
    HtmlPictureRules pictureRules;
    std::function<bool(const HtmlLink&)> linkHandler;
    std::unique_ptr<HtmlPage> page;
    std::optional<HtmlLink> pressedLink;
    QRect paintedRect;
    QMetaObject::Connection scaleWatch;
};
