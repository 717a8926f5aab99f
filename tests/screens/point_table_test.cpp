// The point and plane tables: stepping, growing, deleting and their messages.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "screens/model_fixtures.h"

namespace {

// Steps through, grows and empties the point and plane tables, then compares count, current
// number, message and slots with the expected values. A `Table` value picks one of the two tables,
// so one test body serves both and small helpers turn the value into the matching field of the
// global `state`. The parameterised tests set their start with start_table, make one call and read
// the outcome back from `state`. The later tests set `state` by hand to check record addresses,
// untouched planes, zero filling and allocations.
enum Table { POINTS, PLANES };

// Stands in the message field before a call. A case that expects this text therefore claims that
// the call wrote no message at all, which an empty field could not tell from a message being
// cleared.
const char* const UNCHANGED = "(vorherige Meldung)";

// Fills only the table under test and leaves the other at count 0. `current` is stored unchecked,
// so a case can also start outside the table, such as at 4 of 3. The message is written last,
// after start_with, so that it is what the tested call finds.
void start_table(Table table, int count, int current) {
    start_with(table == POINTS ? count : 0, table == PLANES ? count : 0);
    (table == POINTS ? state.current_point : state.current_plane) = static_cast<int16_t>(current);
    copy_text(state.message_text, UNCHANGED);
}

std::string table_name(Table table) { return table == POINTS ? "points" : "planes"; }

// Test names such as points_5_at_2, readable in the test list.
template <typename Case>
std::string case_name(const ::testing::TestParamInfo<Case>& info) {
    const Case& c = info.param;
    // GoogleTest accepts only letters, digits and underscores here and refuses two equal names in
    // one suite. Two cases with the same table, count and current number therefore cannot stand in
    // one list.
    return table_name(c.table) + "_" + std::to_string(c.count) + "_at_" + std::to_string(c.current);
}

int count_of(Table table) { return table == POINTS ? state.roof.point_count : state.roof.plane_count; }
int current_of(Table table) { return table == POINTS ? state.current_point : state.current_plane; }
std::vector<int> origins_of(Table table) { return table == POINTS ? point_origins() : plane_origins(); }

// Slots 1 to count hold records, slot 0 and every slot above count none.
void expect_slots_match_count(Table table) {
    // The highest number is itself a valid slot and slot 0 exists too, hence one more than the
    // maximum.
    int slots = table == POINTS ? MAX_POINTS + 1 : MAX_PLANES + 1;
    for (int i = 0; i < slots; ++i) {
        bool filled = table == POINTS ? state.roof.points[i] != nullptr : state.roof.planes[i] != nullptr;
        // Comparing the two truth values catches both errors: a missing record up to the count and
        // a leftover pointer above it. With a count of 3, slots 1 to 3 must be filled and slots 0,
        // 4 and up must be null.
        EXPECT_EQ(filled, i >= 1 && i <= count_of(table)) << "slot " << i;
    }
}

// Serves stepping in both directions. The expected count is listed apart from the starting one
// because a step forward may add a record.
struct StepCase {
    Table table;
    int count, current;
    int expected_count, expected_current;
    const char* message;
};
// GoogleTest finds this through the type's namespace, so it has to stay beside the struct. Without
// it a failing case would be printed as raw bytes.
void PrintTo(const StepCase& c, std::ostream* out) {
    *out << table_name(c.table) << " " << c.count << " at " << c.current;
}

class StepForward : public ::testing::TestWithParam<StepCase> {};

TEST_P(StepForward, MovesOnAndGrowsAtTheEnd) {
    const StepCase& c = GetParam();
    start_table(c.table, c.count, c.current);
    c.table == POINTS ? next_point() : next_plane();
    EXPECT_EQ(count_of(c.table), c.expected_count);
    EXPECT_EQ(current_of(c.table), c.expected_current);
    EXPECT_EQ(pending_message(), c.message);
    // A step that grows the table must store the record as well as raise the count; comparing the
    // count alone would miss a null slot.
    expect_slots_match_count(c.table);
}

// The message depends on where the step ends. From 2 of 5 it reaches 3 and stays silent; from 4 of
// 5 it reaches the last record and says so; from 5 of 5 it first adds number 6. At 98 of 98 the
// step still grows to 99 but already announces the limit, and at 99 of 99 nothing moves. Planes
// behave alike around 299. A current number of 0 in a filled table leads to record 1 without
// growth.
INSTANTIATE_TEST_SUITE_P(
    Tables, StepForward,
    ::testing::Values(
        StepCase{POINTS, 0, 0, 1, 1, "Letzter Eckpunkt; Taste 'NÄCHSTER' für weiteren Punkt"},
        StepCase{POINTS, 5, 2, 5, 3, UNCHANGED},
        StepCase{POINTS, 5, 4, 5, 5, "Letzter Eckpunkt; Taste 'NÄCHSTER' für weiteren Punkt"},
        StepCase{POINTS, 5, 5, 6, 6, "Letzter Eckpunkt; Taste 'NÄCHSTER' für weiteren Punkt"},
        StepCase{POINTS, 3, 0, 3, 1, UNCHANGED},
        StepCase{POINTS, 98, 98, 99, 99, "Letzter Eckpunkt, weiterer Punkt nicht möglich!"},
        StepCase{POINTS, 99, 98, 99, 99, "Letzter Eckpunkt, weiterer Punkt nicht möglich!"},
        StepCase{POINTS, 99, 99, 99, 99, "Kein weiterer Eckpunkt anlegbar!"},
        StepCase{PLANES, 0, 0, 1, 1, "Letzte Ebene; Taste 'NÄCHSTE für weitere Ebene."},
        StepCase{PLANES, 5, 2, 5, 3, UNCHANGED},
        StepCase{PLANES, 5, 5, 6, 6, "Letzte Ebene; Taste 'NÄCHSTE für weitere Ebene."},
        StepCase{PLANES, 3, 0, 3, 1, UNCHANGED},
        StepCase{PLANES, 298, 298, 299, 299, "Letzte Ebene, weitere Ebene nicht möglich."},
        StepCase{PLANES, 299, 298, 299, 299, "Letzte Ebene, weitere Ebene nicht möglich."},
        StepCase{PLANES, 299, 299, 299, 299, "Keine weitere Ebene möglich."}),
    case_name<StepCase>);

class StepBack : public ::testing::TestWithParam<StepCase> {};

// The number stops at 1 while records exist and stays 0 in an empty table. Arriving at 1 and being
// held there give the same message, so 3 at 2 and 3 at 1 expect equal results. The count must not
// change in any case.
TEST_P(StepBack, MovesBackAndStopsAtTheFirst) {
    const StepCase& c = GetParam();
    start_table(c.table, c.count, c.current);
    c.table == POINTS ? previous_point() : previous_plane();
    EXPECT_EQ(count_of(c.table), c.expected_count);
    EXPECT_EQ(current_of(c.table), c.expected_current);
    EXPECT_EQ(pending_message(), c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, StepBack,
    ::testing::Values(StepCase{POINTS, 3, 1, 3, 1, "Erster Eckpunkt"},
                      StepCase{POINTS, 3, 2, 3, 1, "Erster Eckpunkt"},
                      StepCase{POINTS, 3, 3, 3, 2, UNCHANGED},
                      StepCase{POINTS, 0, 0, 0, 0, "Erster Eckpunkt"},
                      StepCase{PLANES, 3, 1, 3, 1, "Erste Ebene."},
                      StepCase{PLANES, 3, 2, 3, 1, "Erste Ebene."},
                      StepCase{PLANES, 3, 3, 3, 2, UNCHANGED},
                      StepCase{PLANES, 0, 0, 0, 0, "Erste Ebene."}),
    case_name<StepCase>);

struct DeleteCase {
    Table table;
    // `current` may lie outside 1 to `count`; such cases expect a refusal that leaves everything
    // but the message alone.
    int count, current;
    int expected_current;
    std::vector<int> remaining;  // original numbers of the records left, in order
    const char* message;
};
void PrintTo(const DeleteCase& c, std::ostream* out) {
    *out << table_name(c.table) << " " << c.count << " at " << c.current;
}

class DeleteCurrent : public ::testing::TestWithParam<DeleteCase> {};

TEST_P(DeleteCurrent, ClosesTheGapAndRenumbers) {
    const DeleteCase& c = GetParam();
    start_table(c.table, c.count, c.current);
    c.table == POINTS ? delete_point() : delete_plane();
    EXPECT_EQ(current_of(c.table), c.expected_current);
    // Comparing original numbers shows which record went and that the others kept their order,
    // which the count could not show.
    EXPECT_EQ(origins_of(c.table), c.remaining);
    EXPECT_EQ(count_of(c.table), static_cast<int>(c.remaining.size()));
    EXPECT_EQ(pending_message(), c.message);
    expect_slots_match_count(c.table);
}

const char* const NO_POINT_TO_DELETE = "Kein Eckpunkt vorhanden, der gelöscht werden könnte!";
const char* const NO_PLANE_TO_DELETE = "Keine Ebene vorhanden, die gelöscht werden könnte.";
// Differs from the text a step onto the last point gives. It is also expected when the table has
// become empty and the current number is 0.
const char* const LAST_POINT = "Letzter Eckpunkt; Taste 'NÄCHSTER' für neuen Punkt";
const char* const LAST_PLANE = "Letzte Ebene; Taste 'NÄCHSTE' für weitere Ebene.";

// The current number drops by one but not below 1 while records remain: 3 at 3 gives 2, 3 at 1
// stays at 1 and now means the former second record, 1 at 1 gives 0. The message follows from the
// new position in the shortened table, so 5 at 3 ends at 2 of 4 and is silent, while 2 at 1 ends
// at 1 of 1, first and last at once.
INSTANTIATE_TEST_SUITE_P(
    Tables, DeleteCurrent,
    ::testing::Values(
        DeleteCase{POINTS, 3, 1, 1, {2, 3}, "Erster Eckpunkt"},
        DeleteCase{POINTS, 3, 2, 1, {1, 3}, "Erster Eckpunkt"},
        DeleteCase{POINTS, 3, 3, 2, {1, 2}, LAST_POINT},
        DeleteCase{POINTS, 5, 3, 2, {1, 2, 4, 5}, UNCHANGED},
        DeleteCase{POINTS, 4, 4, 3, {1, 2, 3}, LAST_POINT},
        DeleteCase{POINTS, 2, 1, 1, {2}, "Erster und letzter Eckpunkt; Taste 'NÄCHSTER' für neuen Punkt"},
        DeleteCase{POINTS, 2, 2, 1, {1}, "Erster und letzter Eckpunkt; Taste 'NÄCHSTER' für neuen Punkt"},
        DeleteCase{POINTS, 1, 1, 0, {}, LAST_POINT},
        DeleteCase{POINTS, 99, 99, 98, [] { std::vector<int> v; for (int i = 1; i <= 98; ++i) v.push_back(i); return v; }(), LAST_POINT},
        DeleteCase{POINTS, 3, 0, 0, {1, 2, 3}, NO_POINT_TO_DELETE},
        DeleteCase{POINTS, 3, 4, 4, {1, 2, 3}, NO_POINT_TO_DELETE},
        DeleteCase{POINTS, 0, 0, 0, {}, NO_POINT_TO_DELETE},
        DeleteCase{PLANES, 4, 1, 1, {2, 3, 4}, "Erste Ebene"},
        DeleteCase{PLANES, 4, 2, 1, {1, 3, 4}, "Erste Ebene"},
        DeleteCase{PLANES, 3, 3, 2, {1, 2}, LAST_PLANE},
        DeleteCase{PLANES, 5, 3, 2, {1, 2, 4, 5}, UNCHANGED},
        DeleteCase{PLANES, 2, 2, 1, {1}, "Erste und letzte Ebene; Taste 'NÄCHSTE' für weitere Ebene"},
        DeleteCase{PLANES, 1, 1, 0, {}, LAST_PLANE},
        DeleteCase{PLANES, 3, 0, 0, {1, 2, 3}, NO_PLANE_TO_DELETE},
        DeleteCase{PLANES, 0, 0, 0, {}, NO_PLANE_TO_DELETE}),
    case_name<DeleteCase>);

TEST(DeleteCurrent, MovesReferencesNotRecords) {
    start_with(0, 4);
    // The addresses are taken before the deletion. Finding them one slot lower afterwards proves
    // that pointers were shifted and no contents copied, so a pointer to a surviving plane stays
    // valid.
    Plane* third = state.roof.planes[3];
    Plane* fourth = state.roof.planes[4];
    state.current_plane = 2;
    delete_plane();
    EXPECT_EQ(state.roof.planes[2], third);
    EXPECT_EQ(state.roof.planes[3], fourth);
    EXPECT_EQ(state.roof.planes[4], nullptr);
}

TEST(DeleteCurrent, PointLeavesEveryPlaneAsItWas) {
    start_with(5, 3);
    // Plane 2 names the point to be deleted and numbers above the count.
    copy_text(state.roof.planes[2]->plane_text, "1,5,7");
    // Point 5 is the one deleted and 7 exceeds the count of 5. Neither may be dropped or
    // renumbered in a plane's list.
    const int16_t list[] = {1, 5, 7, 0};
    std::memcpy(state.roof.planes[2]->point_list, list, sizeof list);
    // Holds copies, not pointers, since pointers would show any change on both sides of the
    // comparison.
    std::vector<Plane> before;
    for (int i = 1; i <= 3; ++i) before.push_back(*state.roof.planes[i]);

    state.current_point = 5;
    delete_point();

    // Stops the test here if a plane is gone, because the loop dereferences slots 1 to 3.
    ASSERT_EQ(state.roof.plane_count, 3);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(std::memcmp(state.roof.planes[i], &before[i - 1], sizeof(Plane)), 0) << "plane " << i;
}

TEST(DeleteCurrent, PlaneLeavesTheBasePlaneNumber) {
    start_with(0, 4);
    state.base_plane = 3;
    state.current_plane = 3;
    delete_plane();
    // The number is not adjusted to the shift: after the deletion, base plane 3 means the record
    // that was plane 4.
    EXPECT_EQ(state.base_plane, 3);
}

TEST(DeleteAll, EmptiesBothTables) {
    start_with(7, 9);
    // Both current numbers start away from 0, so the zeros checked below must come from the calls.
    state.current_point = 2;
    state.current_plane = 5;
    delete_all_points();
    EXPECT_EQ(state.roof.point_count, 0);
    EXPECT_EQ(state.current_point, 0);
    EXPECT_EQ(pending_message(), LAST_POINT);
    expect_slots_match_count(POINTS);
    delete_all_planes();
    EXPECT_EQ(state.roof.plane_count, 0);
    EXPECT_EQ(state.current_plane, 0);
    EXPECT_EQ(pending_message(), LAST_PLANE);
    expect_slots_match_count(PLANES);
}

TEST(NewRecords, StartZeroFilledAlsoAfterADeletion) {
    start_with(2, 2);
    // Leaves traces in the records about to be deleted. The allocator may hand the same memory out
    // again, and without clearing these values would reappear in the new record.
    state.roof.points[2]->y = 4.5;
    state.roof.points[2]->z = -1.0;
    copy_text(state.roof.planes[2]->plane_text, "1,2");
    state.current_point = 2;
    delete_point();
    state.current_plane = 2;
    delete_plane();
    // Deleting 2 of 2 left the current number at 1 of 1, so this step grows the table and creates
    // a new record 2.
    next_point();
    next_plane();
    ASSERT_EQ(state.roof.point_count, 2);
    ASSERT_EQ(state.roof.plane_count, 2);
    EXPECT_EQ(state.roof.points[2]->x, 0.0);
    EXPECT_EQ(state.roof.points[2]->y, 0.0);
    EXPECT_EQ(state.roof.points[2]->z, 0.0);
    EXPECT_EQ(state.roof.planes[2]->plane_text[0], '\0');
    EXPECT_EQ(state.roof.planes[2]->point_list[0], 0);
}

// Counts the allocations and their sizes, then allocates as usual.
std::vector<std::size_t> allocations;
// Has the signature of the `allocate_record` pointer, which cannot hold a capturing lambda; the
// sizes are therefore kept in a variable outside the test. calloc keeps the records zero-filled.
void* counting_allocation(std::size_t size) {
    allocations.push_back(size);
    return std::calloc(1, size);
}

TEST(NewRecords, AreAllocatedOneAtATimeWhenATableGrows) {
    start_with(3, 3);
    void* (*saved)(std::size_t) = allocate_record;
    allocate_record = counting_allocation;
    allocations.clear();
    state.current_point = 1;
    next_point();  // onto an existing point: nothing to allocate
    state.current_plane = 0;
    next_plane();
    EXPECT_TRUE(allocations.empty());
    state.current_point = 3;
    next_point();
    state.current_plane = 3;
    next_plane();
    // Restored before the last check. An ASSERT placed above this line could leave the test early
    // and let later tests run with the counting function.
    allocate_record = saved;
    // One entry for each added record, in the order of the calls: growing a table requests nothing
    // beyond the record itself.
    EXPECT_EQ(allocations, (std::vector<std::size_t>{sizeof(Point), sizeof(Plane)}));
}

// Has no expected values for count and current number, as both must equal the starting ones.
struct FailedAllocationCase {
    Table table;
    int count, current;
    const char* message;
};
void PrintTo(const FailedAllocationCase& c, std::ostream* out) {
    *out << table_name(c.table) << " " << c.count << " at " << c.current;
}

class FailedAllocation : public ::testing::TestWithParam<FailedAllocationCase> {};

TEST_P(FailedAllocation, LeavesCountAndCurrentAndSaysSo) {
    const FailedAllocationCase& c = GetParam();
    start_table(c.table, c.count, c.current);
    {
        // Lives only in this block, which confines the shortage to the one step.
        FailingAllocation failing;
        c.table == POINTS ? next_point() : next_plane();
    }
    EXPECT_EQ(count_of(c.table), c.count);
    EXPECT_EQ(current_of(c.table), c.current);
    EXPECT_EQ(pending_message(), c.message);
    expect_slots_match_count(c.table);
}

// Each case starts on the last record or in an empty table, where a step needs a new one. 98 is
// the highest point count that can still grow; at 99 the limit message would come instead.
INSTANTIATE_TEST_SUITE_P(
    Tables, FailedAllocation,
    ::testing::Values(FailedAllocationCase{POINTS, 0, 0, "Kein Speicher für weiteren Eckpunkt vorhanden!"},
                      FailedAllocationCase{POINTS, 4, 4, "Kein Speicher für weiteren Eckpunkt vorhanden!"},
                      FailedAllocationCase{POINTS, 98, 98, "Kein Speicher für weiteren Eckpunkt vorhanden!"},
                      FailedAllocationCase{PLANES, 0, 0, "Kein Speicher für weitere Ebene vorhanden!"},
                      FailedAllocationCase{PLANES, 4, 4, "Kein Speicher für weitere Ebene vorhanden!"}),
    case_name<FailedAllocationCase>);

TEST(FailedAllocation, IsNoHindranceWhileNoRecordIsNeeded) {
    start_with(3, 3);
    state.current_point = 1;
    state.current_plane = 2;
    // Both steps land on existing records, 1 to 2 and 2 to 3 of 3, so the shortage must go
    // unnoticed. The message checked comes from the second step, which reaches the last plane.
    FailingAllocation failing;
    next_point();
    next_plane();
    EXPECT_EQ(state.current_point, 2);
    EXPECT_EQ(state.current_plane, 3);
    EXPECT_EQ(pending_message(), "Letzte Ebene; Taste 'NÄCHSTE für weitere Ebene.");
}

}  // namespace
