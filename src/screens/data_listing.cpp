/*
 * Writes the tables of `state.roof` to the page window, first the points with two decimals, then
 * two lines for each plane.
 */
#include "screens/data_listing.h"

#include "ui/program_state.h"
#include "ui/page_writer.h"

void list_all_data(PageWriter& pages) {
    write_page_line(pages, " ================ LISTE ALLE DATEN ================");
    write_page_line(pages, " PUNKTE:");
    // Records are numbered from 1 up to and including the count; an empty table leaves just its
    // heading.
    for (int16_t i = 1; i <= state.roof.point_count; ++i) {
        const Point& point = *state.roof.points[i];
        write_page_line(pages, " PUNKT %2d:  x: %7.2f y: %7.2f z: %7.2f", i, point.x, point.y, point.z);
    }
    write_page_line(pages, " EBENEN:");
    for (int16_t i = 1; i <= state.roof.plane_count; ++i) {
        write_page_line(pages, " EBENE: %3d: Punkte dieser Ebene:", i);
        write_page_line(pages, " %s", state.roof.planes[i]->plane_text);
    }
}
