/*
 * Tests for File > New (Add staff) in the main window. Each test opens a copy of a fixture through
 * the file menu using the file_menu_test fixture, triggers the New action or Ctrl+N, then checks
 * the staff store, the editor state and the staff list box. The checks cover the record's id
 * against the temporary id counter, its equality with staff_as_added, the absence of an original
 * in staff_orig_list, the [New] heading, the status count and where the focus lands. Later tests
 * chain New with a second add, a save, a reopen or the sort buttons, to check that the record's
 * id, entry text and list place stay in step with the store.
 */
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <filesystem>
#include <functional>
#include <vector>

#include "../support/menu_bar_click.h"
#include "../support/window_keys.h"
#include "file_menu_test_support.h"
#include "main_window/staff_list_texts.h"
#include "platform/item_objects.h"
#include "platform/owner_drawn_list_view.h"
#include "platform/page_control.h"
#include "platform/win1252.h"
#include "record_form/editor_state.h"
#include "records/record_store.h"

namespace fs = std::filesystem;

namespace {

using add_staff = file_menu_test;

// Builds the heading the staff label shows for a record with no original: the file title from
// file_data() followed by " Staff [New]". The conversion from Latin-1 maps each byte of the title
// to one character.
QString new_heading() {
  return QString::fromLatin1(std::string(file_data().file_title.view()) + " Staff [New]");
}

// The fixture holds three staff, so one New makes four. The new record takes the counter value
// read before the trigger, becomes both the last record of staff_list and the editor's current
// record, and no dialog appears.
TEST_F(add_staff, makes_a_new_player_with_the_next_temporary_id_and_shows_it_as_new) {
  open_through_menu(copy_to_folder(fixture_file("every_section.staff")));
  // This is read before New because the add consumes this value, and the checks below expect the
  // new record to carry it.
  const std::int32_t first_id = store().temporary_id_counter;
  environment.dialogs.clear();
  window.menu_new->trigger();

  EXPECT_TRUE(environment.dialogs.shown().empty());
  ASSERT_EQ(store().staff_list.size(), 4u);
  const qor_staff* added = store().staff_list.back().get();
  EXPECT_TRUE(same_record(*added, staff_as_added(first_id)));
  // The id has no original, and that absence is what makes the heading show [New] and leaves
  // original_staff null.
  EXPECT_EQ(find_staff(store().staff_orig_list, first_id), nullptr);
  EXPECT_EQ(editor().current_staff, added);
  EXPECT_EQ(editor().original_staff, nullptr);
  EXPECT_EQ(window.list_box->count(), 4);
  EXPECT_EQ(editor().current_staff_index, list_entry_of(added));
  EXPECT_EQ(window.list_box->item_index(), list_entry_of(added));
  EXPECT_EQ(window.label_staff->text(), new_heading());
  EXPECT_EQ(window.status_panel(0), "4 items");
  EXPECT_EQ(edit("staff_id")->text(), QString::number(first_id));
  // Adding is no change in itself; filling the new record in is.
  EXPECT_FALSE(editor().data_modified);
}

// The second New commits the first added record together with its typed second name, then appends
// another record at first_id + 1. The typed edit, not the adds, is what sets data_modified.
TEST_F(add_staff, a_second_add_commits_the_first_new_record_and_takes_the_next_id) {
  open_through_menu(copy_to_folder(fixture_file("every_section.staff")));
  const std::int32_t first_id = store().temporary_id_counter;
  window.menu_new->trigger();
  edit("staff_second_name")->setText("Ashgrove");
  window.menu_new->trigger();

  ASSERT_EQ(store().staff_list.size(), 5u);
  // Index 3 holds the first added record because the fixture brings three records and each add
  // goes to the back.
  EXPECT_EQ(store().staff_list[3]->StaffID, first_id);
  EXPECT_EQ(store().staff_list[3]->StaffSecondName, "Ashgrove");
  EXPECT_EQ(store().staff_list[4]->StaffID, first_id + 1);
  EXPECT_EQ(editor().current_staff, store().staff_list[4].get());
  EXPECT_TRUE(editor().data_modified);
}

// After a save and a reopen, the record is found by its id in the current list but not among the
// originals, whose count stays at the fixture's three.
TEST_F(add_staff, the_new_record_survives_save_and_reopen_still_without_an_original) {
  const fs::path path = copy_to_folder(fixture_file("every_section.staff"));
  open_through_menu(path);
  const std::int32_t id = store().temporary_id_counter;
  window.menu_new->trigger();
  edit("staff_first_name")->setText("Milo");
  edit("staff_second_name")->setText("Ashgrove");
  window.menu_save->trigger();
  ASSERT_EQ(environment.dialogs.shown_texts().back(), "Data written to file.");

  environment.dialogs.clear();
  open_through_menu(path);
  EXPECT_TRUE(environment.dialogs.all_as_scripted());
  const qor_staff* reopened = find_staff(store().staff_list, id);
  ASSERT_NE(reopened, nullptr);
  EXPECT_EQ(reopened->StaffFirstName, "Milo");
  EXPECT_EQ(reopened->StaffSecondName, "Ashgrove");
  EXPECT_EQ(reopened->StaffClassification, 2);
  EXPECT_EQ(reopened->StaffJobForClub, 11);
  // Saving does not give an added record an original, so it still reads as new after the reopen.
  EXPECT_EQ(find_staff(store().staff_orig_list, id), nullptr);
  EXPECT_EQ(store().staff_orig_list.size(), 3u);
  EXPECT_EQ(window.list_box->count(), 4);
  // The counter starts above the record made in the editor.
  window.menu_new->trigger();
  EXPECT_EQ(editor().current_staff->StaffID, id + 1);
}

// The new record's entry, blank as it is added, shows the name typed as soon as a save commits
// it, by either route, while the record is still the one on screen.
TEST_F(add_staff, the_new_records_entry_gets_its_name_at_the_save) {
  // Each save route runs in turn on a freshly reopened file, so each one starts from a blank new
  // entry.
  struct save_route {
    const char* name;
    std::function<void()> save;
  };
  const std::vector<save_route> routes = {
      {"File > Save by Ctrl+S", [this] { press_on(window, Qt::Key_S, Qt::ControlModifier); }},
      {"File > Save as",
       [this] {
         // The path is queued before the menu click because the scripted save dialog is shown
         // during the click and returns this answer.
         environment.dialogs.queue_path(qt_path(folder.path() / "Copy.staff"));
         click_menu_bar_entry(window.menuBar(), window.menu_file, window.menu_save_as);
       }},
  };
  const fs::path path = copy_to_folder(fixture_file("every_section.staff"));
  for (const save_route& route : routes) {
    SCOPED_TRACE(route.name);
    open_through_menu(path);
    press_on(window, Qt::Key_N, Qt::ControlModifier);
    // The entry index is taken right after the add and checked again after the save. This proves
    // the save filled in the same entry without moving the record in the list.
    const int entry = list_entry_of(editor().current_staff);
    ASSERT_EQ(window.list_box->entry_text(entry), "");
    // Typing lands in the first name because New puts the focus there.
    type_on(window, "Milo");
    focus_on("staff_second_name");
    type_on(window, "Ashgrove");
    // Clearing here leaves only the save's own dialogs, so back() is the save's final message.
    environment.dialogs.clear();

    route.save();

    EXPECT_EQ(environment.dialogs.shown_texts().back(), "Data written to file.");
    // The entry shows the second name, a comma, then the first name.
    EXPECT_EQ(window.list_box->entry_text(entry).toStdString(), "Ashgrove, Milo");
    EXPECT_EQ(list_entry_of(editor().current_staff), entry);
  }
}

// A file with no staff records opens with the record pages disabled. The first New enables them
// and gives the list its single entry.
TEST_F(add_staff, into_a_file_without_staff_enables_the_record_pages) {
  const fs::path path = write_file_without_staff();
  open_through_menu(path);
  ASSERT_FALSE(window.pc_staff->isEnabled());

  window.menu_new->trigger();

  EXPECT_TRUE(window.pc_staff->isEnabled());
  EXPECT_EQ(window.list_box->count(), 1);
  ASSERT_NE(editor().current_staff, nullptr);
  EXPECT_EQ(editor().current_staff->StaffID, 50001);
  EXPECT_EQ(window.label_staff->text(), new_heading());
}

TEST_F(add_staff, puts_the_focus_in_the_new_records_first_name_wherever_it_was) {
  // Each start moves the focus or the page elsewhere before New: a list entry, a field on another
  // page, or the analysis page, which hides the record pages.
  struct start {
    const char* name;
    std::function<void()> go_there;
  };
  const std::vector<start> starts = {
      {"the staff list", [this] { click_staff_entry(1); }},
      {"a field of another page", [this] { focus_on("staff_pl_pace"); }},
      {"the analysis page",
       [this] {
         window.main_page_control->set_active_page_index(
             window.main_page_control->indexOf(window.analysis_tab));
       }},
  };
  const fs::path path = copy_to_folder(fixture_file("every_section.staff"));
  for (const start& from : starts) {
    SCOPED_TRACE(from.name);
    open_through_menu(path);
    from.go_there();
    environment.dialogs.clear();
    window.menu_new->trigger();

    // The first-name edit must be both focused and visible, so New has to switch back to its page
    // from any of the starts.
    QWidget* first_name = window.controls().find("staff_first_name");
    EXPECT_EQ(QApplication::focusWidget(), first_name);
    EXPECT_TRUE(first_name->isVisible());
    EXPECT_EQ(editor().current_staff, store().staff_list.back().get());
    EXPECT_TRUE(environment.dialogs.shown().empty());
    // Moving there is no edit of the new record.
    EXPECT_FALSE(editor().data_modified);
  }
}

// The pages are disabled before this New, and a disabled Qt widget cannot take focus. So the focus
// can only land once the add has enabled them.
TEST_F(add_staff, into_a_file_without_staff_focuses_the_first_name_once_the_pages_are_enabled) {
  open_through_menu(write_file_without_staff());
  window.menu_new->trigger();
  EXPECT_EQ(QApplication::focusWidget(), window.controls().find("staff_first_name"));
}

// With no file open, New adds no record and leaves the list empty.
TEST_F(add_staff, does_nothing_before_a_file_is_open) {
  window.menu_new->trigger();
  EXPECT_TRUE(store().staff_list.empty());
  EXPECT_EQ(window.list_box->count(), 0);
}

// After each sort every entry shows and carries the record at its place in the staff vector,
// the one Add staff made included.
TEST_F(add_staff, sorts_around_an_add_leave_every_entry_with_its_own_record_and_text) {
  open_through_menu(copy_to_folder(fixture_file("every_section.staff")));
  // Checks that entry i carries staff_list[i] as its object. It also checks that entry i shows the
  // text staff_entry_texts builds for that record under the given sort attribute, converted from
  // Windows-1252.
  const auto expect_entries_follow_the_records = [&](int attribute) {
    const auto& staff = store().staff_list;
    ASSERT_EQ(window.list_box->count(), static_cast<int>(staff.size()));
    staff_entry_texts texts(true, attribute);
    for (std::size_t i = 0; i < staff.size(); ++i) {
      const int index = static_cast<int>(i);
      EXPECT_EQ(entry_object<qor_staff>(window.list_box, index), staff[i].get()) << i;
      EXPECT_EQ(window.list_box->entry_text(index), from_win1252(texts(*staff[i]))) << i;
    }
  };
  window.sort_by_attribute->setCurrentIndex(1);  // "SecondName; 1"
  // A descending sort comes first, so the ascending sort after the add has to move entries.
  window.sort_desc_btnClick();
  expect_entries_follow_the_records(1);

  window.menu_new->trigger();
  // This second name sorts first. After the ascending sort the new record must be at index 0, and
  // it must still be both the editor's current record and the list selection.
  edit("staff_second_name")->setText("Aardvark");
  window.sort_asc_btnClick();
  expect_entries_follow_the_records(1);
  // With no first name the entry shows only the second name, and attribute 1 appends the sorted-by
  // value in parentheses.
  EXPECT_EQ(to_win1252(window.list_box->entry_text(0)), "Aardvark (Aardvark)");
  EXPECT_EQ(editor().current_staff, store().staff_list.front().get());
  EXPECT_EQ(window.list_box->item_index(), 0);

  window.sort_by_attribute->setCurrentIndex(3);  // "DateOfBirth; 3", the order kept
  // Changing the attribute rebuilds every entry text under attribute 3. The selection must stay on
  // the first entry.
  window.sort_by_attributeChange();
  expect_entries_follow_the_records(3);
  EXPECT_EQ(window.list_box->item_index(), 0);
}

}  // namespace
