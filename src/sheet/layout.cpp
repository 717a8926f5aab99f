#include "sheet/layout.h"

#include <algorithm>
#include <cmath>

#include "sheet/annotations.h"

// Millimetres beside the drawing for what annotations.cpp writes there: under
// the plan its width's dimension line (3.8 mm down, extension lines 1.5 mm
// beyond), right of it the depth's line (2 mm out) and its figure of up to
// "999.99" in 2.55 mm type (11.6 mm in all); right of each elevation the
// level marks, 0.8 mm out, a triangle of 1.8 mm and a height of up to
// "+99.99" after it (11.5 mm), and under it the ground mark's height; the
// top mark's height stands half a millimetre below the padding's top. The plan keeps as much on its right
// as the elevations, so that it and the front elevation above it, both X
// across at one scale, have frames of one width.
constexpr double SIDE_ROOM = 11.5;
// What a chain adds beside the plan (annotations.h): under it and right of
// it the overall dimension moves out beyond the chain's figures; above it
// and left of it the chain stands with its figures.

ViewRoom annotation_room(SheetView view, const PlanChains& chains) {
    const double left = chains.sides[PLAN_WEST] ? CHAIN_ROOM_LEFT : 0.0;
    const double right = SIDE_ROOM + (chains.sides[PLAN_EAST] ? UPRIGHT_CHAIN_SPACING : 0.0);
    switch (view) {
        case VIEW_PLAN:
            return {left, right, chains.sides[PLAN_NORTH] ? CHAIN_ROOM_ABOVE : 0.0,
                    5.8 + (chains.sides[PLAN_SOUTH] ? ACROSS_CHAIN_SPACING : 0.0)};
        case VIEW_FRONT: return {left, right, 0.5, 0.5};
        case VIEW_SIDE: return {0.0, SIDE_ROOM, 0.5, 0.5};
        default: return {0.0, 0.0, 0.0, 0.0};
    }
}

Rect drawing_rect(const Rect& frame, SheetView view, const PlanChains& chains) {
    const ViewRoom room = annotation_room(view, chains);
    return {frame.x + FRAME_PADDING + room.left, frame.y + FRAME_PADDING + room.top,
            frame.width - 2 * FRAME_PADDING - room.left - room.right,
            frame.height - FRAME_PADDING - CAPTION_HEIGHT - room.top - room.bottom};
}

namespace {

double right_of(const Rect& r) { return r.x + r.width; }
double bottom_of(const Rect& r) { return r.y + r.height; }

// Where a flow stands: the next row of which table.
struct FlowState {
    int block = 0;
    int row = 0;
};

// One column of `lines` lines from `state` on: its slices (without their
// place across) and its width in characters; `state` moves past them. No
// slice when the column cannot hold even the headings and one row.
int fill_column(const std::vector<TableBlockSize>& blocks, FlowState& state, int lines, double line_height,
                std::vector<TableSlice>& slices) {
    int chars = 0, line = 0;
    while (state.block < static_cast<int>(blocks.size())) {
        const int start = line > 0 ? line + TABLE_GAP_LINES : 0;
        if (lines - start < TABLE_HEADING_LINES + 1) break;
        const TableBlockSize& block = blocks[state.block];
        const int take = std::min(block.rows - state.row, lines - start - TABLE_HEADING_LINES);
        slices.push_back({state.block, state.row, take, state.row > 0, 0, 0, 0.0, start * line_height});
        chars = std::max(chars, block.width_chars);
        line = start + TABLE_HEADING_LINES + take;
        state.row += take;
        if (state.row < block.rows) break;
        ++state.block, state.row = 0;
    }
    return chars;
}

// The flow at one type size.
TableFlow flow_at(const std::vector<TableBlockSize>& blocks, double font_size, const std::vector<TableRoom>& rooms) {
    TableFlow flow{font_size, font_size * TABLE_LINE_FACTOR, font_size * MONOSPACE_ADVANCE, 0.0, 1, true, {}};
    const int last_room = static_cast<int>(rooms.size()) - 1;
    const auto room_of = [&](int page) { return rooms[std::min(page, last_room)]; };
    const double gap = TABLE_COLUMN_GAP_CHARS * flow.char_width;
    FlowState state;
    int page = 0, column = 0;
    double x = 0.0;
    while (state.block < static_cast<int>(blocks.size())) {
        FlowState next = state;
        std::vector<TableSlice> slices;
        const TableRoom room = room_of(page);
        const int lines = static_cast<int>(std::floor(room.height / flow.line_height));
        const double width = fill_column(blocks, next, lines, flow.line_height, slices) * flow.char_width;
        // A column that is not the page's first and does not fit beside the
        // others, or one a page before the last room's cannot hold at all,
        // goes to the next page.
        if (slices.empty() || (x + width > room.width && (x > 0.0 || page < last_room))) {
            if (slices.empty() && page >= last_room) {
                flow.fits = false;  // a page too low for the headings and one row
                break;
            }
            ++page, x = 0.0;
            continue;
        }
        if (width > room.width) flow.fits = false;
        for (TableSlice& slice : slices) {
            slice.column = column, slice.page = page, slice.x = x;
            flow.slices.push_back(slice);
        }
        if (page == 0) flow.width = x + width;
        x += width + gap;
        ++column;
        state = next;
    }
    flow.pages = page + 1;
    return flow;
}

}  // namespace

