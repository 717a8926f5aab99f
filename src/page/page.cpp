/*
 * Builds the page as a list of elements in call order, each carrying the index of the clip in
 * force when it was added. Only page_text sets text, anchor and size; the other shapes get neutral
 * values.
 */
#include "page/page.h"

namespace {

void add(Page& page, PageShape shape, std::vector<Paper> points, const std::string& classes, const std::string& fill) {
    page.elements.push_back(PageElement{shape, std::move(points), classes, fill, "", PageAnchor::START, 0.0, page.current_clip});
}

}  // namespace

void page_line(Page& page, Paper a, Paper b, const std::string& classes) { add(page, PageShape::LINE, {a, b}, classes, ""); }

void page_rect(Page& page, const Rect& rect, const std::string& classes, const std::string& fill) {
    add(page, PageShape::RECT, {{rect.x, rect.y}, {rect.x + rect.width, rect.y + rect.height}}, classes, fill);
}

void page_polygon(Page& page, const std::vector<Paper>& corners, const std::string& classes, const std::string& fill) {
    add(page, PageShape::POLYGON, corners, classes, fill);
}

void page_text(Page& page, Paper at, const std::string& classes, const std::string& utf8, PageAnchor anchor,
               double font_size) {
    page.elements.push_back(PageElement{PageShape::TEXT, {at}, classes, "", utf8, anchor, font_size, page.current_clip});
}

int text_characters(const std::string& utf8) {
    int characters = 0;
    // The letter ä is the two bytes C3 and A4; A4 has the continuation pattern, so the letter
    // counts once.
    for (char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;
    return characters;
}

void page_begin_clip(Page& page, const Rect& rect) {
    page.clips.push_back(rect);
    page.current_clip = static_cast<int>(page.clips.size()) - 1;
}

// Clips do not nest: this returns to no clip, not to an earlier one, and the rectangle stays
// because elements refer to it by index.
void page_end_clip(Page& page) { page.current_clip = -1; }
