#include "page/svg_page.h"

#include "page/page_style.h"
#include "page/svg_text.h"

namespace {

void write_head(std::string& out, const Page& page, const std::string& title) {
    const std::string width = fixed_text(page.width, 0), height = fixed_text(page.height, 0);
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + width + "mm\" height=\"" + height +
           "mm\" viewBox=\"0 0 " + width + " " + height + "\" font-family=\"sans-serif\" xml:space=\"preserve\">\n";
    out += "<title>" + xml_text(title) + "</title>\n";
    out += "<style>\n";
    // The paper itself, without margins: the drawing frame keeps its own.
    out += "@page{size:" + width + "mm " + height + "mm;margin:0}\n";
    out += SHEET_STYLES;
    out += "</style>\n";
}

void write_definitions(std::string& out, const Page& page) {
    out += "<defs>\n";
    // An upright line in the middle of its tile (not on the tile's edge,
    // which would cut it to half its width), the tiles turned by 45 degrees
    // about the page's corner.
    const std::string spacing = fixed_text(HATCH_SPACING, 2), middle = fixed_text(HATCH_SPACING / 2, 2);
    out += std::string("<pattern id=\"") + HATCH_PATTERN_ID + "\" patternUnits=\"userSpaceOnUse\" width=\"" + spacing +
           "\" height=\"" + spacing + "\" patternTransform=\"rotate(45)\"><line x1=\"" + middle + "\" y1=\"0\" x2=\"" +
           middle + "\" y2=\"" + spacing + "\" stroke=\"" + HATCH_COLOUR + "\" stroke-width=\"" +
           fixed_text(HATCH_WIDTH, 2) + "\"/></pattern>\n";
    for (std::size_t c = 0; c < page.clips.size(); ++c) {
        out += "<clipPath id=\"clip" + std::to_string(c) + "\">";
        svg_rect(out, page.clips[c], "");
        out += "</clipPath>\n";
    }
    out += "</defs>\n";
}

// The element's own attributes, its classes last, so that a text's class
// stands right before its content. Its own type size and fill are an inline
// style: a rule of the style sheet outweighs a presentation attribute, so
// that .caption's size would win over the smaller size a long entry of the
// title block is set in (the PDF takes the element's own).
std::string attributes_of(const PageElement& element) {
    std::string attributes, style;
    if (element.font_size > 0.0) style += "font-size:" + fixed_text(element.font_size, 2) + "px;";
    // The fill is also the current colour, which a class may stroke in.
    if (!element.fill.empty()) style += "fill:" + element.fill + ";color:" + element.fill + ";";
    if (!style.empty()) {
        style.pop_back();
        attributes += "style=\"" + style + "\" ";
    }
    if (element.anchor == PageAnchor::MIDDLE) attributes += "text-anchor=\"middle\" ";
    if (element.anchor == PageAnchor::END) attributes += "text-anchor=\"end\" ";
    if (!element.classes.empty()) attributes += "class=\"" + element.classes + "\"";
    while (!attributes.empty() && attributes.back() == ' ') attributes.pop_back();
    return attributes;
}

void write_element(std::string& out, const PageElement& element) {
    const std::string attributes = attributes_of(element);
    const std::vector<Paper>& p = element.points;
    switch (element.shape) {
        case PageShape::LINE: svg_line(out, p[0], p[1], attributes.c_str()); break;
        case PageShape::RECT:
            // The two points are opposite corners, the smaller x and y first: (10,20) and (30,25)
            // give a width of 20 and a height of 5.
            svg_rect(out, {p[0].x, p[0].y, p[1].x - p[0].x, p[1].y - p[0].y}, attributes.c_str());
            break;
        case PageShape::POLYGON: svg_polygon(out, p, attributes.c_str()); break;
        case PageShape::TEXT: svg_text(out, p[0], attributes.c_str(), element.text); break;
    }
}

}  // namespace

std::string svg_document(const Page& page, const std::string& title) {
    std::string out;
    write_head(out, page, title);
    write_definitions(out, page);
    // The clip of the group now open; a negative value means none is open. Clips -1, 0, 0, 1 give
    // a bare element, one group of two and one group of one.
    int clip = -1;
    for (const PageElement& element : page.elements) {
        if (element.clip != clip) {
            // Closed before the next one opens: nested groups would cut the element by both clips.
            if (clip >= 0) out += "</g>\n";
            clip = element.clip;
            if (clip >= 0) out += "<g clip-path=\"url(#clip" + std::to_string(clip) + ")\">\n";
        }
        write_element(out, element);
    }
    if (clip >= 0) out += "</g>\n";
    out += "</svg>\n";
    return out;
}
