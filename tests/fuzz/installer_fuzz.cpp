// The installer's dialogue under any standard input, with its sources built
// in. Its current directory is a scratch directory holding the four files to
// install and an empty target directory; files it would write outside the
// scratch directory are refused as on a read-only disk, so that a typed path
// such as /usr/bin exercises the failed copies instead of installing there.
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "fuzz/fuzz_support.h"
#include "install/install_state.h"
#include "install/installer.h"

namespace {

// Small stand-ins in the form of the shipped files.
void fill_source_dir(const std::string& dir) {
    const std::string files[][2] = {
        {"tirk", "#!/bin/sh\necho TIRK\n"},
        {"HSCRN.TXT", "Testhilfe (c) 1991 Hartl Software\r\nHSCRN1\r\nex\r\n"},
        {"BEISPIEL.DAT", "TIRK Datensatz Version 1.0\r\nPOINT\r\nexit\r\nPLANE\r\nexit\r\n"},
        {"EINFACH.DAT", "TIRK Datensatz Version 1.0\r\n"},
    };
    for (const auto& file : files)
        write_whole_file(dir + file[0], reinterpret_cast<const uint8_t*>(file[1].data()), file[1].size());
}

// Where the fuzzer started; the installer runs elsewhere and comes back.
std::string start_dir;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    allow_fuzzer_findings(*argc, *argv);
    silence_standard_output();
    start_dir = std::filesystem::current_path().string();
    return 0;
}

// The scratch directory holds "quelle", the installer's current directory,
// and "ziel", the directory to install into ("../ziel" from there).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string& dir = scratch_dir();
    empty_directory(dir);
    std::string source = dir + "quelle/";
    mkdir(source.c_str(), 0755);
    mkdir((dir + "ziel").c_str(), 0755);
    fill_source_dir(source);
    if (chdir(source.c_str()) != 0) finding("cannot enter the scratch directory");

    feed_standard_input(data, size);
    install = InstallState{};
    int status = 0;
    {
        GuardedWrites guard(WriteGuard::REFUSE_OUTSIDE, dir);
        status = run_installer();
    }
    if (chdir(start_dir.c_str()) != 0) finding("cannot return to the start directory");
    if (status != 0 && status != 1) finding("an exit status other than 0 and 1");
    std::error_code error;
    if (install.path_has_control_char && !std::filesystem::is_empty(dir + "ziel", error))
        finding("a path with a control character was used");
    return 0;
}
