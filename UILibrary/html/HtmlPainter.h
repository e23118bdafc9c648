#pragma once

#include <litehtml/litehtml.h>

#include <QFont>
#include <QRect>

#include <deque>

class QPainter;

/// The half of litehtml's host that measures and paints text, colours and borders. The device context that litehtml
/// hands through is a QPainter. Nothing is ever fetched: no style sheet, no background picture.
class HtmlPainter : public litehtml::document_container
{
public:
    // litehtml hands the painter and the fonts through as integers, so they can only be cast back.
    // NOLINTBEGIN(performance-no-int-to-ptr)
    static QPainter& PainterOf(litehtml::uint_ptr context) { return *reinterpret_cast<QPainter*>(context); }
    static const QFont& FontOf(litehtml::uint_ptr font) { return *reinterpret_cast<const QFont*>(font); }
    // NOLINTEND(performance-no-int-to-ptr)
    static QRect ToRect(const litehtml::position& box) { return {box.x, box.y, box.width, box.height}; }

    litehtml::uint_ptr create_font(const char* families, int size, int weight, litehtml::font_style style,
                                   unsigned decoration, litehtml::font_metrics* metrics) override;
    int text_width(const char* text, litehtml::uint_ptr font) override;
    void transform_text(std::string& text, litehtml::text_transform transform) override;
    void draw_text(litehtml::uint_ptr context, const char* text, litehtml::uint_ptr font, litehtml::web_color color,
                   const litehtml::position& box) override;
    void draw_list_marker(litehtml::uint_ptr context, const litehtml::list_marker& marker) override;
    void draw_background(litehtml::uint_ptr context, const litehtml::background_paint& background) override;
    void draw_borders(litehtml::uint_ptr context, const litehtml::borders& borders, const litehtml::position& box,
                      bool isRoot) override;

    int pt_to_px(int points) const override { return points * 4 / 3; }
    int get_default_font_size() const override { return 16; }
    const char* get_default_font_name() const override { return "sans-serif"; }

    // What these pages have no use for.
    void delete_font(litehtml::uint_ptr) override {}
    void load_image(const char*, const char*, bool) override {}
    void import_css(std::string&, const std::string&, std::string&) override {}
    void link(const litehtml::document::ptr&, const litehtml::element::ptr&) override {}
    void on_anchor_click(const char*, const litehtml::element::ptr&) override {}
    void set_caption(const char*) override {}
    void set_base_url(const char*) override {}
    void set_cursor(const char*) override {}
    void set_clip(const litehtml::position&, const litehtml::border_radiuses&, bool, bool) override {}
    void del_clip() override {}
    void get_media_features(litehtml::media_features& media) const override { media = {}; }
    void get_language(std::string&, std::string&) const override {}

protected:
    ~HtmlPainter() = default;

private:
    /// litehtml holds their addresses.
    std::deque<QFont> fonts;
};
