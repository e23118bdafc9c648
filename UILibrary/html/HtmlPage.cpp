/*
 * Turns a page's HTML into a litehtml document, lays it out for a width, paints it and finds links
 * and named places in it. The constructor bounds and parses the text, and litehtml calls back for
 * what it needs: create_element puts a PictureElement in place of each img, and get_image_size
 * gives the layout its size. Drawing takes the same way back, from Paint through
 * PictureElement::draw to PaintPicture, which looks up the same entry of `pictures` by its source.
 * LayOut has to run before Paint, LinkAt and TopOf, as they read the positions that it sets.
 */
#include "UILibrary/html/HtmlPage.h"

#include "UILibrary/html/BoundedHtml.h"

#include <litehtml/el_image.h>

#include <QFileInfo>
#include <QPainter>

namespace
{
/// What a browser brings along, for the elements that descriptions are made of.
constexpr char DefaultStyles[] = R"(
    html, body, div, p, ul, ol, hr { display: block }
    head, style, script, title, link, meta { display: none }
    body { line-height: 1.3 }
    p, ul, ol { margin: 0.8em 0 }
    br { display: block }
    hr { margin: 0.5em 0; border-top: 1px solid #808080 }
    b, strong { font-weight: bold }
    i, em { font-style: italic }
    u, a { text-decoration: underline }
    s, strike { text-decoration: line-through }
    small { font-size: 0.8em }
    ul, ol { padding-left: 34px }
    ul { list-style-type: disc }
    ul ul { list-style-type: circle; margin: 0 }
    ol { list-style-type: decimal }
    li { display: list-item }
    table { display: table; border-spacing: 2px }
    table.bdr { margin: 0.5em 0 0.8em }
    tbody { display: table-row-group }
    tr { display: table-row }
    td, th { display: table-cell; vertical-align: middle }
    /* litehtml centres only in a cell that has a width. Several of these share their row equally. */
    td[style^="text-align:center"] { width: 100% }
    img { display: inline-block }
    img[align=left] { float: left; margin-right: 10px }
    img[align=right] { float: right; margin-left: 10px }
    .bbc-quotetitle { font-style: italic; margin-top: 0.5em }
    .bbc-quotecontent { margin: 0.5em 0 0.8em; padding: 8px 14px; border-left: 3px solid #808080;
                        background-color: rgba(128, 128, 128, 0.18) }
    .bbc-quotecontent p:last-child { margin-bottom: 0 }
    /* A box of the whole width means what its margins leave of it. */
    div[style^="width:"] { width: auto !important }
)";

/// The room for the text that stands in for a picture whose size the page does not give.
constexpr QSize StandInSize(305, 76);
constexpr int StandInInset = 3;
// Compared with the shorter side: a failed picture of 300 by 19 stays blank. The loading text has
// no such limit.
constexpr int SmallestBoxForFailure = 20;

litehtml::context& DefaultContext()
{
    // The style sheet is parsed on the first call only. Documents are handed the address of this
    // context, so it has to outlive every page, which a static does and a local object would not.
    static litehtml::context context = [] {
        litehtml::context styled;
        styled.load_master_stylesheet(DefaultStyles);
        return styled;
    }();
    return context;
}

// Searches depth first, an element before its children, so of several elements with the same name
// the first in page order is found. The comparison is exact, case included.
litehtml::element::ptr FindNamed(const litehtml::element::ptr& element, const std::string& name)
{
    if (name == element->get_attr("id", "") || name == element->get_attr("name", ""))
        return element;
    for (size_t i = 0; i < element->get_children_count(); ++i)
    {
        if (auto found = FindNamed(element->get_child(static_cast<int>(i)), name))
            return found;
    }
    return nullptr;
}
} // namespace

class HtmlPage::PictureElement : public litehtml::el_image
{
public:
    PictureElement(const litehtml::document::ptr& owner, HtmlPage& page) : el_image(owner), page(page) {}

    void draw(litehtml::uint_ptr context, int x, int y, const litehtml::position* clip) override
    {
        el_image::draw(context, x, y, clip);
        // m_pos is relative to the parent, whose place on the page comes in as x and y: (10, 20)
        // drawn with x = 5 and y = 300 gives a box at (15, 320).
        const QRect box = ToRect(m_pos).translated(x, y);
        if (box.intersects(ToRect(*clip)))
            page.PaintPicture(PainterOf(context), get_attr("src", ""), box, FontOf(get_font()));
    }

private:
    // The page owns the document and thereby this element. `document` is the page's last member,
    // so it is destroyed first, while what this refers to still stands.
    HtmlPage& page;
};

