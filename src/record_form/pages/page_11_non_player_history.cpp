/*
 * Describes page 11 of the staff record form, the non-player history list. A group box holds a
 * string grid of history rows, its "0 of 0 items" count and Add and Del buttons. A two-column edit
 * panel binds fields of the selected qor_staff_non_player_history item. Its club, nation and job
 * combos name the club, nation and jobs lookup lists as their choices, and two date edits and a
 * deletion flag follow. non_player_history_page wraps both tables in one page_spec.
 */
#include "record_form/pages/page_specs.h"
#include "record_form/pages/row_makers.h"

#include "records/item_records.h"

namespace {

// The panel names the group as its parent and asks for two grid columns.
constexpr container_spec containers[] = {
    {.name = "non_player_history_group",
     .kind = container_kind::group_box,
     .caption = "Non-Player History"},
    {.name = "edit_staff_non_player_history_panel",
     .kind = container_kind::panel,
     .parent = "non_player_history_group",
     .grid_columns = 2},
};

// The three combos bind in different ways. The club combo fills through fill_club_control and
// commits through apply_club_from_control on an integer field. The nation combo reads and writes
// the field as text. The job combo matches an integer code through fill_control_by_code. Club and
// nation commits also write the combo's current index into an integer companion, while the code
// combo's commit returns before that step. The Find button and the list controls bind nothing, so
// both passes skip them.
constexpr control_spec controls[] = {
    {.name = "staff_non_player_history_string_grid",
     .kind = control_kind::string_grid,
     .container = "non_player_history_group",
     .label_name = "staff_label_non_player_history",
     .caption = "Non-Player History",
     .width = 480},
    {.name = "staff_non_player_history_count",
     .kind = control_kind::label,
     .container = "non_player_history_group",
     .caption = "0 of 0 items"},
    {.name = "add_non_player_history_btn",
     .kind = control_kind::button,
     .container = "non_player_history_group",
     .caption = "Add"},
    item_delete_button("delete_non_player_history_btn", "non_player_history_group"),
    {.name = "staff_non_player_history_club",
     .kind = control_kind::combo,
     .container = "edit_staff_non_player_history_panel",
     .label_name = "staff_non_player_history_club_label",
     .caption = "Club",
     .binding = club_combo<&qor_staff_non_player_history::StaffNonPlayerHistoryClubContracted>,
     .choices = "club_list",
     .help = "The club he worked for."},
    {.name = "find_staff_non_player_history_club_btn",
     .kind = control_kind::button,
     .container = "edit_staff_non_player_history_panel",
     .caption = "Find"},
    {.name = "staff_non_player_history_nation",
     .kind = control_kind::combo,
     .container = "edit_staff_non_player_history_panel",
     .label_name = "staff_non_player_history_nation_label",
     .caption = "Nation",
     .binding = name_combo<&qor_staff_non_player_history::StaffNonPlayerHistoryNationContracted>,
     .choices = "nation_list",
     .help = "The nation he worked for."},
    {.name = "staff_non_player_history_job_for_club",
     .kind = control_kind::combo,
     .container = "edit_staff_non_player_history_panel",
     .label_name = "staff_non_player_history_job_for_club_label",
     .caption = "Job",
     .binding = code_combo<&qor_staff_non_player_history::StaffNonPlayerHistoryJobForClub>,
     .choices = "jobs_list",
     .help = "The job he did there."},
    {.name = "staff_non_player_history_date_joined",
     .kind = control_kind::date_edit,
     .container = "edit_staff_non_player_history_panel",
     .label_name = "staff_non_player_history_date_joined_label",
     .caption = "Date Joined",
     .binding = date_field<&qor_staff_non_player_history::StaffNonPlayerHistoryDateJoined>,
     .help = "The date he joined the club or nation."},
    {.name = "staff_non_player_history_date_departed",
     .kind = control_kind::date_edit,
     .container = "edit_staff_non_player_history_panel",
     .label_name = "staff_non_player_history_date_departed_label",
     .caption = "Date Departed",
     .binding = date_field<&qor_staff_non_player_history::StaffNonPlayerHistoryDateDeparted>,
     .help = "The date he left the club or nation."},
    {.name = "staff_non_player_history_marked_for_deletion",
     .kind = control_kind::check_box,
     .container = "edit_staff_non_player_history_panel",
     .label_name = "staff_non_player_history_marked_for_deletion_label",
     .caption = "Marked For Deletion",
     .binding = flag_field<&qor_staff_non_player_history::StaffNonPlayerHistoryMarkedForDeletion>},
};

}  // namespace

// Returns the tab's object name, its caption and the two tables above.
page_spec non_player_history_page() {
  // The & before the first digit makes 1 the tab's keyboard mnemonic.
  return {"tabsheet_staff_np_histories", "&11. NP History", containers, controls};
}
