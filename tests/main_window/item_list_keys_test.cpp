// The Delete and Insert keys of the item lists and grids in the window, where Edit > Delete has
// Del as its shortcut: the keys reach the list with the focus, and the shortcut keeps working in
// the edits.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include "../sub_records/item_panel_views.h"
#include "example_item_lists.h"
#include "sub_records/item_list_kinds.h"
#include "sub_records/item_list_places.h"

namespace {

class item_list_keys : public example_item_lists {
 protected:
  // Pressed as a user presses it: on the control with the focus, menu shortcuts taking part,
  // once the program waits for input again (a question's box has given the window back its
  // activation and focus).
  static void press(Qt::Key key) {
    QApplication::processEvents();
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    QTest::keyClick(focused, key);
  }
};

// In every list and grid, on a staff member whose item shown is exported: Delete leaves it
// (and asks nothing); Insert adds a new item; Delete then removes it, the grids after their
// question, and a grid's Cancel keeps it.
TEST_F(item_list_keys, delete_deletes_a_new_item_and_leaves_an_exported_one_in_every_list) {
  for (const item_list_place& place : item_list_places()) {
    item_panel_views::visit_kind(place.kind, [&](auto shown_kind) {
      constexpr item_kind Kind = decltype(shown_kind)::value;
      constexpr bool grid = item_list_kind<Kind>::grid;
      SCOPED_TRACE(place.list);
      show_an_exported_item<Kind>();
      if (HasFatalFailure())
        return;
      focus_on(place.list);
      ASSERT_EQ(QApplication::focusWidget(), window.controls().find(place.list));
      const std::size_t exported_count = items_of<Kind>().size();
      environment.dialogs.clear();

      press(Qt::Key_Delete);
      EXPECT_EQ(items_of<Kind>().size(), exported_count);
      EXPECT_TRUE(environment.dialogs.shown().empty());

      press(Qt::Key_Insert);
      ASSERT_EQ(items_of<Kind>().size(), exported_count + 1);
      ASSERT_EQ(selected_item<Kind>().original, nullptr);
      if (grid) {
        environment.dialogs.queue_answer(dialog_answer::cancel);
        press(Qt::Key_Delete);
        EXPECT_EQ(items_of<Kind>().size(), exported_count + 1);
        ASSERT_EQ(environment.dialogs.shown().size(), 1u);
        EXPECT_TRUE(environment.dialogs.last().text.startsWith(place.delete_question))
            << environment.dialogs.last().text.toStdString();
        EXPECT_TRUE(environment.dialogs.last().text.endsWith("? "));
        environment.dialogs.queue_answer(dialog_answer::ok);
      }
      press(Qt::Key_Delete);
      EXPECT_EQ(items_of<Kind>().size(), exported_count);
      EXPECT_TRUE(environment.dialogs.all_as_scripted());
    });
  }
}

// The delete button of a new item hides once the item is gone; the focus it had goes back to the
// item's list in every list and grid, not on to the sort box at the foot of the window.
TEST_F(item_list_keys, the_delete_button_leaves_the_focus_in_its_list) {
  for (const item_list_place& place : item_list_places()) {
    item_panel_views::visit_kind(place.kind, [&](auto shown_kind) {
      constexpr item_kind Kind = decltype(shown_kind)::value;
      SCOPED_TRACE(place.list);
      // A grid without items takes no focus: a staff member with one of its items.
      select_staff(item_owner_id(*items_of<Kind>().front()));
      QWidget* list = window.controls().find(place.list);
      focus_on(place.list);
      press(Qt::Key_Insert);
      auto* button = window.controls().get<QAbstractButton>(place.delete_button);
      ASSERT_TRUE(button != nullptr && button->isVisible());
      if (qobject_cast<QTableWidget*>(list) != nullptr)  // a grid asks first
        environment.dialogs.queue_answer(dialog_answer::ok);
      QTest::mouseClick(button, Qt::LeftButton);
      QApplication::processEvents();  // the question's window is active again
      EXPECT_FALSE(button->isVisible());
      EXPECT_EQ(QApplication::focusWidget(), list);
    });
  }
  EXPECT_TRUE(environment.dialogs.all_as_scripted());
}

// Outside the lists Del is still Edit > Delete's: it takes the character after the caret, and a
// date keeps its length.
TEST_F(item_list_keys, delete_still_deletes_in_the_edits) {
  EXPECT_EQ(window.menu_delete->shortcut(), QKeySequence(Qt::Key_Delete));
  struct delete_case {
    const char* field;
    const char* before;
    const char* after;
  };
  const delete_case cases[] = {
      {"staff_second_name", "Berg", "Brg"},
      {"staff_date_of_birth", "09/11/1988", "0 /11/1988"},
  };
  for (const delete_case& c : cases) {
    SCOPED_TRACE(c.field);
    focus_on(c.field);
    QLineEdit* line = edit(c.field);
    line->setText(c.before);
    line->setCursorPosition(1);
    press(Qt::Key_Delete);
    EXPECT_EQ(line->displayText(), c.after);
  }
}

}  // namespace
