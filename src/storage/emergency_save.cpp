/*
 * Saves unsaved data under a fixed data set name and leaves one German sentence about the result
 * in the caller's buffer. The writing is done by the ordinary save, whose outcome carries the
 * failed step and the system's error number. On failure that outcome is turned into a reason,
 * which the report then quotes together with the path.
 */
#include "storage/emergency_save.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "ui/program_state.h"
#include "platform/files.h"
#include "storage/data_file.h"

namespace {

// The common causes of a failing file operation in German words; nullptr for
// any other.
const char* common_cause(int error) {
    switch (error) {
        case EACCES:
        case EPERM: return "keine Schreibrechte im Datenverzeichnis";
        case EROFS: return "das Datenverzeichnis ist schreibgeschützt";
        case ENOENT:
        case ENOTDIR: return "das Datenverzeichnis gibt es nicht";
        case ENOSPC:
        case EDQUOT: return "kein Platz mehr auf dem Datenträger";
        default: return nullptr;
    }
}

// Why a file operation failed: a common cause, or what failed with the
// system's own words for the error where it named one.
void describe_file_error(int error, const char* what_failed, char* reason, int reason_size) {
    // A known cause wins over the failed step: ENOSPC gives only the words about the full medium.
    // Another error gives, for a write, "Schreibfehler" with the system's text in brackets. Error
    // 0 gets no brackets, as strerror would have no failure to describe.
    if (const char* cause = common_cause(error))
        std::snprintf(reason, reason_size, "%s", cause);
    else if (error != 0)
        std::snprintf(reason, reason_size, "%s (%s)", what_failed, std::strerror(error));
    else
        std::snprintf(reason, reason_size, "%s", what_failed);
}

// The reasons carry no full stop, because the report's format sets one behind them.
void describe_failure(const SaveOutcome& outcome, char* reason, int reason_size) {
    switch (outcome.result) {
        case SAVE_DONE: reason[0] = '\0'; break;
        case SAVE_BAD_NAME: std::snprintf(reason, reason_size, "der Pfad ist zu lang"); break;
        // The limits come from 16-bit hundredths: 32767 is 327.67 m. The point is the first one
        // that does not fit.
        case SAVE_OUT_OF_RANGE:
            std::snprintf(reason, reason_size, "Eckpunkt %d hat einen Wert außerhalb -327.68..327.67 m",
                          outcome.point);
            break;
        case SAVE_NOT_CREATED:
            describe_file_error(outcome.error, "die Datei lässt sich dort nicht anlegen", reason, reason_size);
            break;
        case SAVE_WRITE_FAILED: describe_file_error(outcome.error, "Schreibfehler", reason, reason_size); break;
        case SAVE_RENAME_FAILED:
            describe_file_error(outcome.error, "die fertige Datei kann den Namen nicht übernehmen", reason,
                                reason_size);
            break;
    }
}

}  // namespace

void emergency_save(char* report, int report_size) {
    // Emptied before anything else, so an empty report tells the caller that there was nothing to
    // save. The buffer needs room for at least one character.
    report[0] = '\0';
    if (!state.data_changed) return;
    char path[FILE_PATH_SIZE];
    // This path serves the report only, since the save builds its own from the name. Where none
    // can be built, the data directory stands in, so the sentence still names a place.
    if (!data_file_path(path, EMERGENCY_DATA_SET)) std::snprintf(path, sizeof path, "%s", state.data_dir);
    // A successful save also clears data_changed, so a second call would return with an empty
    // report.
    SaveOutcome outcome = write_data_set_file(EMERGENCY_DATA_SET);
    if (outcome.result == SAVE_DONE) {
        std::snprintf(report, report_size, "TIRK: Die ungesicherten Daten wurden in %s gesichert.", path);
        return;
    }
    char reason[FILE_PATH_SIZE];
    describe_failure(outcome, reason, sizeof reason);
    std::snprintf(report, report_size, "TIRK: Die ungesicherten Daten konnten nicht in %s gesichert werden: %s.",
                  path, reason);
}
