/*
 * Checks that displaying a staff record fills each item kind's list and panel. The first item
 * owned by the shown member is selected, and its panel shows every field exactly. Counts and
 * delete buttons follow whether the item was exported, and kinds without items hide their panels.
 * add_item builds each item: it writes the id and owner into the record's first bytes, gives every
 * panel field a showable value through the fixture, and pushes the item into the store's current
 * list. An exported item also gets a copy in the originals list. Index sequences expand the
 * per-kind checks once for every item_kind. The last tests call single detail fills directly to
 * check flag parsing, language type mapping, which controls are enabled, and the filling_controls
 * flag.
 */
#include <QAbstractButton>
#include <QComboBox>
#include <QStringListModel>
#include <array>
#include <utility>

#include "change_tracking/item_matching.h"
#include "display_staff_fixture.h"
#include "platform/item_objects.h"
#include "platform/owner_drawn_list_box.h"
#include "platform/string_grid.h"
#include "record_form/item_details.h"
#include "record_form/record_binding.h"
#include "record_form/stored_value_stands.h"
#include "sub_records/display_staff.h"

namespace {

// Items owned by shown_staff must appear in the lists. Items owned by other_staff must stay out,
// so each kind counts two items, not three.
constexpr std::int32_t shown_staff = 4711;
constexpr std::int32_t other_staff = 99;

// Where each kind's items are listed, in item_kind order. Grids and the history list caption
// "row of rows items"; the other lists "n items".
struct kind_controls {
  // Object name of the list box or string grid that holds the kind's items.
  const char* list;
  // True for a string_grid, whose selected item sits in row 1. List boxes select entry 0.
  bool grid;
  // Label whose caption holds the item count.
  const char* count_label;
  const char* delete_button;  // null: not offered by the display
};
// Looked up by static_cast<std::size_t>(Kind), so the entries must stay in item_kind order or a
// kind would be checked against another kind's controls.
constexpr std::array<kind_controls, item_kind_count> kind_controls_of = {{
    {"staff_favourite_staff", false, "staff_favourite_staff_count", "del_favourite_staff_btn"},
    {"staff_disliked_staff", false, "staff_disliked_staff_count", "del_disliked_staff_btn"},
    {"staff_favourite_clubs", false, "staff_favourite_clubs_count", "del_favourite_club_btn"},
    {"staff_disliked_clubs", false, "staff_disliked_clubs_count", "del_disliked_club_btn"},
    {"staff_history", false, "staff_history_count", "del_history_btn"},
    {"staff_language", false, "staff_language_count", "del_language_btn"},
    {"staff_ppm", false, "staff_ppm_count", "del_ppm_btn"},
    {"staff_non_player_history_string_grid", true, "staff_non_player_history_count",
     "delete_non_player_history_btn"},
    {"staff_injury_string_grid", true, "staff_injury_count", nullptr},
    {"staff_job_string_grid", true, "staff_job_count", nullptr},
    {"staff_contract_clauses_string_grid", true, "staff_contract_clauses_count", nullptr},
    {"staff_achievements_string_grid", true, "staff_achievements_count", nullptr},
    {"staff_npt", false, "staff_npt_count", "del_npt_btn"},
    {"staff_days_at_club_nation_string_grid", true, "staff_days_at_club_nation_count", nullptr},
    {"staff_retirement_string_grid", true, "staff_retirement_count", nullptr},
    {"staff_unavailability_string_grid", true, "staff_unavailability_count", nullptr},
    {"staff_long_term_career_string_grid", true, "staff_long_term_career_count", nullptr},
}};

// A control belongs to a kind's panel only when its container is that panel and its bound field
// belongs to that kind's record. Rows with no container are rejected before a string_view is built
// from null.
template <item_kind Kind>
bool in_panel(const control_spec& row) {
  return row.container != nullptr && std::string_view(row.container) == item_panel_name(Kind) &&
         row.binding.field.template belongs_to<item_record<Kind>>();
}

// Visits the matching rows of every record page, in page order and then control order.
template <item_kind Kind, class Visit>
void for_each_panel_row(Visit visit) {
  for (const page_spec& page : record_page_specs()) {
    for (const control_spec& row : page.controls) {
      if (in_panel<Kind>(row))
        visit(row);
    }
  }
}

// An item of `owner` whose every field on the panel holds a value its control can show.
template <item_kind Kind>
item_record<Kind>& add_item(std::int32_t id, std::int32_t owner, bool exported) {
  auto item = std::make_unique<item_record<Kind>>();
  // The id and the owner go into the record's first two int32 slots. The selection check then
  // expects item_owner_id to read shown_staff back from there.
  std::memcpy(static_cast<void*>(item.get()), &id, sizeof id);
  std::memcpy(reinterpret_cast<char*>(item.get()) + sizeof id, &owner, sizeof owner);
  // Each panel field gets a value its control can show, so the round trip in the selection check
  // has something to compare.
  for_each_panel_row<Kind>(
      [&](const control_spec& row) { real_pages_fixture::give_value(row, *item); });
  // Stored 2 shows at combo index 1, as the language test shows. That satisfies the check that
  // every combo sits above index 0.
  if constexpr (Kind == item_kind::language)
    item->StaffLanguagesType = 2;
  // Only exported items get a copy in the originals list. find_original_item then finds it, and
  // the delete button stays hidden.
  if (exported) {
    (store().*item_store<Kind>::originals).push_back(std::make_unique<item_record<Kind>>(*item));
  }
  // The returned reference points at the heap item owned by its unique_ptr, so it stays valid when
  // later pushes grow the vector.
  auto& items = store().*item_store<Kind>::current;
  items.push_back(std::move(item));
  return *items.back();
}

// Ids are 1000 + 10 × kind + n. For example, kind 3 gets 1031 and 1032 for the shown member and
// 1033 for the other member, so ids never repeat across kinds.
template <std::size_t... Kinds>
void add_items_of_every_kind(bool exported, std::index_sequence<Kinds...>) {
  (add_item<static_cast<item_kind>(Kinds)>(1000 + 10 * Kinds + 1, shown_staff, exported), ...);
  (add_item<static_cast<item_kind>(Kinds)>(1000 + 10 * Kinds + 2, shown_staff, exported), ...);
  (add_item<static_cast<item_kind>(Kinds)>(1000 + 10 * Kinds + 3, other_staff, exported), ...);
}

// The shown staff record carries shown_staff as its ID, so displaying it picks out the items that
// add_items_of_every_kind gives that owner.
class display_item_lists : public display_staff_form {
 protected:
  display_item_lists() { staff.StaffID = shown_staff; }

