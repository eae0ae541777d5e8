// Where the focus goes when an item made in the editor is deleted, by its Del button or by the
// Del key, in every list and grid: to the kind's list, on the item that took the deleted one's
// place, or to the empty list; never to a detail control, where the next arrow key would rewrite
// the item left, nor to a button, from where it would go on to another kind's controls. A grid
// asks before a delete, and its box leaves the window inactive while it is up, as a real one
// does.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QTest>
#include <filesystem>
#include <string>

#include "../sub_records/item_panel_views.h"
#include "change_tracking/item_matching.h"
#include "file_menu_test_support.h"
#include "platform/string_grid.h"
#include "record_form/item_selection.h"
#include "sub_records/item_list_kinds.h"
#include "sub_records/item_list_places.h"

namespace fs = std::filesystem;

namespace {

enum class deleted_by { del_button, del_key };

struct delete_case {
  bool among_others;  // the staff member has exported items of the kind; else none
  deleted_by by;
  const char* name;
};

// The keys pressed on the list after the delete: the arrows alone and with each modifier, Space.
struct key_press {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
};

constexpr key_press key_presses[] = {
    {Qt::Key_Down, Qt::NoModifier},       {Qt::Key_Up, Qt::NoModifier},
    {Qt::Key_Space, Qt::NoModifier},      {Qt::Key_Down, Qt::ShiftModifier},
    {Qt::Key_Up, Qt::ShiftModifier},      {Qt::Key_Left, Qt::ShiftModifier},
    {Qt::Key_Right, Qt::ShiftModifier},   {Qt::Key_Down, Qt::ControlModifier},
    {Qt::Key_Up, Qt::ControlModifier},    {Qt::Key_Left, Qt::ControlModifier},
    {Qt::Key_Right, Qt::ControlModifier}, {Qt::Key_Down, Qt::AltModifier},
    {Qt::Key_Up, Qt::AltModifier},        {Qt::Key_Left, Qt::AltModifier},
    {Qt::Key_Right, Qt::AltModifier},
};

constexpr delete_case delete_cases[] = {
    {true, deleted_by::del_button, "among others, by the Del button"},
    {true, deleted_by::del_key, "among others, by the Del key"},
    {false, deleted_by::del_button, "the only item, by the Del button"},
    {false, deleted_by::del_key, "the only item, by the Del key"},
};

class item_delete_focus : public file_menu_test, public ::testing::WithParamInterface<item_kind> {
 protected:
  item_delete_focus() : path(copy_to_folder(example_club_file())) { open_through_menu(path); }

  template <item_kind Kind>
  static int items_of_staff(std::int32_t staff_id) {
    int count = 0;
    for (const auto& item : items_of<Kind>())
      count += item_owner_id(*item) == staff_id ? 1 : 0;
    return count;
  }

  // Shows a staff member with exported items of the kind, or one with none whose page lets the
  // user add one, with the kind's Add button focused; false when the file holds none.
  template <item_kind Kind>
  bool show_staff_for(const delete_case& c) {
    const item_list_place& place = place_of(Kind);
    auto* add = window.controls().get<QAbstractButton>(place.add_button);
    for (const auto& staff : store().staff_list) {
      if ((items_of_staff<Kind>(staff->StaffID) > 0) != c.among_others)
        continue;
      select_staff(staff->StaffID);
      focus_on(place.add_button);
      if (add->isVisible() && add->isEnabled() && QApplication::focusWidget() == add)
        return true;
    }
    return false;
  }

  // Deletes the new item selected, as the case says, the grids' question answered OK; then lets
  // the window have its activation back, as it has once the program waits for input again.
  void delete_new_item(const item_list_place& place, deleted_by by, bool grid) {
    if (grid)
      environment.dialogs.queue_answer(dialog_answer::ok);
    if (by == deleted_by::del_button) {
      QTest::mouseClick(window.controls().find(place.delete_button), Qt::LeftButton);
    } else {
      focus_on(place.list);
      press(Qt::Key_Delete);
    }
    QApplication::processEvents();
  }

  std::string save() {
    window.menu_save->trigger();
    QApplication::processEvents();
    return read_file_bytes(path);
  }

  static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    QTest::keyClick(focused, key, modifiers);
    QApplication::processEvents();
  }

  fs::path path;
};

std::string focus_name() {
  const QWidget* focused = QApplication::focusWidget();
  return focused != nullptr ? focused->objectName().toStdString() : "no focus";
}