namespace {

// Whether a flow sets any table on the first page.
bool starts_on_first_page(const TableFlow& flow) { return !flow.slices.empty() && flow.slices.front().page == 0; }

}  // namespace

TableFlow flow_tables(const std::vector<TableBlockSize>& blocks, const std::vector<TableRoom>& rooms) {
    const TableFlow smallest = flow_at(blocks, std::end(TABLE_FONT_SIZES)[-1], rooms);
    for (double font_size : TABLE_FONT_SIZES) {
        const TableFlow flow = flow_at(blocks, font_size, rooms);
        if (flow.fits && flow.pages <= smallest.pages &&
            (starts_on_first_page(flow) || !starts_on_first_page(smallest)))
            return flow;
    }
    return smallest;
}

TableFlow flow_tables(const std::vector<TableBlockSize>& blocks, TableRoom first, TableRoom further) {
    return flow_tables(blocks, std::vector<TableRoom>{first, further});
}

// A hundredth of a millimetre more, so that the lines counted back from the
// height (findings_shown) are these lines despite the rounding of the sum.
double findings_height(int lines) { return 2 * BLOCK_PADDING + (lines + 1) * FINDING_LINE + 0.01; }

namespace {

// The lines a findings box of `height` holds under its title.
int lines_in(double height) { return static_cast<int>(std::floor((height - 2 * BLOCK_PADDING) / FINDING_LINE)) - 1; }

}  // namespace

int findings_shown(int finding_count, const Rect& area) {
    const int lines = lines_in(area.height);
    return finding_count <= lines ? finding_count : lines - 1;
}

