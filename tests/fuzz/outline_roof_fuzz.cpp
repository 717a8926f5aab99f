// The roof from an outline on outlines decoded from any bytes: every
// outline gives a roof that has every property a roof over it must have
// (the check silent, the faces over the outline at their pitches, the
// eaves the pitched sides, ...) or a clean refusal with a reason; never a
// crash, a hang or tables left filled after a refusal.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "roof/outline_properties.h"
#include "roof/outline_roof.h"
#include "roof/table_steps.h"

namespace {

// The bytes, one at a time, 0 once they are used up.
struct Bytes {
    const uint8_t* data;
    std::size_t size;
    std::size_t at = 0;
    unsigned next() { return at < size ? data[at++] : 0u; }
    int signed16() {
        const unsigned low = next();
        return static_cast<int16_t>(static_cast<uint16_t>(low | (next() << 8)));
    }
};

// What stands on a side: mostly pitched, from a few common pitches (so that
// equal pitches meet) or any; sometimes a gable or a half-hip.
OutlineSide side_of(Bytes& bytes) {
    static const double COMMON[] = {30.0, 35.0, 40.0, 45.0, 50.0, 60.0};
    const unsigned kind = bytes.next();
    const unsigned value = bytes.next();
    if (kind % 8 == 0) return OutlineSide{SIDE_GABLE, 0.0, 0.0};
    const double pitch = kind % 2 ? COMMON[value % 6] : 0.5 + (value % 179) * 0.5;
    if (kind % 8 == 1) return OutlineSide{SIDE_HALF_HIP, pitch, 0.1 + (bytes.next() % 60) * 0.1};
    return OutlineSide{SIDE_PITCHED, pitch, 0.0};
}

// The first byte chooses how corners are read: as coordinates in
// centimetres (rarely a simple outline, so mostly refusals), as a walk
// around a centre at rising angles (always seen whole from the centre), or
// as steps along the axes.
Outline outline_of(Bytes& bytes) {
    Outline outline{{}, {}, 0.0};
    const unsigned mode = bytes.next() % 3;
    const int count = 3 + static_cast<int>(bytes.next() % 46);
    outline.eave_height = bytes.signed16() / 100.0;
    double angle = 0.0, x = 0.0, y = 0.0;
    for (int i = 0; i < count; ++i) {
        OutlineCorner corner{};
        if (mode == 0) {
            corner = OutlineCorner{bytes.signed16() / 100.0, bytes.signed16() / 100.0};
        } else if (mode == 1) {
            angle += (1 + bytes.next()) * (2 * outline_test::PI / (256.0 * count / 2.0));
            if (angle >= 2 * outline_test::PI) break;
            const double r = 1.0 + bytes.next() / 8.0;
            corner = OutlineCorner{std::round(r * std::cos(angle) * 100) / 100, std::round(r * std::sin(angle) * 100) / 100};
        } else {
            const double step = (1 + bytes.next()) / 20.0;
            if (i % 2 == 0) x += (bytes.next() % 2 ? step : -step);
            else y += (bytes.next() % 2 ? step : -step);
            corner = OutlineCorner{std::round(x * 100) / 100, std::round(y * 100) / 100};
        }
        outline.corners.push_back(corner);
        outline.sides.push_back(side_of(bytes));
    }
    return outline;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    Bytes bytes{data, size};
    const Outline outline = outline_of(bytes);
    RoofTables roof{};
    const OutlineRoofResult result = build_outline_roof(outline, roof);
    const std::string text = outline_test::outline_text(outline);
    if (result.problem == OUTLINE_ROOF_BUILT) {
        const std::vector<std::string> faults = outline_test::roof_faults(outline, roof);
        if (!faults.empty()) finding("a roof that is none over its outline", faults.front() + "\n" + text);
    } else {
        if (result.reason.empty()) finding("a refusal without a reason", text);
        if (roof.point_count != 0 || roof.plane_count != 0) finding("tables left filled after a refusal", text);
    }
    release_roof(roof);
    return 0;
}
