/*
 * Runs the dialogue from locating the source files to the closing text, with the steps sharing
 * their results through the install record. read_target_path sets the flags that run_installer
 * tests before asking for confirmation. Copying starts only after the user has confirmed and the
 * target has been found.
 */
#include "installer.h"

#include "answer_key.h"
#include "dialogue.h"
#include "file_copy.h"
#include "install_state.h"
#include "source_files.h"
#include "target_path.h"

#include <csignal>
#include <cstdio>

namespace {

void copy_program_files() {
    for (const char* name : INSTALL_FILES) {
        show_copy_line(name);
        char source[SOURCE_DIR_SIZE];
        // A source path that does not fit counts as a failed copy too, and the later files are
        // still tried.
        CopyResult result = source_path(name, source) ? copy_file(source, name, install.target_path)
                                                      : COPY_SOURCE_UNREADABLE;
        if (result == COPY_DONE) continue;
        show_copy_failure(result, name);
        ++install.failed_copies;
    }
}

// Everything after the user's confirmation; 0 when all four files arrived.
int install_into_target() {
    show_checking();
    apply_short_path_rule();
    if (!target_exists()) {
        explain_missing_directory();
        return 0;
    }
    // copy_file needs the '/': /opt has four characters, so the short path rule left it bare,
    // while /a has already become /a/.
    append_final_separator();
    show_installing();
    copy_program_files();
    show_closing_text();
    return install.failed_copies == 0 ? 0 : 1;
}

}  // namespace

int run_installer() {
    // Under a file size limit a copy then fails with an error instead of
    // ending the installer halfway.
    signal(SIGXFSZ, SIG_IGN);
    locate_source_files();
    show_banner();
    show_current_drive();
    show_instructions();
    read_target_path();
    if (install.input_ended) {
        printf("\n");
        show_cancelled();
        return 0;
    }
    if (install.path_has_control_char) {
        refuse_control_char();
        return 0;
    }
    if (install.path_too_long) {
        refuse_long_path();
        return 0;
    }
    show_typed_path();
    if (!confirm_installation()) {
        show_cancelled();
        return 0;
    }
    return install_into_target();
}