namespace {

// What a frame keeps around its drawing, read off drawing_rect so that the
// room for annotations is counted as it counts it.
ViewRoom frame_margins(SheetView view, const PlanChains& chains) {
    const Rect probe{0.0, 0.0, 1000.0, 1000.0};
    const Rect inside = drawing_rect(probe, view, chains);
    return {inside.x, probe.width - right_of(inside), inside.y, probe.height - bottom_of(inside)};
}

struct FrameSize {
    double width;
    double height;
};

FrameSize frame_size(const SheetContent& content, SheetView view, double scale) {
    const ViewRoom m = frame_margins(view, content.chains);
    const Extent2& e = content.extents[view];
    const double width = is_empty(e) ? 0.0 : width_of(e) * scale, height = is_empty(e) ? 0.0 : height_of(e) * scale;
    return {std::max(width + m.left + m.right, MIN_FRAME_WIDTH), height + m.top + m.bottom};
}

// The two columns and two rows of frames at one scale: the front over the
// plan (both X across), the side beside the front (both Z up), the
// axonometry beside the plan.
struct ViewGrid {
    double left_width;
    double right_width;
    double upper_height;
    double lower_height;  // the plan's frame
    double width() const { return left_width + FRAME_GAP + right_width; }
    double height() const { return upper_height + FRAME_GAP + std::max(lower_height, MIN_AXONOMETRY_SIZE); }
};

ViewGrid grid_at(const SheetContent& content, int denominator) {
    const double scale = millimetres_per_metre(denominator);
    const FrameSize plan = frame_size(content, VIEW_PLAN, scale), front = frame_size(content, VIEW_FRONT, scale),
                    side = frame_size(content, VIEW_SIDE, scale);
    return {std::max(plan.width, front.width), std::max(side.width, MIN_AXONOMETRY_SIZE),
            std::max(front.height, side.height), plan.height};
}

// The sans-serif types of SVG viewers set a text up to a tenth wider than
// the Helvetica it is measured in.
constexpr double SANS_WIDTH_SLACK = 1.1;

// The room between the frame's left and the title block.
constexpr double BESIDE_TITLE_BLOCK = TITLE_BLOCK_AREA.x - FRAME_GAP - INNER_AREA.x;

bool fits_beside_title_block(const SheetContent& content) {
    return content.findings_width * SANS_WIDTH_SLACK <= BESIDE_TITLE_BLOCK;
}

// The findings box: beside the title block where its lines fit there, else
// across the page above it; as tall as its lines, up to its largest height,
// which is what the views leave it at every scale.
Rect findings_box(const SheetContent& content) {
    const double height = findings_height(std::min(content.finding_lines, lines_in(FINDINGS_MAX_HEIGHT)));
    if (fits_beside_title_block(content))
        return {INNER_AREA.x, bottom_of(INNER_AREA) - height, BESIDE_TITLE_BLOCK, height};
    return {INNER_AREA.x, TITLE_BLOCK_AREA.y - FRAME_GAP - height, INNER_AREA.width, height};
}

// The left of the grid's second column.
double second_column(const ViewGrid& grid) { return INNER_AREA.x + grid.left_width + FRAME_GAP; }

// The frames of the grid from the top left of the drawing area; the
// axonometry reaches right to `right` and down to `bottom`.
void place_frames(SheetRegions& regions, const ViewGrid& grid, double right, double bottom) {
    const double left = INNER_AREA.x, top = INNER_AREA.y;
    const double second = second_column(grid), lower = top + grid.upper_height + FRAME_GAP;
    regions.frames[VIEW_FRONT] = {left, top, grid.left_width, grid.upper_height};
    regions.frames[VIEW_SIDE] = {second, top, grid.right_width, grid.upper_height};
    regions.frames[VIEW_PLAN] = {left, lower, grid.left_width, grid.lower_height};
    regions.frames[VIEW_AXONOMETRIC] = {second, lower, std::max(grid.right_width, right - second),
                                        std::max({grid.lower_height, MIN_AXONOMETRY_SIZE, bottom - lower})};
}

// Where the views may stand on the first page, and the tables beside them.
struct FirstPageRoom {
    Rect findings;
    double views_bottom;
    double tables_bottom;
    double views_width;  // the inner width less the strip for the tables
};

FirstPageRoom room_around(const Rect& findings, double views_width) {
    const bool across = findings.width >= INNER_AREA.width;
    return {findings, std::min(findings.y, TITLE_BLOCK_AREA.y) - FRAME_GAP,
            (across ? findings.y : TITLE_BLOCK_AREA.y) - FRAME_GAP, views_width};
}

// The room while the scale is chosen: the findings box at most its largest height.
FirstPageRoom first_page_room(const SheetContent& content) {
    return room_around(findings_box(content), INNER_AREA.width - AREA_GAP - table_strip_width(content));
}

// Once the views' frames are known the findings box grows up to the
// lowest of the frames above it, so that it shows every finding the page
// has room for.
Rect grown_findings(const SheetContent& content, const Rect& box, const ViewGrid& grid) {
    const double lower = INNER_AREA.y + grid.upper_height + FRAME_GAP;
    const double second = second_column(grid);
    double top = INNER_AREA.y;
    // The lowest each column's frames must reach.
    if (box.x < INNER_AREA.x + grid.left_width) top = std::max(top, lower + grid.lower_height + FRAME_GAP);
    if (right_of(box) > second) top = std::max(top, lower + std::max(grid.lower_height, MIN_AXONOMETRY_SIZE) + FRAME_GAP);
    const double height = std::min(findings_height(content.finding_lines), bottom_of(box) - top);
    if (height <= box.height) return box;
    return {box.x, bottom_of(box) - height, box.width, height};
}

// The area of every further page without findings: the inner area above
// the title block.
constexpr Rect FURTHER_TABLES{INNER_AREA.x, INNER_AREA.y, INNER_AREA.width, TITLE_BLOCK_AREA.y - FRAME_GAP - INNER_AREA.y};

// The column of the findings that go on: beside the title block down to the
// frame where their lines fit there, else as wide as the widest, up to the
// whole inner width, above the title block.
Rect continued_findings_column(const SheetContent& content) {
    if (fits_beside_title_block(content)) return {INNER_AREA.x, INNER_AREA.y, BESIDE_TITLE_BLOCK, INNER_AREA.height};
    return {INNER_AREA.x, INNER_AREA.y, std::min(INNER_AREA.width, content.findings_width * SANS_WIDTH_SLACK),
            FURTHER_TABLES.height};
}

// The further pages of the findings that the first page's box does not
// show, as many on each as its column holds, the tables right of the column.
std::vector<FindingsPage> continued_findings(const SheetContent& content, const Rect& first_box) {
    std::vector<FindingsPage> pages;
    const Rect column = continued_findings_column(content);
    const int per_page = lines_in(column.height);
    const double tables_left = right_of(column) + AREA_GAP;
    const Rect tables{tables_left, FURTHER_TABLES.y, right_of(FURTHER_TABLES) - tables_left, FURTHER_TABLES.height};
    for (int next = findings_shown(content.finding_lines, first_box); next < content.finding_lines; next += per_page) {
        const int count = std::min(per_page, content.finding_lines - next);
        pages.push_back({next, count, {column.x, column.y, column.width, findings_height(count)}, tables});
    }
    return pages;
}

}  // namespace

