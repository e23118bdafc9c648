#pragma once

#include "UILibrary/html/HtmlPainter.h"
#include "UILibrary/html/HtmlPanel.h"
#include "UILibrary/html/HtmlPictures.h"

/// One parsed page with its pictures. Coordinates are those of the whole page.
class HtmlPage final : public HtmlPainter
{
public:
    /// After `onPictureLoaded` the page has to be laid out again.
    HtmlPage(const QString& html, const HtmlPictureRules& rules, std::function<void()> onPictureLoaded);

    /// Returns the page's height.
    int LayOut(int width);
    void Paint(QPainter& painter, const QRect& visible);

    bool IsLoadingPictures() const { return pictures.IsLoading(); }
    std::optional<HtmlLink> LinkAt(QPoint position) const;
    /// Where the element with this id or name begins.
    std::optional<int> TopOf(const QString& name) const;

private:
    class PictureElement;

    litehtml::element::ptr create_element(const char* tag, const litehtml::string_map&,
                                          const litehtml::document::ptr& owner) override;
    void get_image_size(const char* source, const char*, litehtml::size& size) override;
    void get_client_rect(litehtml::position& client) const override { client = {0, 0, pageWidth, 0}; }
    void PaintPicture(QPainter& painter, const QString& source, const QRect& box, const QFont& font);

    HtmlPictureRules rules;
    HtmlPictures pictures;
    int pageWidth = 0;
    litehtml::document::ptr document;
};