HtmlPage::HtmlPage(const QString& html, const HtmlPictureRules& rules, std::function<void()> onPictureLoaded)
    : rules(rules), pictures(rules.Folder, std::move(onPictureLoaded))
{
    // Parsing already calls back into this object, so it is done here in the body, when `rules`
    // and `pictures` exist.
    document = litehtml::document::createFromUTF8(BoundedHtml::Of(html).toUtf8().constData(), this, &DefaultContext());
}

int HtmlPage::LayOut(int width)
{
    // Set before rendering, because get_client_rect answers with it while litehtml lays out.
    pageWidth = width;
    document->render(width);
    return document->height();
}

// `visible` is in page coordinates and the page is drawn at (0, 0), so the caller moves the
// painter beforehand: scrolled down by 200, it translates by -200 and passes a rectangle that
// begins at 200. The render hints stay set afterwards.
void HtmlPage::Paint(QPainter& painter, const QRect& visible)
{
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    const litehtml::position clip(visible.x(), visible.y(), visible.width(), visible.height());
    document->draw(reinterpret_cast<litehtml::uint_ptr>(&painter), 0, 0, &clip);
}

std::optional<HtmlLink> HtmlPage::LinkAt(QPoint position) const
{
    const auto [x, y] = position;
    // The innermost element under the point is seldom the link itself: in a link around bold text
    // it is the text, so the search climbs through the parents until one has an address.
    for (auto element = document->root()->get_element_by_point(x, y, x, y); element; element = element->parent())
    {
        // qstrcmp accepts the null that a missing "isheader" gives, and the link then is no
        // header.
        if (const char* address = element->get_attr("href"))
            return HtmlLink{.Address = address, .IsHeader = qstrcmp(element->get_attr("isheader"), "1") == 0};
    }
    return std::nullopt;
}

std::optional<int> HtmlPage::TopOf(const QString& name) const
{
    const auto element = FindNamed(document->root(), name.toStdString());
    if (!element)
        return std::nullopt;
    // An inline element has no place of its own, but its content has.
    const bool byContent = element->get_display() == litehtml::display_inline && element->get_children_count() > 0;
    // An empty inline anchor has no child to ask, so its own placement has to do.
    return (byContent ? element->get_child(0) : element)->get_placement().y;
}

litehtml::element::ptr HtmlPage::create_element(const char* tag, const litehtml::string_map&,
                                                const litehtml::document::ptr& owner)
{
    // Null tells litehtml to make its own element for the tag.
    return qstrcmp(tag, "img") == 0 ? std::make_shared<PictureElement>(owner, *this) : nullptr;
}

void HtmlPage::get_image_size(const char* source, const char*, litehtml::size& size)
{
    // litehtml also asks for the marker picture of a numbered list, which has none.
    if (!*source)
        return;
    const QImage& image = pictures.Request(source).Image;
    // A picture without an image, still loading or failed, measures 305 by 76. Once one of 640 by
    // 480 has arrived, the next layout gets that size instead, and the text around it moves.
    const QSize natural = image.isNull() ? StandInSize : image.size();
    size.width = natural.width();
    size.height = natural.height();
}

void HtmlPage::PaintPicture(QPainter& painter, const QString& source, const QRect& box, const QFont& font)
{
    // Not const, since the reduced copy is kept in the entry for later paints.
    HtmlPictures::Picture& picture = pictures.Request(source);
    const auto write = [&](const QString& text, const QColor& color) {
        painter.setFont(font);
        painter.setPen(color);
        painter.drawText(box.marginsRemoved(QMargins() + StandInInset), Qt::TextWordWrap, text);
    };

    if (!picture.Image.isNull())
    {
        // The painter's own filter skips pixels when it shrinks a picture much.
        const QSize pixels = painter.transform().mapRect(box).size().boundedTo(picture.Image.size());
        // Reduced to the pixels really covered, never enlarged: 800 by 600 in a box of 400 by 300
        // becomes 600 by 450 at a scale of 1.5, but stays 800 by 600 at a scale of 3, where the
        // painter does the rest. The copy is made anew only when this size changes.
        if (picture.Scaled.size() != pixels)
            picture.Scaled = picture.Image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        painter.drawImage(box, picture.Scaled);
    }
    else if (picture.Loading)
    {
        if (rules.LoadingText)
            write(rules.LoadingText(), QColor(255, 127, 0));
    }
    else if (rules.FailureText && std::min(box.width(), box.height()) >= SmallestBoxForFailure)
    {
        // Only the last part of the source is shown: "images/shot.png" gives "shot.png".
        write(rules.FailureText(QFileInfo(source).fileName()), QColor(255, 0, 0));
    }
}