  template <item_kind Kind>
  void expect_first_item_selected_and_shown() {
    using Item = item_record<Kind>;
    const kind_controls& names = kind_controls_of[static_cast<std::size_t>(Kind)];
    const std::string kind = item_panel_name(Kind);
    // The editor's selection for this kind after the display: the current item, its exported
    // original, and its index.
    const item_selection<Kind>& selection = selected_item<Kind>();
    ASSERT_NE(selection.current, nullptr) << kind;
    EXPECT_EQ(item_owner_id(*selection.current), shown_staff) << kind;
    // The original must be the copy found for the current item, which is null when the item was
    // never exported.
    EXPECT_EQ(selection.original, find_original_item<Kind>(selection.current)) << kind;
    // A grid reports index 1 and holds the item in row 1. A list box reports and highlights entry
    // 0.
    if (names.grid) {
      auto* grid = control<string_grid>(names.list);
      EXPECT_EQ(selection.index, 1) << kind;
      EXPECT_EQ(row_object<Item>(grid, 1), selection.current) << kind;
      EXPECT_FALSE(grid->shows_as_empty()) << kind;
    } else {
      auto* list = control<owner_drawn_list_box>(names.list);
      EXPECT_EQ(selection.index, 0) << kind;
      EXPECT_EQ(list->item_index(), 0) << kind;
      EXPECT_EQ(entry_object<Item>(list, 0), selection.current) << kind;
    }
    // Grids and the history list caption a position out of the total. With two shown-member items,
    // that reads "1 of 2 items"; the other lists read "2 items".
    const bool framed = names.grid || Kind == item_kind::history;
    EXPECT_EQ(caption_of(names.count_label), framed ? "1 of 2 items" : "2 items") << kind;
    // The delete button is hidden exactly when the selected item has an original, that is, when it
    // was exported.
    if (names.delete_button != nullptr) {
      EXPECT_EQ(control<QWidget>(names.delete_button)->isHidden(), selection.original != nullptr)
          << kind;
    }
    EXPECT_FALSE(control<QWidget>(item_panel_name(Kind))->isHidden()) << kind;

    // Each panel control shows its field exactly: taking it back changes nothing.
    Item copy = *selection.current;
    for_each_panel_row<Kind>([&](const control_spec& row) {
      QWidget* widget = controls.find(row.name);
      EXPECT_FALSE(holds_stored_value(widget, held_as::stand_in)) << row.name;
      EXPECT_FALSE(apply_bound_control(row, widget, &copy, current_formats())) << row.name;
      // give_value picks values that tick check boxes and move combos past the first entry, so
      // these two checks show that the field's value reached the control rather than a default.
      if (auto* box = qobject_cast<QAbstractButton*>(widget)) {
        EXPECT_TRUE(box->isChecked()) << row.name;
      }
      if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        EXPECT_GT(combo->currentIndex(), 0) << row.name;
      }
    });
    // A byte comparison of the whole item also catches a change that apply_bound_control did not
    // report.
    EXPECT_EQ(std::memcmp(&copy, selection.current, sizeof copy), 0) << kind;
  }

