// The record pages hold the values of the record they were filled from, and a commit takes them
// into that record alone. At a switch the record on screen changes first; a page the new
// record has not (7. Pos and 8. Player for a non-player) is then left with the focus on one of
// its controls, whose exit handler commits the pages: that commit must not carry the record
// before into the new one.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>

#include "../support/menu_bar_click.h"
#include "../support/window_keys.h"
#include "analysis/error_check_flags.h"
#include "file_menu_test_support.h"
#include "platform/item_objects.h"
#include "platform/owner_drawn_list_view.h"
#include "record_form/editor_state.h"
#include "records/staff_fields.h"
#include "records/staff_record.h"
#include "same_records.h"

namespace fs = std::filesystem;

namespace {

constexpr std::int32_t player_id = 28000100;      // Tomas, a player
constexpr std::int32_t non_player_id = 28000117;  // Gustav, a non-player

// A control of 7. Pos or 8. Player whose exit handler commits the pages, and the field it edits.
struct committing_control {
  const char* name;
  std::string_view field;
};

constexpr committing_control committing_controls[] = {
    {"staff_pl_current_ability", "StaffPlayerCurrentAbility"},
    {"staff_pl_potential_ability", "StaffPlayerPotentialAbility"},
    {"staff_pl_current_reputation", "StaffPlayerCurrentReputation"},
    {"staff_pl_goalkeeper", "StaffPlayerGoalkeeper"},
    {"staff_pl_current_ability2", "StaffPlayerCurrentAbility"},
    {"staff_pl_left_foot", "StaffPlayerLeftFoot"},
    {"staff_pl_right_foot", "StaffPlayerRightFoot"},
    {"staff_pl_acceleration", "StaffPlayerAcceleration"},
};

// The fields in which two records differ, by their column names.
std::set<std::string_view> differing_fields(const qor_staff& a, const qor_staff& b) {
  std::set<std::string_view> names;
  const auto* bytes_a = reinterpret_cast<const std::byte*>(&a);
  const auto* bytes_b = reinterpret_cast<const std::byte*>(&b);
  for (const field_descriptor& field : staff_fields()) {
    if (!same_field_value(bytes_a, bytes_b, field))
      names.insert(field.name);
  }
  return names;
}

// What the user may have changed in the record: the field typed into, and the stamp.
void expect_only_the_typed_change(const qor_staff& before, const qor_staff& after,
                                  std::string_view field) {
  std::set<std::string_view> changed = differing_fields(before, after);
  EXPECT_TRUE(changed.contains(field)) << field;
  changed.erase(field);
  changed.erase("DateUpdated");
  EXPECT_EQ(changed, std::set<std::string_view>{});
}

class record_switch_commits : public file_menu_test {
 public:
  // The routes below work the window.
  using file_menu_test::click_staff_entry;
  using file_menu_test::list_entry_of;
  using file_menu_test::select_staff;
  using file_menu_test::window;

  const qor_staff* staff(std::int32_t id) { return find_staff(store().staff_list, id); }

 protected:
  void SetUp() override {
    // No leave check asks anything on the way.
    error_checks() = error_check_flags{false, false, false, false, false, false};
    opened = copy_to_folder(example_club_file());
    open_through_menu(opened);
    environment.dialogs.clear();
  }

  // The player shown, the control focused as by a click and a new value typed over its own;
  // the records as they were before the typing are kept.
  void type_into_the_player(const committing_control& control) {
    select_staff(player_id);
    focus_on(control.name);
    QLineEdit* typed_into = edit(control.name);
    const int value = typed_into->text().toInt();
    // Down where the value allows it: a current ability above the potential one is questioned.
    const bool up = value <= 1 || std::string_view(control.name) == "staff_pl_potential_ability";
    before = take_staff_snapshot(store());
    press_on(window, Qt::Key_A, Qt::ControlModifier);
    type_on(window, std::to_string(up ? value + 1 : value - 1).c_str());
    ASSERT_EQ(QApplication::focusWidget(), typed_into);
  }

  // The player's record now against the one before the typing, every other record unchanged.
  void expect_only_the_players_change(std::string_view field) {
    ASSERT_GE(before.current.size(), store().staff_list.size() - 1);
    for (std::size_t index = 0; index < before.current.size(); ++index) {
      const qor_staff& was = before.current[index];
      const qor_staff* now = staff(was.StaffID);
      ASSERT_NE(now, nullptr);
      SCOPED_TRACE(was.StaffID);
      if (was.StaffID == player_id)
        expect_only_the_typed_change(was, *now, field);
      else
        EXPECT_TRUE(same_record(was, *now)) << differing_fields(was, *now).size() << " fields";
    }
  }

