/*
 * Fills in the starting values of new staff sub-items, one overload per kind, with yes and no
 * flags stored as the texts "True" and "False" rather than as booleans. Only the history overload
 * reads the form: with the lock box ticked, apply_staff_history fills the item from the panel
 * first. The fixed defaults after that branch then overwrite year, order, apps, goals, fee and
 * flags whichever branch ran, so only the other fields keep what the panel gave.
 */
#include "sub_records/new_item_defaults.h"

#include <QCheckBox>

#include "record_form/field_validation_bounds.h"
#include "record_form/form_controls.h"
#include "record_form/item_apply.h"
#include "records/record_store.h"
#include "records/staff_record.h"

namespace {

constexpr const char* yes = "True";
constexpr const char* no = "False";

}  // namespace

void start_new_item(qor_staff_favourite_disliked_staff& item, const new_item_context&) {
  item.StaffFavouriteStaffPermanent = yes;
  item.StaffFavouriteStaffRating = 0;
}

void start_new_item(qor_staff_favourite_disliked_club& item, const new_item_context&) {
  item.StaffFavouriteClubsPermanent = yes;
  item.StaffFavouriteClubsRating = 0;
}

void start_new_item(qor_staff_history& item, const new_item_context& context) {
  // A missing lock box counts as unticked, so the item falls back to the file's club.
  const auto* lock = context.form.get<QCheckBox>("history_lock_cb");
  if (lock != nullptr && lock->isChecked())
    apply_staff_history(&item, context.form);
  else
    item.StaffHistoryClub = file_data().file_club_id;
  item.StaffHistoryYear = last_season_today();
  item.StaffHistoryYearOrder = 0;
  item.StaffHistoryOnLoan = no;
  item.StaffHistoryApps = 0;
  item.StaffHistoryAppsText = "";
  item.StaffHistoryGoals = 0;
  item.StaffHistoryGoalsText = "";
  item.StaffHistoryTransferFee = 0;
  item.StaffHistoryTransferFeeText = "";
  item.StaffHistoryYouthPlayer = no;
  item.StaffHistoryPlayerExchangeInvolved = no;
}

void start_new_item(qor_staff_language& item, const new_item_context&) {
  item.StaffLanguagesType = 7;
}

void start_new_item(qor_staff_achievements& item, const new_item_context& context) {
  item.StaffAchievementsClub = file_data().file_club_id;
  item.StaffAchievementsJob = context.staff.StaffJobForClub;
}