Rect tables_area(const SheetLayout& layout, int page) {
    if (page == 0) return layout.first.tables;
    if (page <= layout.view_pages) return layout.view_page_tables[page - 1];
    const int findings_page = page - layout.view_pages;
    if (findings_page <= static_cast<int>(layout.findings_pages.size())) return layout.findings_pages[findings_page - 1].tables;
    return layout.further_tables;
}

int first_findings_page(const SheetLayout& layout) { return 1 + layout.view_pages; }

double table_strip_width(const SheetContent& content) {
    int chars = 0;
    for (const TableBlockSize& block : content.tables) chars = std::max(chars, block.width_chars);
    return chars * MIN_TYPE_SIZE * MONOSPACE_ADVANCE;
}

bool views_fit(const SheetContent& content, int denominator) {
    const FirstPageRoom room = first_page_room(content);
    const ViewGrid grid = grid_at(content, denominator);
    return grid.width() <= room.views_width && grid.height() <= room.views_bottom - INNER_AREA.y;
}

SheetLayout lay_out_sheet_at(const SheetContent& content, int denominator) {
    SheetLayout layout{};
    SheetRegions& regions = layout.first;
    const ViewGrid grid = grid_at(content, denominator);
    const FirstPageRoom chosen = first_page_room(content);
    const FirstPageRoom room = room_around(grown_findings(content, chosen.findings, grid), chosen.views_width);
    regions.title = TITLE_BLOCK_AREA;
    regions.findings = room.findings;
    regions.denominator = denominator;
    const double tables_left = INNER_AREA.x + grid.width() + AREA_GAP;
    const TableRoom first{right_of(INNER_AREA) - tables_left, room.tables_bottom - INNER_AREA.y};
    layout.further_tables = FURTHER_TABLES;
    layout.findings_pages = continued_findings(content, regions.findings);
    // The tables' room on each page: the first, those with findings, then the rest.
    std::vector<TableRoom> rooms{first};
    for (const FindingsPage& page : layout.findings_pages) rooms.push_back({page.tables.width, page.tables.height});
    rooms.push_back({FURTHER_TABLES.width, FURTHER_TABLES.height});
    layout.flow = flow_tables(content.tables, rooms);
    // The first page's tables stand flush right; the axonometry takes the room between.
    regions.tables = {right_of(INNER_AREA) - layout.flow.width, INNER_AREA.y, layout.flow.width, first.height};
    // The axonometry reaches down to the title block where the findings box is not below it.
    const bool above_findings = second_column(grid) < right_of(room.findings);
    place_frames(regions, grid, regions.tables.x - AREA_GAP,
                 above_findings ? room.views_bottom : TITLE_BLOCK_AREA.y - FRAME_GAP);
    layout.pages = std::max(layout.flow.pages, 1 + static_cast<int>(layout.findings_pages.size()));
    return layout;
}

