// Tables of a roof that give their records back when they go: the roof a
// command-line form read from a file, or one a test built. Moving hands the
// records on; there are no copies, so every record has one owner.
#pragma once

#include "roof/roof_tables.h"
#include "roof/table_steps.h"

struct OwnedRoof {
    RoofTables roof{};

    OwnedRoof() = default;
    OwnedRoof(OwnedRoof&& other) noexcept : roof(other.roof) { other.roof = RoofTables{}; }
    OwnedRoof& operator=(OwnedRoof&& other) noexcept {
        if (this != &other) {
            release_roof(roof);
            roof = other.roof;
            other.roof = RoofTables{};
        }
        return *this;
    }
    OwnedRoof(const OwnedRoof&) = delete;
    OwnedRoof& operator=(const OwnedRoof&) = delete;
    ~OwnedRoof() { release_roof(roof); }
};
