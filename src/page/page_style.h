// The look of the page in one place, its line and fill styles and its
// types: the style sheet the document carries and the names of its classes. Sizes are millimetres (the document's user
// unit), colours those of a plain technical drawing with red for faults.
#pragma once

#include <string>

inline constexpr char CLASS_OUTLINE[] = "outline";    // a plane's outline in the orthographic views
inline constexpr char CLASS_SHADED[] = "shaded";      // a plane of the axonometry, its grey given with it, edged in it: pieces side by side show no seam
inline constexpr char CLASS_SHADED_SIDE[] = "side";   // the sides of a plane of the axonometry, after "shaded": thin, dark grey
inline constexpr char CLASS_HATCHED[] = "hatched";    // a plane to reverse
inline constexpr char CLASS_BENT[] = "bent";          // a plane that is not flat: dashed
inline constexpr char CLASS_MARKED[] = "marked";      // under an elevation's edges, a plane not flat: light red, wider than the edges
inline constexpr char CLASS_HIDDEN[] = "hidden";      // an edge an elevation cannot see: thin, grey, dashed
inline constexpr char CLASS_OPEN[] = "open";          // an open edge: red and heavy
inline constexpr char CLASS_CROWDED[] = "crowded";    // an edge of more than two planes: violet, heavy, dashed
inline constexpr char CLASS_EAVES[] = "eaves";      // Traufe in the plan: heavy
inline constexpr char CLASS_RIDGE[] = "ridge";      // First: heavy, dash-dot
inline constexpr char CLASS_MONO_RIDGE[] = "monoridge"; // Pultfirst: heavy, dash-dot-dot
inline constexpr char CLASS_HIP[] = "hip";          // Grat: blue
inline constexpr char CLASS_VALLEY[] = "valley";    // Kehle: orange
inline constexpr char CLASS_VERGE[] = "verge";      // Ortgang: green, medium
inline constexpr char CLASS_FOLD[] = "fold";        // Knick: thin, dashed
inline constexpr char CLASS_ABUTMENT[] = "abutment"; // Anschluss: medium grey, long dashes
inline constexpr char CLASS_DIMENSION[] = "dimension"; // dimension and extension lines: thin
inline constexpr char CLASS_TICK[] = "tick";        // the oblique tick at the end of a dimension line
inline constexpr char CLASS_GROUND[] = "ground";    // the ground line of an elevation: heavy
inline constexpr char CLASS_LEVEL[] = "level";      // the open triangle of a level mark
inline constexpr char CLASS_MEASURE[] = "measure";  // a dimension's figure and a level's height
inline constexpr char CLASS_FRAME[] = "frame";        // frames of the views and blocks
inline constexpr char CLASS_BAR[] = "bar";            // the black half of a scale bar
inline constexpr char CLASS_AXIS[] = "axis";          // the axis arrows at the origin
inline constexpr char CLASS_NORTH[] = "north";        // the north arrow of the plan: black, filled
inline constexpr char CLASS_LABEL[] = "label";        // point numbers in the plan
inline constexpr char CLASS_NUMBER[] = "number";      // plane numbers in the axonometry
inline constexpr char CLASS_PLANE_NUMBER[] = "planeno"; // a roof plane's number in the plan
inline constexpr char CLASS_FIGURE[] = "figure";      // a roof plane's pitch and area in the plan
inline constexpr char CLASS_CAPTION[] = "caption";    // captions, scales, title block lines
inline constexpr char CLASS_TITLE[] = "title";        // "Dachvolumen-Berechnung"
inline constexpr char CLASS_FIELD[] = "field";        // a field's box in the title block: a thin line
inline constexpr char CLASS_FIELD_LABEL[] = "fieldlabel"; // a field's small label above its value
inline constexpr char CLASS_TABLE[] = "table";        // the tables, in a monospaced type
inline constexpr char CLASS_HEADING[] = "heading";    // a table's title
inline constexpr char CLASS_COLUMNS[] = "columns";    // a table's column heads
inline constexpr char CLASS_CHECK[] = "check";        // the title of the findings
inline constexpr char CLASS_SOUND[] = "sound";        // "Keine Beanstandung"
inline constexpr char CLASS_FINDING[] = "finding";    // one finding

// Type is measured by the height of its capitals, as drafting rules measure
// it: no capital under MIN_CAP_HEIGHT millimetres. The heights of the
// capitals by type size are those of the fonts' metrics (CapHeight): 0.718
// for Helvetica and Helvetica-Bold, 0.562 for Courier and Courier-Bold, the
// PDF's types; DejaVu Sans and DejaVu Sans Mono, which SVG viewers on Linux
// set, have 0.729, so the PDF's types decide.
inline constexpr double MIN_CAP_HEIGHT = 1.8;
inline constexpr double SANS_CAP_HEIGHT = 0.718;
inline constexpr double MONO_CAP_HEIGHT = 0.562;
inline constexpr double SVG_CAP_HEIGHT = 0.729;
// The smallest type sizes that keep to it, in the sans-serif type and in
// the monospaced type of the tables.
inline constexpr double SMALLEST_SANS_SIZE = 2.55;
inline constexpr double SMALLEST_MONO_SIZE = 3.25;
static_assert(SMALLEST_SANS_SIZE * SANS_CAP_HEIGHT >= MIN_CAP_HEIGHT, "the smallest sans-serif capitals keep to the rule");
static_assert(SMALLEST_MONO_SIZE * MONO_CAP_HEIGHT >= MIN_CAP_HEIGHT, "the smallest monospaced capitals keep to the rule");