  template <std::size_t... Kinds>
  void expect_every_first_item_shown(std::index_sequence<Kinds...>) {
    (expect_first_item_selected_and_shown<static_cast<item_kind>(Kinds)>(), ...);
  }

  // Used after a member without items is shown. It checks that no pointer or index is left from
  // the member shown before.
  template <item_kind Kind>
  void expect_nothing_selected() {
    const kind_controls& names = kind_controls_of[static_cast<std::size_t>(Kind)];
    const std::string kind = item_panel_name(Kind);
    EXPECT_EQ(selected_item<Kind>().current, nullptr) << kind;
    EXPECT_EQ(selected_item<Kind>().original, nullptr) << kind;
    EXPECT_EQ(selected_item<Kind>().index, -1) << kind;
    EXPECT_TRUE(control<QWidget>(item_panel_name(Kind))->isHidden()) << kind;
    const bool framed = names.grid || Kind == item_kind::history;
    // With nothing to show, the framed captions read "0 of 0 items" and the others "0 items".
    EXPECT_EQ(caption_of(names.count_label), framed ? "0 of 0 items" : "0 items") << kind;
    if (names.grid) {
      EXPECT_TRUE(control<string_grid>(names.list)->shows_as_empty()) << kind;
    }
    if (names.delete_button != nullptr) {
      EXPECT_TRUE(control<QWidget>(names.delete_button)->isHidden()) << kind;
    }
  }

  template <std::size_t... Kinds>
  void expect_nothing_selected_of_any_kind(std::index_sequence<Kinds...>) {
    (expect_nothing_selected<static_cast<item_kind>(Kinds)>(), ...);
  }

  qor_staff staff;
};

constexpr auto every_kind = std::make_index_sequence<item_kind_count>();

TEST_F(display_item_lists, the_first_item_of_every_kind_is_selected_and_shown_in_its_panel) {
  // Exported items have originals, so every delete button stays hidden. The display must also
  // leave the filling flag clear and show no dialog.
  add_items_of_every_kind(true, every_kind);
  ASSERT_TRUE(display_staff(&staff, controls));
  expect_every_first_item_shown(every_kind);
  EXPECT_FALSE(editor().filling_controls);
  EXPECT_TRUE(dialogs.shown().empty()) << dialogs.last().text.toStdString();
}

TEST_F(display_item_lists, items_made_in_the_editor_offer_their_delete_button) {
  // Unexported items have no originals, so each kind that offers a delete button must show it.
  add_items_of_every_kind(false, every_kind);
  display_staff(&staff, controls);
  expect_every_first_item_shown(every_kind);
  for (const char* button : {"del_favourite_staff_btn", "del_history_btn", "del_npt_btn",
                             "delete_non_player_history_btn"}) {
    EXPECT_FALSE(control<QWidget>(button)->isHidden()) << button;
  }
}

// A staff member without items shows empty lists, and nothing of the member shown before stays
// selected for a later edit to land in.
TEST_F(display_item_lists, kinds_without_items_hide_their_panels_and_select_nothing) {
  // The first display fills every kind. The second shows a member with ID 5, who owns none of the
  // items, so every kind must drop its earlier selection.
  add_items_of_every_kind(true, every_kind);
  display_staff(&staff, controls);
  qor_staff without_items;
  without_items.StaffID = 5;
  ASSERT_TRUE(display_staff(&without_items, controls));
  expect_nothing_selected_of_any_kind(every_kind);
  // The hidden history list must not keep the previous member's items behind an empty grid.
  EXPECT_EQ(control<owner_drawn_list_box>("staff_history")->count(), 0);
}