// Add, Del, then the arrows and Space: the focus stays on the list, and the file saved afterwards
// is the one saved before the Add. From a list left empty, Tab goes on to its Add button.
TEST_P(item_delete_focus, lands_on_the_list_and_the_keys_change_nothing) {
  const item_list_place& place = place_of(GetParam());
  item_panel_views::visit_kind(place.kind, [&](auto shown_kind) {
    constexpr item_kind Kind = decltype(shown_kind)::value;
    constexpr bool grid = item_list_kind<Kind>::grid;
    QWidget* list = window.controls().find(place.list);
    auto* add = window.controls().get<QAbstractButton>(place.add_button);
    for (const delete_case& c : delete_cases) {
      SCOPED_TRACE(c.name);
      ASSERT_TRUE(show_staff_for<Kind>(c));
      const std::string before = save();
      environment.dialogs.clear();
      QTest::mouseClick(add, Qt::LeftButton);
      ASSERT_NE(selected_item<Kind>().current, nullptr);
      ASSERT_EQ(selected_item<Kind>().original, nullptr);
      const std::size_t count = items_of<Kind>().size();

      delete_new_item(place, c.by, grid);
      ASSERT_EQ(items_of<Kind>().size(), count - 1);
      EXPECT_EQ(QApplication::focusWidget(), list) << focus_name();
      for (const key_press& key : key_presses) {
        press(key.key, key.modifiers);
        EXPECT_EQ(QApplication::focusWidget(), list) << focus_name() << " after key " << key.key
                                                     << " with " << static_cast<int>(key.modifiers);
      }
      if (!c.among_others) {
        EXPECT_FALSE(qobject_cast<QAbstractItemView*>(list)->currentIndex().isValid())
            << "a blank row was picked";
        // Its Copy button, where it stands between them, is passed on the way.
        press(Qt::Key_Tab);
        if (place.copy_button != nullptr &&
            QApplication::focusWidget() == window.controls().find(place.copy_button))
          press(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), add) << focus_name();
      }
      EXPECT_EQ(items_of<Kind>().size(), count - 1);
      EXPECT_TRUE(environment.dialogs.all_as_scripted());
      EXPECT_TRUE(save() == before) << "an item changed";
    }
  });
}

INSTANTIATE_TEST_SUITE_P(every_kind, item_delete_focus, ::testing::ValuesIn([] {
                           std::vector<item_kind> kinds;
                           for (const item_list_place& place : item_list_places())
                             kinds.push_back(place.kind);
                           return kinds;
                         }()),
                         [](const auto& info) { return std::string(place_of(info.param).list); });

// A grid without items keeps the disabled look and is passed by as a disabled one was: Tab and
// Shift+Tab go round it, never into a header over a blank row.
class empty_grid_tab : public item_delete_focus {};

TEST_P(empty_grid_tab, goes_round_it_both_ways) {
  const item_list_place& place = place_of(GetParam());
  item_panel_views::visit_kind(place.kind, [&](auto shown_kind) {
    constexpr item_kind Kind = decltype(shown_kind)::value;
    ASSERT_TRUE(show_staff_for<Kind>({false, deleted_by::del_button, "no items"}));
    auto* grid = window.controls().get<string_grid>(place.list);
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(grid->shows_as_empty());
    QWidget* add = window.controls().find(place.add_button);
    QWidget* copy =
        place.copy_button != nullptr ? window.controls().find(place.copy_button) : nullptr;

    // Back from Add, past its Copy button where one stands between them.
    press(Qt::Key_Tab, Qt::ShiftModifier);
    if (copy != nullptr && QApplication::focusWidget() == copy)
      press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_NE(QApplication::focusWidget(), grid) << "Shift+Tab went into the empty grid";
    const std::string before = focus_name();
    press(Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), grid) << "Tab from " << before << " went into it";
    EXPECT_TRUE(QApplication::focusWidget() == add ||
                (copy != nullptr && QApplication::focusWidget() == copy))
        << focus_name();
  });
}

INSTANTIATE_TEST_SUITE_P(every_grid, empty_grid_tab, ::testing::ValuesIn([] {
                           std::vector<item_kind> kinds;
                           for (const item_list_place& place : item_list_places()) {
                             item_panel_views::visit_kind(place.kind, [&](auto kind) {
                               if (item_list_kind<decltype(kind)::value>::grid)
                                 kinds.push_back(place.kind);
                             });
                           }
                           return kinds;
                         }()),
                         [](const auto& info) { return std::string(place_of(info.param).list); });

}  // namespace