namespace {

// The frames other than the plan's at one scale: each view's frame in turn
// right of the one before where it fits across, else below the row before,
// else on the next page; on the first page under the plan, in its column,
// then on the pages after it. The axonometry, which fits any frame, takes
// the rest of its row down to the page's bottom where that holds its least
// size, else a square of twice it.
struct ViewPagesPacking {
    Rect frames[VIEW_COUNT];
    int frame_pages[VIEW_COUNT];
    std::vector<double> rights;  // per page after the first, the right of its rightmost frame
    bool fits;                   // every frame fits an empty page
};

ViewPagesPacking pack_view_pages(const std::vector<std::pair<SheetView, FrameSize>>& queue, const Rect& under_plan) {
    ViewPagesPacking packing{};
    packing.fits = true;
    Rect area = under_plan;
    double x = area.x, y = area.y, row = 0.0;
    int page = 0;
    const double least = std::max(MIN_AXONOMETRY_SIZE, MIN_FRAME_WIDTH);
    for (auto [view, size] : queue) {
        if (view == VIEW_AXONOMETRIC && right_of(area) - x >= least && bottom_of(area) - y >= MIN_AXONOMETRY_SIZE)
            size = {right_of(area) - x, std::min(bottom_of(area) - y, 2 * MIN_AXONOMETRY_SIZE)};
        if (size.width > FURTHER_TABLES.width || size.height > FURTHER_TABLES.height) packing.fits = false;
        if (x > area.x && x + size.width > right_of(area)) x = area.x, y += row + FRAME_GAP, row = 0.0;
        // On to the next page where the frame fits neither across nor down.
        while (x + size.width > right_of(area) + 1e-9 || y + size.height > bottom_of(area) + 1e-9) {
            if (page > 0 && x == area.x && y == area.y) break;  // alone on its page: it does not fit any
            area = FURTHER_TABLES, x = area.x, y = area.y, row = 0.0, ++page;
            packing.rights.push_back(0.0);
        }
        packing.frames[view] = {x, y, size.width, size.height};
        packing.frame_pages[view] = page;
        if (page > 0) packing.rights[page - 1] = std::max(packing.rights[page - 1], x + size.width);
        x += size.width + FRAME_GAP;
        row = std::max(row, size.height);
    }
    return packing;
}

// The plan's page at one scale: the plan's frame, the axonometry's beside it
// when there is room, and the frames of the pages after it.
struct PlanPage {
    FrameSize plan;
    double axonometry_width;  // 0: the axonometry goes on after the first page
    bool tables_beside;       // the tables' strip stands right of them
    ViewPagesPacking further;
};

PlanPage plan_page_at(const SheetContent& content, int denominator) {
    const double scale = millimetres_per_metre(denominator);
    PlanPage page{frame_size(content, VIEW_PLAN, scale), 0.0, false, {}};
    // The axonometry beside the plan at least as wide as its least size and
    // its caption need.
    const double beside = INNER_AREA.width - page.plan.width - FRAME_GAP;
    const double strip = table_strip_width(content) + AREA_GAP;
    const double least = std::max(MIN_AXONOMETRY_SIZE, MIN_FRAME_WIDTH);
    if (beside - strip >= least) {
        page.axonometry_width = beside - strip, page.tables_beside = true;
    } else if (beside >= least) {
        page.axonometry_width = beside;
    }
    std::vector<std::pair<SheetView, FrameSize>> queue = {{VIEW_FRONT, frame_size(content, VIEW_FRONT, scale)},
                                                          {VIEW_SIDE, frame_size(content, VIEW_SIDE, scale)}};
    if (page.axonometry_width <= 0.0) queue.push_back({VIEW_AXONOMETRIC, {MIN_AXONOMETRY_SIZE * 2, MIN_AXONOMETRY_SIZE * 2}});
    // Under the plan, in its column, down to the findings and the title block.
    const double top = INNER_AREA.y + page.plan.height + FRAME_GAP;
    page.further = pack_view_pages(queue, {INNER_AREA.x, top, page.plan.width, first_page_room(content).views_bottom - top});
    return page;
}

}  // namespace

bool plan_page_fits(const SheetContent& content, int denominator) {
    const PlanPage page = plan_page_at(content, denominator);
    const FirstPageRoom room = first_page_room(content);
    return page.further.fits && page.plan.width <= INNER_AREA.width &&
           std::max(page.plan.height, MIN_AXONOMETRY_SIZE) <= room.views_bottom - INNER_AREA.y;
}