// A flag that reads neither true nor false shows unticked, not as the item before left the box.
TEST_F(display_item_lists, flags_of_the_favourite_kinds_tick_for_true_only) {
  // "True" and "TRUE" tick the box, while "", "false" and "yes" untick it, so the comparison
  // ignores case and accepts only true.
  auto& first = add_item<item_kind::favourite_staff>(1, shown_staff, true);
  first.StaffFavouriteStaffPermanent = "True";
  display_staff(&staff, controls);
  auto* permanent = control<QAbstractButton>("staff_favourite_staff_permanent");
  EXPECT_TRUE(permanent->isChecked());

  // The box is still ticked from the display, so this fill must untick it rather than leave it as
  // it was.
  first.StaffFavouriteStaffPermanent = "";
  fill_staff_favourite_staff_details(&first, controls);
  EXPECT_FALSE(permanent->isChecked());
  first.StaffFavouriteStaffPermanent = "false";
  fill_staff_favourite_staff_details(&first, controls);
  EXPECT_FALSE(permanent->isChecked());

  auto& club = add_item<item_kind::favourite_club>(2, shown_staff, true);
  club.StaffFavouriteClubsMarkedForDeletion = "TRUE";
  fill_staff_favourite_club_details(&club, controls);
  EXPECT_TRUE(control<QAbstractButton>("staff_favourite_club_marked_for_deletion")->isChecked());
  club.StaffFavouriteClubsMarkedForDeletion = "yes";
  fill_staff_favourite_club_details(&club, controls);
  EXPECT_FALSE(control<QAbstractButton>("staff_favourite_club_marked_for_deletion")->isChecked());
}

// Levels 1 to 6 stand one place below their number; an unset or unknown level shows "Not Set"
// (the seventh entry), never "Never".
TEST_F(display_item_lists, a_language_type_shows_one_entry_below_it_and_not_set_otherwise) {
  // The model is set before any fill, so the combo's indices match these seven entries.
  controls.choice_model("staff_language_type")
      ->setStringList({"Mother Tongue", "Fluent", "Good", "Basic", "None", "Never", "Not Set"});
  auto& language = add_item<item_kind::language>(1, shown_staff, true);
  auto* type = control<QComboBox>("staff_language_type");
  // Stored 1 to 6 show at index stored − 1: for example, 2 shows at 1 ("Fluent"). 0, 9 and −3 all
  // show at 6 ("Not Set").
  for (auto [stored, shown] : {std::pair{2, 1}, {1, 0}, {6, 5}, {0, 6}, {9, 6}, {-3, 6}}) {
    language.StaffLanguagesType = stored;
    fill_staff_language_details(&language, controls);
    EXPECT_EQ(type->currentIndex(), shown) << stored;
  }
}

// The career and non-player history panels open only the controls the entry shown uses.
TEST_F(display_item_lists, career_and_non_player_history_panels_open_what_their_entry_uses) {
  // The display selects these items. The values from give_value set a continent, which enables
  // continent and scope and disables club. A club contracted of 0 makes the history panel open
  // nation and close club.
  auto& career = add_item<item_kind::long_term_career>(1, shown_staff, true);
  auto& history = add_item<item_kind::non_player_history>(2, shown_staff, true);
  history.StaffNonPlayerHistoryClubContracted = 0;
  display_staff(&staff, controls);
  EXPECT_TRUE(control<QWidget>("staff_long_term_career_continent")->isEnabled());
  EXPECT_TRUE(control<QWidget>("staff_long_term_career_scope")->isEnabled());
  EXPECT_FALSE(control<QWidget>("staff_long_term_career_club")->isEnabled());
  EXPECT_FALSE(control<QWidget>("staff_non_player_history_club")->isEnabled());
  EXPECT_TRUE(control<QWidget>("staff_non_player_history_nation")->isEnabled());

  // With continent, nation and division all cleared, the same fill closes continent and opens club
  // instead.
  career.StaffLongTermCareerContinent = 0;
  career.StaffLongTermCareerNation = "";
  career.StaffLongTermCareerDivision = 0;
  fill_staff_long_term_career_details(&career, controls);
  EXPECT_FALSE(control<QWidget>("staff_long_term_career_continent")->isEnabled());
  EXPECT_TRUE(control<QWidget>("staff_long_term_career_club")->isEnabled());
}

// A detail fill on its own sets the flag while it runs and leaves it as it found it; a null
// item changes nothing.
TEST_F(display_item_lists, detail_fills_leave_filling_controls_as_they_found_it) {
  auto& job = add_item<item_kind::job>(1, shown_staff, true);
  // A null item returns false, while a real item returns true.
  EXPECT_FALSE(fill_staff_job_details(nullptr, controls));
  EXPECT_TRUE(fill_staff_job_details(&job, controls));
  EXPECT_FALSE(editor().filling_controls);
  // A fill started while the flag is already set must leave it set, so it restores the earlier
  // value rather than clearing it.
  editor().filling_controls = true;
  fill_staff_job_details(&job, controls);
  EXPECT_TRUE(editor().filling_controls);
}

}  // namespace
