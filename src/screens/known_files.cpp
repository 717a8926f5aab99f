/*
 * Keeps the records of loaded or saved files in a fixed table of the program state, searched by
 * exact name.
 */
#include "screens/known_files.h"

#include <cstring>

#include "platform/text.h"

namespace {

KnownFile* find_slot(const char* name) {
    for (KnownFile& known : state.known_files)
        if (known.name[0] != '\0' && std::strcmp(known.name, name) == 0) return &known;
    return nullptr;
}

}  // namespace

void remember_known_file(const char* name, const FileStamp& stamp, bool written) {
    KnownFile* known = find_slot(name);
    if (known == nullptr) {
        // A new name takes the next slot in ring order, so once the table is full the entry added
        // longest ago is replaced.
        known = &state.known_files[state.next_known_file];
        state.next_known_file = static_cast<int16_t>((state.next_known_file + 1) % KNOWN_FILES);
        copy_text(known->name, name);
    }
    known->stamp = stamp;
    known->written = written;
}

const KnownFile* known_file(const char* name) { return find_slot(name); }
