/*
 * Checks how the staff change predicates roll up item differences to their owner. Items are
 * matched to a staff by their owner field and compared with the first original of the same id, and
 * an item added to the current list alone counts as changed. staff_changed combines the per-kind
 * roll-ups, but the days-at-club-or-nation kind stays out of it. Null slots and other owners'
 * items are ignored.
 */
#include <vector>

#include "change_tracking/change_predicates.h"
#include "change_tracking/item_store.h"
#include "records/field_descriptor.h"
#include "store_fixture.h"

namespace {

TEST_F(ChangeTracking, MarkingForDeletionChangesTheItemAndItsStaffUntilUnmarked) {
  qor_staff* staff = add_staff(7);
  qor_staff_history* item = add_history(30, 7);
  // The flag is text: "True" alone counts as a change with nothing else differing, and setting it
  // back to "False" makes the staff unchanged again.
  item->StaffHistoryMarkedForDeletion = "True";
  EXPECT_TRUE(history_item_changed(item));
  EXPECT_TRUE(staff_history_changed(staff));
  EXPECT_TRUE(staff_changed(staff));
  item->StaffHistoryMarkedForDeletion = "False";
  EXPECT_FALSE(staff_changed(staff));
}

TEST_F(ChangeTracking, ItemsOfAnotherOwnerDoNotCount) {
  qor_staff* staff = add_staff(7);
  add_staff(8);
  add_history(30, 7);
  // Staff 8's changed and extra items must not reach staff 7's roll-up, yet they still mark staff
  // 8, the second entry of staff_list.
  add_history(31, 8)->StaffHistoryClub = 99;
  add_history(32, 8, false);
  EXPECT_FALSE(staff_history_changed(staff));
  EXPECT_FALSE(staff_changed(staff));
  EXPECT_TRUE(staff_changed(store().staff_list[1].get()));
}

TEST_F(ChangeTracking, DeletingANewItemLeavesTheStaffUnchanged) {
  qor_staff* staff = add_staff(7);
  add_history(30, 7);
  // Item 50001 alone makes the staff changed here, so erasing it from the current list must bring
  // the staff back to unchanged.
  add_history(50001, 7, false);
  EXPECT_TRUE(staff_changed(staff));
  std::erase_if(store().staff_history_list,
                [](const auto& history) { return history->StaffHistoryID == 50001; });
  EXPECT_FALSE(staff_changed(staff));
}

TEST_F(ChangeTracking, DaysAtClubOrNationColourOnlyTheirOwnGrid) {
  qor_staff* staff = add_staff(7);
  qor_staff_days_at_club_nation days;
  days.StaffDaysAtClubNationID = 90;
  days.StaffDaysAtClubNationStaff = 7;
  auto* item = add(store().staff_days_at_club_nation_list,
                   store().staff_days_at_club_nation_orig_list, days);
  // The days differ from the original, but staff_changed leaves this kind out, so only the item's
  // own predicate sees the change.
  item->StaffDaysAtClubNationDays = 400;
  EXPECT_TRUE(days_at_club_nation_item_changed(item));
  EXPECT_FALSE(staff_changed(staff));
}

TEST_F(ChangeTracking, NullSlotsAreSkipped) {
  store().staff_list.push_back(nullptr);
  store().staff_orig_list.push_back(nullptr);
  store().staff_history_list.push_back(nullptr);
  store().staff_history_orig_list.push_back(nullptr);
  qor_staff* staff = add_staff(7);
  add_history(30, 7);
  // A null after the real entries of the current list must be skipped as well as the leading ones.
  store().staff_history_list.push_back(nullptr);
  EXPECT_FALSE(staff_changed(staff));
}

TEST_F(ChangeTracking, RollUpMatchesEachItemWithTheFirstOriginalOfItsId) {
  qor_staff* staff = add_staff(7);
  qor_staff_history* first = add_history(30, 7);
  qor_staff_history* second = add_history(31, 7);
  // A later original with the same id as `first` but other contents must not be used.
  auto stray = std::make_unique<qor_staff_history>(*store().staff_history_orig_list[0]);
  stray->StaffHistoryClub = 5;
  store().staff_history_orig_list.push_back(std::move(stray));
  // The stray copy differs only in its club, so first would show changed if any original with its
  // id were used.
  EXPECT_FALSE(history_item_changed(first));
  EXPECT_FALSE(staff_history_changed(staff));

  // Put it first: now both the item and the roll-up see the difference.
  std::swap(store().staff_history_orig_list.front(), store().staff_history_orig_list.back());
  EXPECT_TRUE(history_item_changed(first));
  EXPECT_TRUE(staff_history_changed(staff));
  // second still meets its own original, which stays at index 1 after the swap.
  EXPECT_FALSE(history_item_changed(second));
}

// A new item of the kind owned by staff 7.
template <item_kind Kind>
void add_new_item() {
  auto item = std::make_unique<item_record<Kind>>();
  // Bytes 0-3 hold the id and bytes 4-7 the owner, so this is item 50001 of staff 7; it goes only
  // into the current list, which makes it new.
  write_integer(record_bytes(*item), 0, 4, 50001);  // its own id, then its owner's
  write_integer(record_bytes(*item), 4, 4, 7);
  (store().*item_store<Kind>::current).push_back(std::move(item));
}

// One row per rolled-up kind: the name labels failures, add puts a new item of that kind for staff
// 7, and roll_up is that kind's staff predicate.
struct roll_up_case {
  const char* kind;
  void (*add)();
  bool (*roll_up)(const qor_staff*);
};

TEST_F(ChangeTracking, EveryRolledUpKindMakesTheStaffChanged) {
  using k = item_kind;
  const roll_up_case cases[] = {
      {"favourite_staff", add_new_item<k::favourite_staff>, staff_favourite_staff_changed},
      {"disliked_staff", add_new_item<k::disliked_staff>, staff_disliked_staff_changed},
      {"favourite_club", add_new_item<k::favourite_club>, staff_favourite_club_changed},
      {"disliked_club", add_new_item<k::disliked_club>, staff_disliked_club_changed},
      {"history", add_new_item<k::history>, staff_history_changed},
      {"language", add_new_item<k::language>, staff_language_changed},
      {"ppm", add_new_item<k::ppm>, staff_ppm_changed},
      {"npt", add_new_item<k::npt>, staff_npt_changed},
      {"non_player_history", add_new_item<k::non_player_history>, staff_non_player_history_changed},
      {"injury", add_new_item<k::injury>, staff_injury_changed},
      {"contract_clauses", add_new_item<k::contract_clauses>, staff_contract_clauses_changed},
      {"job", add_new_item<k::job>, staff_job_changed},
      {"achievements", add_new_item<k::achievements>, staff_achievements_changed},
      {"retirement", add_new_item<k::retirement>, staff_retirement_changed},
      {"unavailability", add_new_item<k::unavailability>, staff_unavailability_changed},
      {"long_term_career", add_new_item<k::long_term_career>, staff_long_term_career_changed},
  };
  for (const auto& c : cases) {
    // Clearing the store keeps the previous case's item from already making this one true; the
    // false check before add proves the new item alone flips the roll-up.
    delete_all_records(store());
    qor_staff* staff = add_staff(7);
    EXPECT_FALSE(c.roll_up(staff)) << c.kind;
    c.add();
    EXPECT_TRUE(c.roll_up(staff)) << c.kind;
    EXPECT_TRUE(staff_changed(staff)) << c.kind;
  }
}

}  // namespace
