// A value refused on leaving shows its message once for each thing the user does, also when the
// user clicks on at once as the message closes, before the window is active again: a click then
// reached its control unchecked, so Del deleted the item whose panel held the refused date, and
// the hidden date's message came back each time the window was activated, endlessly.
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <filesystem>
#include <string>

#include "change_tracking/item_matching.h"
#include "file_menu_test_support.h"
#include "platform/owner_drawn_list_view.h"
#include "record_form/editor_state.h"
#include "records/item_vectors.h"
#include "sub_records/item_list_kinds.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* from_date = "staff_injury_injured_from";

class refused_value_messages : public file_menu_test {
 public:
  // What the user does with the refused date in its edit.
  void click_del() {
    QTest::mouseClick(window.controls().find("delete_injury_btn"), Qt::LeftButton);
  }
  void click_other_staff() {
    const int shown = window.list_box->item_index();
    click_staff_entry(shown == 0 ? 1 : 0);
  }
  void save_by_menu() { window.menu_save->trigger(); }

 protected:
  // A staff member without injuries, a new one added and "99/99/2099" typed as its start.
  refused_value_messages() : path(copy_to_folder(example_club_file())) {
    open_through_menu(path);
    for (const auto& staff : store().staff_list) {
      if (items_owned_by(items_of<item_kind::injury>(), staff->StaffID).empty()) {
        select_staff(staff->StaffID);
        break;
      }
    }
    focus_on("add_injury_btn");
    QTest::mouseClick(window.controls().find("add_injury_btn"), Qt::LeftButton);
    QLineEdit* from = edit(from_date);
    QTest::mouseClick(from, Qt::LeftButton);
    from->selectAll();
    QTest::keyClicks(from, "99/99/2099");
    QApplication::processEvents();
    environment.dialogs.clear();
    staff = editor().current_staff;
    injuries = items_of<item_kind::injury>().size();
    bytes = read_file_bytes(path);
  }

  // The program waits for the user again, as many times as any repeat would need to show.
  static void let_events_run() {
    for (int round = 0; round < 8; ++round)
      QApplication::processEvents();
  }

  // One refusal more, and nothing else: the record, its items and the file stay, and the
  // focus is back in the date.
  void expect_one_refusal_more(std::size_t& shown) {
    ++shown;
    ASSERT_EQ(environment.dialogs.shown().size(), shown);
    EXPECT_TRUE(environment.dialogs.last().text.startsWith("Invalid date"));
    EXPECT_EQ(editor().current_staff, staff);
    EXPECT_EQ(items_of<item_kind::injury>().size(), injuries);
    EXPECT_TRUE(read_file_bytes(path) == bytes);
    EXPECT_EQ(window.focusWidget(), edit(from_date));
  }

  fs::path path;
  const qor_staff* staff = nullptr;
  std::size_t injuries = 0;
  std::string bytes;
};

struct user_action {
  const char* name;
  void (refused_value_messages::*act)();
};

constexpr user_action user_actions[] = {
    {"a click on Del", &refused_value_messages::click_del},
    {"a click on another staff member", &refused_value_messages::click_other_staff},
    {"File > Save", &refused_value_messages::save_by_menu},
};

// Del, another staff member, File > Save, one after the other: one message each.
TEST_F(refused_value_messages, one_for_each_action) {
  std::size_t shown = 0;
  for (const user_action& action : user_actions) {
    SCOPED_TRACE(action.name);
    (this->*action.act)();
    let_events_run();
    expect_one_refusal_more(shown);
  }
}

// The user leaves for the Until date and, as that refusal's message closes, goes on at once: the
// click or the menu comes before the window is active again.
TEST_F(refused_value_messages, one_for_each_action_taken_as_the_last_message_closes) {
  std::size_t shown = 0;
  for (const user_action& action : user_actions) {
    SCOPED_TRACE(action.name);
    QTest::mouseClick(edit("staff_injury_injured_to"), Qt::LeftButton);
    expect_one_refusal_more(shown);
    (this->*action.act)();
    let_events_run();
    expect_one_refusal_more(shown);
  }
}

}  // namespace
