// The data file reader on any bytes, then what the program does with what it
// read: the volume, the listing, and a save and reload that must give the
// same tables again.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "screens/volume_panel.h"
#include "roof/roof_volume.h"
#include "ui/program_state.h"
#include "e2e/support/process_run.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/tirk_tables.h"
#include "screens/data_file.h"
#include "screens/data_listing.h"
#include "support/tirk_harness.h"
#include "ui/page_writer.h"

namespace {

// More keys than the longest listing has pages (99 points and 299 planes
// take 698 lines).
constexpr int LISTING_KEYS = 800;

void list_on_screen() {
    Keys keys;
    for (int i = 0; i < LISTING_KEYS; ++i) keys.enter();
    keyboard_clear_script();
    script(keys);
    bool returned = run_until_keys_end([] {
        PageWriter pages = open_pages(PageStyle::RUNNING_TEXT);
        list_all_data(pages);
        close_pages(pages);
    });
    if (!returned) finding("the listing waited for more keys than it has pages");
}

// Saves the tables under `name` and loads them into a fresh state.
std::string save_and_reload(const char* name) {
    save_data_file(name);
    std::string saved_as = scratch_dir() + name + ".DAT";
    if (!file_exists(saved_as)) finding("a data set that was read could not be saved", state.message_text);
    start_fresh(scratch_dir());
    load_data_file(name);
    check_tables("after reloading", PointNames::EXISTING);
    return read_whole_file(saved_as);
}

// A plane that named a missing point keeps the numbers before it with their
// commas; the normal form drops the last comma.
DataSetImage in_normal_form(DataSetImage image) {
    for (std::string& text : image.plane_texts)
        if (!text.empty() && text.back() == ',') text.pop_back();
    return image;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    allow_fuzzer_findings(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string& dir = scratch_dir_with_file("FUZZ.DAT", data, size);
    GuardedWrites guard(WriteGuard::ABORT_OUTSIDE, dir);
    start_fresh(dir);
    load_data_file("FUZZ");
    check_tables("after loading", PointNames::EXISTING);
    DataSetImage loaded = data_set_image();

    compute_roof_volume();
    if (!std::isfinite(state.roof_volume)) finding("a roof volume that is no number");
    if (!(data_set_image() == loaded)) finding("the volume changed the tables");

    save_and_reload("EINS");
    DataSetImage reloaded = data_set_image();
    if (!(reloaded.points == loaded.points && reloaded.point_lists == loaded.point_lists))
        finding("the reloaded points or point lists differ from the saved ones");
    if (!(reloaded == in_normal_form(loaded))) finding("the reloaded plane texts differ from the saved ones");
    // The first save keeps such a last comma, the reload drops it; from then
    // on a save and reload change nothing.
    std::string second_save = save_and_reload("ZWEI");
    if (!(data_set_image() == reloaded)) finding("a second save and reload changed the tables");
    std::string third_save = save_and_reload("DREI");
    if (third_save != second_save) finding("saving what was reloaded gives another file");

    // Last, since the redraw after it gives empty tables a first point and
    // plane, as the program does at start.
    list_on_screen();
    check_tables("after the listing", PointNames::EXISTING);
    return 0;
}
