// An edit shows the start of its text when the user is not in it: as a record fills it and once
// the user leaves it for another control. A context menu or another window only borrows the
// focus: the user comes back to the selection and the cursor as they were.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <ostream>
#include <string>
#include <vector>

#include "../support/context_menu_click.h"
#include "file_menu_test_support.h"
#include "platform/page_control.h"

namespace {

// Every staff member with names longer than their edits.
class long_texts : public file_menu_test {
 protected:
  void SetUp() override {
    data_set data;
    ASSERT_TRUE(reload_file(fixture_file("every_section.staff"), data));
    for (auto& staff : data.records.staff_list) {
      staff->StaffSecondName = "Vandersteenhoven-Oosterhuizen van Kleinwijkerveld";
      staff->StaffFullName = "Bartholomeus Vandersteenhoven-Oosterhuizen Klein";
    }
    open_through_menu(write_as_saved(data, "Names.staff"));
  }

  // Every edit of the record pages and the item panels that shows a text and is not focused
  // shows its start.
  void expect_every_edit_at_its_start() {
    for (const QLineEdit* shown : window.pc_staff->findChildren<QLineEdit*>()) {
      if (!shown->text().isEmpty() && !shown->hasFocus()) {
        EXPECT_EQ(shown->cursorPosition(), 0) << shown->objectName().toStdString();
      }
    }
  }
};

TEST_F(long_texts, every_edit_shows_its_start_as_a_record_fills_it) {
  const QLineEdit* full_name = edit("staff_full_name");
  ASSERT_GT(full_name->fontMetrics().horizontalAdvance(full_name->text()), full_name->width());
  expect_every_edit_at_its_start();
  select_staff(store().staff_list.back()->StaffID);
  expect_every_edit_at_its_start();
}

// Each way the user leaves an edit for another control of the window.
struct leaving {
  const char* name;
  void (*leave)(QLineEdit* left, QLineEdit* next);
};
const leaving leavings[] = {
    {"tab", [](QLineEdit* left, QLineEdit*) { QTest::keyClick(left, Qt::Key_Tab); }},
    {"backtab", [](QLineEdit* left, QLineEdit*) { QTest::keyClick(left, Qt::Key_Backtab); }},
    {"click", [](QLineEdit*, QLineEdit* next) { QTest::mouseClick(next, Qt::LeftButton); }},
};

TEST_F(long_texts, a_name_left_for_another_control_shows_its_start) {
  for (const leaving& way : leavings) {
    SCOPED_TRACE(way.name);
    for (const char* name : {"staff_second_name", "staff_full_name"}) {
      focus_on(name);
      QTest::keyClick(edit(name), Qt::Key_End);
      way.leave(edit(name), edit("staff_first_name"));
      ASSERT_NE(QApplication::focusWidget(), edit(name)) << name;
      EXPECT_EQ(edit(name)->cursorPosition(), 0) << name;
    }
  }
}

// A value refused on leaving keeps the user where they stopped typing, whichever way they left:
// the focus came back instead of going to another control.
TEST_F(long_texts, a_refused_value_keeps_the_cursor_where_typing_stopped) {
  for (const leaving& way : leavings) {
    for (const char* name : {"staff_int_apps", "staff_club_estimated_wage"}) {
      SCOPED_TRACE(testing::Message() << way.name << ' ' << name);
      environment.dialogs.clear();
      focus_on(name);
      QLineEdit* typed_into = edit(name);
      typed_into->selectAll();
      QTest::keyClicks(typed_into, "107x");
      way.leave(typed_into, edit("staff_first_name"));
      // The refusal's message box hands the activation back once events run.
      QApplication::processEvents();
      ASSERT_EQ(QApplication::focusWidget(), typed_into);
      EXPECT_EQ(environment.dialogs.shown().size(), 1u);

      QTest::keyClick(typed_into, Qt::Key_Backspace);
      QTest::keyClick(typed_into, Qt::Key_Tab);
      QApplication::processEvents();
      EXPECT_NE(QApplication::focusWidget(), typed_into);
      EXPECT_EQ(typed_into->text(), "107");
    }
  }
}

// Two money edits, one on each page that shows a wage triplet, and a name edit; with what each
// shows at rest once "15000" is typed.
struct typed_edit {
  const char* name;
  const char* at_rest;
};
const typed_edit edits[] = {
    {"staff_club_estimated_wage", "15,000"},
    {"staff_future_transfer_estimated_wage_year", "15,000"},
    {"staff_second_name", "15000"},
};

void PrintTo(const typed_edit& typed, std::ostream* out) {
  *out << typed.name;
}

class borrowed_focus : public file_menu_test, public testing::WithParamInterface<typed_edit> {
 protected:
  void SetUp() override {
    open_through_menu(copy_to_folder(fixture_file("every_section.staff")));
    environment.dialogs.clear();
    focus_on(GetParam().name);
    typed_into = edit(GetParam().name);
    typed_into->selectAll();
  }

  // Another top-level window takes the activation, then hands it back.
  void visit_another_window() {
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), nullptr);
    other.hide();
    QApplication::setActiveWindow(&window);
    QApplication::processEvents();
  }

  QLineEdit* typed_into = nullptr;
};

TEST_P(borrowed_focus, the_context_menu_copies_and_pastes_over_the_selection) {
  QTest::keyClicks(typed_into, "1");
  typed_into->selectAll();
  QGuiApplication::clipboard()->setText("before");

  click_context_menu_entry(typed_into, "&Copy");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "1");
  EXPECT_EQ(typed_into->selectedText(), "1");

  QGuiApplication::clipboard()->setText("4321");
  click_context_menu_entry(typed_into, "&Paste");
  EXPECT_EQ(typed_into->text(), "4321");
  EXPECT_EQ(QApplication::focusWidget(), typed_into);
}

TEST_P(borrowed_focus, typing_goes_on_where_it_stopped_after_another_window) {
  QTest::keyClicks(typed_into, "15");
  visit_another_window();
  ASSERT_EQ(QApplication::focusWidget(), typed_into);
  QTest::keyClicks(typed_into, "000");
  EXPECT_EQ(typed_into->text(), "15000");

  QTest::keyClick(typed_into, Qt::Key_Tab);
  EXPECT_NE(QApplication::focusWidget(), typed_into);
  EXPECT_EQ(typed_into->text(), GetParam().at_rest);
  EXPECT_EQ(typed_into->cursorPosition(), 0);
  EXPECT_EQ(environment.dialogs.shown_texts(), std::vector<QString>{});
}

// The selection made before the window switch is still there: typing replaces it.
TEST_P(borrowed_focus, typing_replaces_the_selection_kept_across_another_window) {
  QTest::keyClicks(typed_into, "15");
  typed_into->selectAll();
  visit_another_window();
  ASSERT_EQ(QApplication::focusWidget(), typed_into);
  EXPECT_EQ(typed_into->selectedText(), "15");
  QTest::keyClicks(typed_into, "7");
  EXPECT_EQ(typed_into->text(), "7");
}

INSTANTIATE_TEST_SUITE_P(money_and_name_edits, borrowed_focus, testing::ValuesIn(edits),
                         [](const testing::TestParamInfo<typed_edit>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