SheetLayout lay_out_plan_page_at(const SheetContent& content, int denominator) {
    const PlanPage page = plan_page_at(content, denominator);
    // The plan and the frames under it as the lower left frame of a grid
    // without an upper row, so that the findings box grows up to them only.
    double column_bottom = INNER_AREA.y + page.plan.height;
    for (int v = 0; v < VIEW_COUNT; ++v)
        if (v != VIEW_PLAN && page.further.frame_pages[v] == 0 && !(v == VIEW_AXONOMETRIC && page.axonometry_width > 0.0))
            column_bottom = std::max(column_bottom, bottom_of(page.further.frames[v]));
    const ViewGrid grid{page.plan.width, page.axonometry_width, -FRAME_GAP, column_bottom - INNER_AREA.y};
    SheetLayout layout{};
    SheetRegions& regions = layout.first;
    const FirstPageRoom chosen = first_page_room(content);
    const FirstPageRoom room = room_around(grown_findings(content, chosen.findings, grid), chosen.views_width);
    regions.title = TITLE_BLOCK_AREA;
    regions.findings = room.findings;
    regions.denominator = denominator;
    regions.frames[VIEW_PLAN] = {INNER_AREA.x, INNER_AREA.y, page.plan.width, page.plan.height};
    for (int v = 0; v < VIEW_COUNT; ++v)
        if (v != VIEW_PLAN) regions.frames[v] = page.further.frames[v], regions.frame_pages[v] = page.further.frame_pages[v];
    const double first_right =
        page.axonometry_width > 0.0 ? INNER_AREA.x + grid.width() : right_of(regions.frames[VIEW_PLAN]);
    const double tables_left = page.tables_beside || page.axonometry_width <= 0.0 ? first_right + AREA_GAP : right_of(INNER_AREA);
    const TableRoom first{right_of(INNER_AREA) - tables_left, room.tables_bottom - INNER_AREA.y};
    // The tables' room on each page: the first, those with views, those with
    // findings, then the rest.
    layout.view_pages = static_cast<int>(page.further.rights.size());
    layout.further_tables = FURTHER_TABLES;
    layout.findings_pages = continued_findings(content, regions.findings);
    std::vector<TableRoom> rooms{first};
    for (double right : page.further.rights) {
        const Rect tables{right + AREA_GAP, FURTHER_TABLES.y, right_of(FURTHER_TABLES) - right - AREA_GAP, FURTHER_TABLES.height};
        layout.view_page_tables.push_back(tables);
        rooms.push_back({std::max(tables.width, 0.0), tables.height});
    }
    for (const FindingsPage& findings : layout.findings_pages) rooms.push_back({findings.tables.width, findings.tables.height});
    rooms.push_back({FURTHER_TABLES.width, FURTHER_TABLES.height});
    layout.flow = flow_tables(content.tables, rooms);
    regions.tables = {right_of(INNER_AREA) - layout.flow.width, INNER_AREA.y, layout.flow.width, first.height};
    if (page.axonometry_width > 0.0) {
        // The axonometry takes the room up to the tables, down to the findings or the title block.
        const double right = layout.flow.width > 0.0 ? regions.tables.x - AREA_GAP : right_of(INNER_AREA);
        const double left = right_of(regions.frames[VIEW_PLAN]) + FRAME_GAP;
        const bool above_findings = left < right_of(room.findings) && right > room.findings.x;
        const double bottom = above_findings ? room.views_bottom : TITLE_BLOCK_AREA.y - FRAME_GAP;
        regions.frames[VIEW_AXONOMETRIC] = {left, INNER_AREA.y, std::max(right - left, MIN_AXONOMETRY_SIZE),
                                            std::max(page.plan.height, bottom - INNER_AREA.y)};
        regions.frame_pages[VIEW_AXONOMETRIC] = 0;
    }
    layout.pages = std::max(layout.flow.pages, 1 + layout.view_pages + static_cast<int>(layout.findings_pages.size()));
    return layout;
}

SheetLayout lay_out_sheet(const SheetContent& content) {
    for (int denominator : SCALE_DENOMINATORS) {
        if (views_fit(content, denominator)) return lay_out_sheet_at(content, denominator);
        if (denominator >= PLAN_PAGE_FROM && plan_page_fits(content, denominator))
            return lay_out_plan_page_at(content, denominator);
    }
    return lay_out_sheet_at(content, std::end(SCALE_DENOMINATORS)[-1]);
}
