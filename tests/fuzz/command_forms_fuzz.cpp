// The command-line forms on any bytes as a data file: the roof check, the
// drawing sheet and the take-off, as `tirk --check FILE`, `tirk --sheet FILE`
// and `tirk --quantities [--csv] FILE -o OUT` run them. They end with a
// status they document, print nothing a terminal would take as a control
// sequence, and write nothing but the sheet and the take-off beside the file.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "commands/batch_check.h"
#include "commands/quantities_command.h"
#include "commands/sheet_command.h"
#include "e2e/support/process_run.h"
#include "fuzz/fuzz_support.h"

namespace {

// Runs `form` with two streams in memory and gives back what it wrote.
template <typename Form>
int run_form(Form form, std::string& out_text, std::string& error_text) {
    char* out_bytes = nullptr;
    char* error_bytes = nullptr;
    std::size_t out_size = 0, error_size = 0;
    std::FILE* out = open_memstream(&out_bytes, &out_size);
    std::FILE* errors = open_memstream(&error_bytes, &error_size);
    const int status = form(out, errors);
    std::fclose(out);
    std::fclose(errors);
    out_text.assign(out_bytes, out_size);
    error_text.assign(error_bytes, error_size);
    std::free(out_bytes);
    std::free(error_bytes);
    return status;
}

// Only line ends may stand among the printable characters.
void check_printable(const char* form, const std::string& text) {
    for (unsigned char c : text)
        if ((c < 32 && c != '\n') || c == 127) finding("a control character in the output of", form);
    if (!text.empty() && text.back() != '\n') finding("an output that does not end its last line", form);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    allow_fuzzer_findings(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string& dir = scratch_dir_with_file("FUZZ.DAT", data, size);
    GuardedWrites guard(WriteGuard::ABORT_OUTSIDE, dir);
    const std::string data_path = dir + "FUZZ.DAT";
    std::string out, errors;

    const int checked = run_form(
        [&](std::FILE* o, std::FILE* e) { return check_data_files({data_path.c_str()}, o, e); }, out, errors);
    if (checked < 0 || checked > 2) finding("the check ended with an undocumented status");
    if (checked != 2 && out.rfind(data_path + ": DACH-VOLUMEN", 0) != 0) finding("no volume line for a file read");
    check_printable("--check", out);
    check_printable("--check (errors)", errors);

    const int drawn = run_form(
        [&](std::FILE*, std::FILE* e) { return write_sheet_of_file(data_path.c_str(), nullptr, e); }, out, errors);
    if (drawn != SHEET_DONE && drawn != SHEET_FAILED) finding("the sheet ended with an undocumented status");
    const std::string sheet = read_whole_file(dir + "FUZZ.svg");
    if (drawn == SHEET_DONE && sheet.find("</svg>") == std::string::npos) finding("a sheet said done is not whole");
    check_printable("--sheet (errors)", errors);

    const std::string takeoff_path = dir + "AUFMASS.TXT";
    for (const bool csv : {false, true}) {
        const int taken = run_form(
            [&](std::FILE*, std::FILE* e) {
                return write_quantities_of_files({data_path.c_str()}, csv, takeoff_path.c_str(), e);
            },
            out, errors);
        if (taken != checked) finding("the take-off ended with another status than the check");
        const std::string takeoff = read_whole_file(takeoff_path);
        if (!csv) check_printable("--quantities", takeoff);
        if (csv && takeoff.rfind("\xEF\xBB\xBF", 0) != 0) finding("a CSV without its byte-order mark");
        check_printable("--quantities (errors)", errors);
    }
    return 0;
}
