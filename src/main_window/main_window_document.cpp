/*
 * Writes what the user is editing into the current staff record before a command acts or the
 * record is left; the focused control's exit handler runs first, so a value it refuses stops the
 * commit before anything is written.
 */
#include "analysis_views/leave_check_form.h"
#include "main_window/main_window.h"
#include "platform/focus_tracker.h"
#include "record_form/editor_state.h"
#include "record_form/staff_commit.h"
#include "record_form/text_commit_guard.h"
#include "sub_records/item_panel_commit.h"

bool Tfrm_main::commit_edits() {
  return focus_->run_active_exit() && commit_edited_record();
}

bool Tfrm_main::commit_edited_record() {
  // The watch spans both applies below, so a text refused by either the item panel or the staff
  // fields makes the commit report false.
  const text_refusal_watch refusals;
  commit_focused_item_panel(controls_, focus_->active_control());
  apply_staff(editor().current_staff, controls_);
  return !refusals.refused();
}

bool Tfrm_main::leave_current_staff() {
  // The field's own check comes first: a value it refuses is neither questioned nor committed.
  if (!focus_->run_active_exit() || check_staff_before_leaving(controls_, *editor().current_staff))
    return false;
  if (!commit_edited_record())
    return false;
  relabel_staff_entry(editor().current_staff);
  return true;
}
