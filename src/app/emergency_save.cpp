#include "app/emergency_save.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <unistd.h>

#include "ui/program_state.h"
#include "platform/text.h"
#include "platform/file_replacement.h"
#include "platform/files.h"
#include "platform/replacement_texts.h"
#include "screens/data_file.h"
#include "screens/known_files.h"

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
    if (const char* cause = common_cause(error))
        std::snprintf(reason, reason_size, "%s", cause);
    else if (error != 0)
        std::snprintf(reason, reason_size, "%s (%s)", what_failed, std::strerror(error));
    else
        std::snprintf(reason, reason_size, "%s", what_failed);
}

void describe_failure(const SaveOutcome& outcome, char* reason, int reason_size) {
    switch (outcome.result) {
        case SAVE_DONE: reason[0] = '\0'; break;
        case SAVE_BAD_NAME: std::snprintf(reason, reason_size, "der Pfad ist zu lang"); break;
        case SAVE_OUT_OF_RANGE:
            std::snprintf(reason, reason_size, "Eckpunkt %d hat einen Wert außerhalb -327.68..327.67 m",
                          outcome.point);
            break;
        case SAVE_NOT_REPLACED: {
            const ReplaceTexts& texts = replace_texts(outcome.replaced);
            if (texts.names_cause)
                describe_file_error(outcome.error, texts.emergency, reason, reason_size);
            else
                std::snprintf(reason, reason_size, "%s", texts.emergency);
            break;
        }
    }
}

// The emergency copy goes to NOTFALL.DAT, or where that is taken to
// NOTFALL1.DAT ... NOTFALL9.DAT.
constexpr int EMERGENCY_NAMES = 10;
// The copy never follows a link, and a name that was free when it was chosen
// must still be free when the copy takes it.
constexpr SaveRules EMERGENCY_SAVE{LinkRule::NEVER, false, true};

void emergency_name(int number, char (&name)[FILE_NAME_SIZE]) {
    if (number == 0)
        copy_text(name, EMERGENCY_DATA_SET);
    else
        std::snprintf(name, sizeof name, "%s%d", EMERGENCY_DATA_SET, number);
}

// What the copy may do with the name: take it while nothing stands there,
// replace a regular file of the user's own that is older than this run or
// that this run wrote itself, or pass it by.
enum Slot { SLOT_FREE, SLOT_REPLACEABLE, SLOT_TAKEN };

Slot emergency_slot(const char* name) {
    char path[FILE_PATH_SIZE];
    if (!data_file_path(path, name)) return SLOT_FREE;  // the save names the reason
    FileStamp stamp;
    if (!file_stamp(path, stamp, false)) return SLOT_FREE;
    if (!stamp.ordinary || stamp.owner != geteuid()) return SLOT_TAKEN;
    const KnownFile* known = known_file(name);
    if (known != nullptr && known->written && same_stamp(known->stamp, stamp)) return SLOT_REPLACEABLE;
    return changed_before(stamp, state.start_seconds, state.start_nanoseconds) ? SLOT_REPLACEABLE : SLOT_TAKEN;
}

// Whether the copy should try the next name after this outcome: what stood
// under the name, or took it meanwhile, belongs to someone else.
bool try_next_name(const SaveOutcome& outcome) {
    if (outcome.result != SAVE_NOT_REPLACED) return false;
    switch (outcome.replaced) {
        case REPLACE_NOT_ORDINARY:
        case REPLACE_LINK_REFUSED:
        case REPLACE_NAME_CHANGED: return true;
        case REPLACE_RENAME_FAILED: return outcome.error == EEXIST;
        case REPLACE_OK:
        case REPLACE_NOT_CREATED:
        case REPLACE_NOT_OPEN:
        case REPLACE_WRITE_FAILED:
        case REPLACE_OUTCOMES: return false;
    }
    return false;
}

// Appends a line to the report, as far as it has room.
void add_report_line(char* report, int report_size, const char* line) {
    std::size_t used = std::strlen(report);
    if (used + 1 >= static_cast<std::size_t>(report_size)) return;
    std::snprintf(report + used, report_size - used, "%s%s", used > 0 ? "\n" : "", line);
}

// Names every coordinate the file could not hold, with the value typed and
// the value written, so that the user can type it again.
void report_clamped_points(char* report, int report_size) {
    static const char AXES[] = "XYZ";
    for (int16_t i = 1; i <= state.roof.point_count; ++i) {
        const Point& point = *state.roof.points[i];
        const double values[3] = {point.x, point.y, point.z};
        for (int axis = 0; axis < 3; ++axis) {
            int16_t hundredths;
            if (coordinate_to_column(values[axis], &hundredths)) continue;
            char line[160];
            std::snprintf(line, sizeof line,
                          "TIRK: Eckpunkt %d: %c %.2f m liegt außerhalb -327.68..327.67 m und wurde als %.2f m "
                          "gesichert.",
                          i, AXES[axis], values[axis], nearest_column_limit(values[axis]) / 100.0);
            add_report_line(report, report_size, line);
        }
    }
}

}  // namespace

void emergency_save(char* report, int report_size) {
    report[0] = '\0';
    if (!state.data_changed) return;
    DirectoryLock lock(state.data_dir);
    char name[FILE_NAME_SIZE];
    char path[FILE_PATH_SIZE];
    SaveOutcome outcome{SAVE_NOT_REPLACED, REPLACE_NOT_ORDINARY, 0, 0, ""};
    for (int number = 0; number < EMERGENCY_NAMES && try_next_name(outcome); ++number) {
        emergency_name(number, name);
        Slot slot = emergency_slot(name);
        if (slot == SLOT_TAKEN) continue;
        SaveRules rules = EMERGENCY_SAVE;
        rules.keep_existing = slot == SLOT_FREE;
        outcome = write_data_set_file(name, rules);
    }
    if (outcome.result == SAVE_DONE) {
        std::snprintf(report, report_size, "TIRK: Die ungesicherten Daten wurden in %s gesichert.",
                      outcome.written_path);
        report_clamped_points(report, report_size);
        return;
    }
    char reason[FILE_PATH_SIZE];
    if (try_next_name(outcome)) {
        emergency_name(0, name);
        std::snprintf(reason, sizeof reason, "NOTFALL.DAT bis NOTFALL9.DAT sind alle belegt");
    } else {
        describe_failure(outcome, reason, sizeof reason);
    }
    if (!data_file_path(path, name)) std::snprintf(path, sizeof path, "%s", state.data_dir);
    std::snprintf(report, report_size, "TIRK: Die ungesicherten Daten konnten nicht in %s gesichert werden: %s.",
                  path, reason);
}