  fs::path opened;
  staff_snapshot before;
};

// Each way to another record with the focus on a control of the player's pages.
struct switch_route {
  const char* name;
  void (*take)(record_switch_commits& test);
};

const switch_route switch_routes[] = {
    {"a click on the non-player's entry",
     [](record_switch_commits& test) {
       test.click_staff_entry(test.list_entry_of(test.staff(non_player_id)));
     }},
    {"the arrow keys in the list",
     [](record_switch_commits& test) {
       const int from = test.list_entry_of(test.staff(player_id));
       const int to = test.list_entry_of(test.staff(non_player_id));
       test.click_staff_entry(from);
       for (int step = from; step != to; step += to > from ? 1 : -1)
         press_on(test.window, to > from ? Qt::Key_Down : Qt::Key_Up);
     }},
    // As the analysis lists go to a record, the focus left where it was.
    {"the list's choice made by the window",
     [](record_switch_commits& test) { test.select_staff(non_player_id); }},
    {"a sort that puts the non-players first",
     [](record_switch_commits& test) {
       QComboBox* attribute = test.window.sort_by_attribute;
       attribute->setCurrentIndex(attribute->findText("Classification;", Qt::MatchStartsWith));
       test.window.sort_asc_btn->click();
       ASSERT_EQ(editor().current_staff->StaffClassification, 1);
     }},
};

TEST_F(record_switch_commits, a_switch_to_a_non_player_commits_only_into_the_record_left) {
  for (const committing_control& control : committing_controls) {
    for (const switch_route& route : switch_routes) {
      SCOPED_TRACE(std::string(control.name) + ", " + route.name);
      type_into_the_player(control);
      route.take(*this);
      QApplication::processEvents();
      ASSERT_NE(editor().current_staff->StaffID, player_id);
      expect_only_the_players_change(control.field);
      EXPECT_EQ(environment.dialogs.shown_texts(), std::vector<QString>{});
    }
  }
}

// Edit > Add staff shows a new record: it starts as made, whatever the pages held.
TEST_F(record_switch_commits, a_staff_member_added_starts_empty) {
  for (const committing_control& control : committing_controls) {
    SCOPED_TRACE(control.name);
    type_into_the_player(control);
    click_menu_bar_entry(window.menuBar(), window.menu_edit, window.menu_new);
    const qor_staff* added = editor().current_staff;
    ASSERT_EQ(added, store().staff_list.back().get());
    EXPECT_EQ(differing_fields(staff_as_added(added->StaffID), *added),
              std::set<std::string_view>{});
    expect_only_the_players_change(control.field);
  }
}

// File > Open saves the player's change and shows the other file's first record, a
// non-player, as the file holds it.
TEST_F(record_switch_commits, a_file_opened_shows_its_first_record_as_stored) {
  // A copy whose non-player is listed first.
  std::string bytes = read_file_bytes(example_club_file());
  const std::string gustav_line = "\"" + std::to_string(non_player_id) + "\";";
  const std::size_t line = bytes.find("\n" + gustav_line);
  ASSERT_NE(line, std::string::npos);
  std::size_t field = line + 1;
  for (int column = 0; column < 4; ++column)
    field = bytes.find(';', field) + 1;
  bytes.replace(field, bytes.find(';', field) - field, "\"Aalberg\"");
  const fs::path other = folder.path() / "Other.staff";
  write_file_bytes(other, bytes);
  data_set as_stored;
  ASSERT_TRUE(reload_file(other, as_stored));

  for (const committing_control& control : committing_controls) {
    SCOPED_TRACE(control.name);
    open_through_menu(opened);
    type_into_the_player(control);
    environment.dialogs.clear();
    environment.dialogs.queue_answer(dialog_answer::yes);  // save the changes
    environment.dialogs.queue_path(qt_path(other));
    press_on(window, Qt::Key_O, Qt::ControlModifier);
    QApplication::processEvents();
    ASSERT_EQ(editor().current_staff->StaffID, non_player_id);

    // The load sorts the vector by name; each record as the file holds it.
    for (const auto& stored : as_stored.records.staff_list) {
      const qor_staff* shown = staff(stored->StaffID);
      ASSERT_NE(shown, nullptr);
      EXPECT_EQ(differing_fields(*stored, *shown), std::set<std::string_view>{}) << stored->StaffID;
    }
    data_set saved;
    ASSERT_TRUE(reload_file(opened, saved));
    const qor_staff* player = find_staff(saved.records.staff_list, player_id);
    ASSERT_NE(player, nullptr);
    const auto was = std::find_if(before.current.begin(), before.current.end(),
                                  [](const qor_staff& s) { return s.StaffID == player_id; });
    expect_only_the_typed_change(*was, *player, control.field);
  }
}

}  // namespace