inline constexpr char HATCH_PATTERN_ID[] = "hatch";  // as the rule of .hatched names it
inline constexpr char HATCH_COLOUR[] = "#c00000";
// The hatching both writers draw: lines rising to the right at 45 degrees,
// HATCH_SPACING apart (measured across them), HATCH_WIDTH wide, on the
// lines x + y = sqrt(2) * HATCH_SPACING * (k + 1/2) of the page, so that
// they lie alike whatever plane they fill.
inline constexpr double HATCH_SPACING = 1.4;
inline constexpr double HATCH_WIDTH = 0.3;

// The rules of the classes for the SVG; the print rule for the page is
// written with the page's measures beside them. The PDF writer's table of
// looks (pdf_page.cpp) draws each class alike: change both together.
inline constexpr char SHEET_STYLES[] =
    ".outline{fill:none;stroke:#000;stroke-width:.18;stroke-linejoin:round}\n"
    ".shaded{stroke:currentColor;stroke-width:.12;stroke-linejoin:round}\n"
    ".side{stroke:#333;stroke-width:.12}\n"
    ".hatched{fill:url(#hatch)}\n"
    ".bent{stroke-dasharray:1.2 .8}\n"
    ".marked{fill:none;stroke:#f08080;stroke-width:.6;stroke-linejoin:round}\n"
    ".hidden{stroke:#666;stroke-width:.13;stroke-dasharray:.8 .6}\n"
    ".open{stroke:#d00000;stroke-width:.7;stroke-linecap:round}\n"
    ".crowded{stroke:#8000c0;stroke-width:.7;stroke-dasharray:2 1}\n"
    ".eaves{stroke:#000;stroke-width:.5}\n"
    ".ridge{stroke:#000;stroke-width:.5;stroke-dasharray:4 .8 .6 .8}\n"
    ".monoridge{stroke:#000;stroke-width:.5;stroke-dasharray:4 .8 .6 .8 .6 .8}\n"
    ".hip{stroke:#0057b8;stroke-width:.35}\n"
    ".valley{stroke:#e07000;stroke-width:.35}\n"
    ".verge{stroke:#2e8b57;stroke-width:.35}\n"
    ".fold{stroke:#000;stroke-width:.25;stroke-dasharray:2 .8}\n"
    ".abutment{stroke:#666;stroke-width:.35;stroke-dasharray:3 .6}\n"
    ".dimension{stroke:#000;stroke-width:.13}\n"
    ".tick{stroke:#000;stroke-width:.35}\n"
    ".ground{stroke:#000;stroke-width:.5}\n"
    ".level{fill:none;stroke:#000;stroke-width:.18;stroke-linejoin:round}\n"
    ".measure{font-size:2.55px}\n"
    ".frame{fill:none;stroke:#000;stroke-width:.3}\n"
    ".bar{fill:#000;stroke:none}\n"
    ".axis{stroke:#0050a0;stroke-width:.3}\n"
    ".north{fill:#000;stroke:#000;stroke-width:.25}\n"
    ".label{font-size:2.55px;fill:#0050a0}\n"
    ".number{font-size:2.55px;font-weight:bold;text-anchor:middle}\n"
    ".planeno{font-size:2.8px;font-weight:bold}\n"
    ".figure{font-size:2.55px;fill:#404040}\n"
    ".caption{font-size:2.6px}\n"
    ".title{font-size:5px;font-weight:bold}\n"
    ".field{fill:none;stroke:#000;stroke-width:.18}\n"
    ".fieldlabel{font-size:2.55px;fill:#444}\n"
    ".table{font-family:monospace}\n"
    ".heading{font-weight:bold}\n"
    ".columns{fill:#444}\n"
    ".check{font-size:2.8px;font-weight:bold}\n"
    ".sound{font-size:2.55px;fill:#006000}\n"
    ".finding{font-size:2.55px;fill:#b00000}\n";

// One to three class names, separated by blanks, as an element of the page
// names them.
inline std::string class_names(const char* first, const char* second = nullptr, const char* third = nullptr) {
    std::string names = first;
    for (const char* more : {second, third})
        if (more != nullptr) names = names + ' ' + more;
    return names;
}

// The attribute class="..." of one to three classes, as the SVG has it.
inline std::string class_attribute(const char* first, const char* second = nullptr, const char* third = nullptr) {
    return "class=\"" + class_names(first, second, third) + '"';
}
