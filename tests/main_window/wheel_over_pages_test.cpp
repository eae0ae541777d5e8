#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "../support/wheel_turn.h"
#include "every_page_walk.h"
#include "platform/page_control.h"
#include "record_form/editor_state.h"

namespace fs = std::filesystem;

namespace {

// The wheel over the record pages, turned as a user turns it while scrolling a page: over
// controls that do not have the focus it scrolls the page and changes no record.
class wheel_over_pages : public every_page_walk {
 protected:
  // A player, a non-player and a non-player and player, with items of every kind between them.
  fs::path write_file(std::string_view name) {
    data_set data;
    EXPECT_TRUE(reload_file(fixture_file("every_section.staff"), data));
    const std::int8_t classifications[] = {2, 1, 3};
    std::size_t index = 0;
    for (auto& staff : data.records.staff_list)
      staff->StaffClassification = classifications[index++ % std::size(classifications)];
    return write_as_saved(data, name);
  }

  // Opens the file, shows another record (which commits the one left) and saves it.
  void open_switch_and_save(const fs::path& path) {
    open_through_menu(path);
    environment.dialogs.clear();
    click_staff_entry(1);
    click_staff_entry(0);
    window.menu_save->trigger();
  }

  // The scroll area that scrolls the control with the page it is on.
  static QScrollArea* scrolling_body_of(QWidget* control) {
    for (QWidget* parent = control->parentWidget(); parent != nullptr;
         parent = parent->parentWidget()) {
      if (auto* body = qobject_cast<QScrollArea*>(parent))
        return body;
    }
    return nullptr;
  }

  // Turns the wheel a notch each way at the centre of each control of `area` (a page, or the
  // panel of the item shown) the user can see, the page scrolled a notch between the turns.
  // Neither turn may move the focus, nor the current entry of an item list.
  void turn_wheel_over_controls(QWidget* area) {
    for (const std::string& name : window.controls().names()) {
      QWidget* control = window.controls().find(name);
      if (control == nullptr || !area->isAncestorOf(control) || !control->isVisible())
        continue;
      QScrollArea* body = scrolling_body_of(control);
      body->ensureWidgetVisible(control);
      if (!under_the_pointer(body, control))
        continue;
      QWidget* focus = QApplication::focusWidget();
      auto* list = qobject_cast<QAbstractItemView*>(control);
      const QModelIndex entry = list != nullptr ? list->currentIndex() : QModelIndex();

      turn_wheel_over(control, -1);
      scroll_page(body);
      body->ensureWidgetVisible(control);
      turn_wheel_over(control, 1);

      EXPECT_EQ(QApplication::focusWidget(), focus) << name;
      if (list != nullptr) {
        EXPECT_EQ(list->currentIndex(), entry) << name;
      }
      ++controls_turned;
    }
  }

  // A control larger than the page's view has no centre the pointer can reach there.
  static bool under_the_pointer(QScrollArea* body, QWidget* control) {
    const QPoint centre = control->mapTo(body->viewport(), control->rect().center());
    return body->viewport()->rect().contains(centre);
  }

  // A notch turned over the page's scroll bar, when it has one.
  void scroll_page(QScrollArea* body) {
    QScrollBar* bar = body->verticalScrollBar();
    if (!bar->isVisible())
      return;
    const int before = bar->value();
    turn_wheel_over(bar, before == bar->maximum() ? 1 : -1);
    if (bar->value() != before)
      ++page_scrolls;
  }

  const std::vector<QString> saved_message{"Data written to file."};
  int controls_turned = 0;
  int page_scrolls = 0;
};

TEST_F(wheel_over_pages, turning_it_over_every_control_changes_no_record) {
  const fs::path unturned = write_file("Unturned.staff");
  const fs::path turned = write_file("Turned.staff");
  open_switch_and_save(unturned);
  ASSERT_EQ(environment.dialogs.shown_texts(), saved_message);

  open_through_menu(turned);
  environment.dialogs.clear();
  show_everything([&](QWidget* page, const char* panel) {
    turn_wheel_over_controls(panel == nullptr ? page : window.controls().find(panel));
  });
  click_staff_entry(1);
  window.menu_save->trigger();

  EXPECT_EQ(environment.dialogs.shown_texts(), saved_message);
  EXPECT_EQ(records_shown, 3);
  EXPECT_GE(items_shown, static_cast<int>(item_kind_count));
  EXPECT_GT(controls_turned, 1000);
  EXPECT_GT(page_scrolls, 0);
  expect_same_records(records_in_file(unturned), records_in_file(turned));
  EXPECT_TRUE(read_file_bytes(turned) == read_file_bytes(unturned));
}

// The wheel over the record tab bar, which does not have the focus, still walks the pages a
// notch a page.
TEST_F(wheel_over_pages, the_record_tab_bar_keeps_its_walk) {
  open_through_menu(write_file("Team.staff"));
  click_staff_entry(0);
  page_control* pages = window.pc_staff;
  QTabBar* bar = pages->tabBar();
  pages->set_active_page_index(0);
  const int first = pages->currentIndex();
  turn_wheel_over(bar, bar->tabRect(first).center(), -1);
  EXPECT_GT(pages->currentIndex(), first);
  turn_wheel_over(bar, bar->tabRect(pages->currentIndex()).center(), 1);
  EXPECT_EQ(pages->currentIndex(), first);
}

// A combo box the user put the focus in by a click turns with the wheel as before.
TEST_F(wheel_over_pages, a_combo_the_user_focused_turns_with_the_wheel) {
  open_through_menu(write_file("Team.staff"));
  click_staff_entry(0);
  auto* combo = window.controls().get<QComboBox>("staff_contract_type");
  focus_on("staff_contract_type");  // brings its page forward
  scrolling_body_of(combo)->ensureWidgetVisible(combo);
  click_staff_entry(0);  // the focus back in the staff list: the click below puts it in the box
  QTest::mouseClick(combo, Qt::LeftButton, {}, combo->rect().center());
  if (QWidget* list = QApplication::activePopupWidget())
    QTest::keyClick(list, Qt::Key_Escape);
  ASSERT_TRUE(combo->hasFocus());
  const int index = combo->currentIndex();
  const qor_staff* staff = editor().current_staff;

  turn_wheel_over(combo, -1);
  ASSERT_EQ(combo->currentIndex(), index + 1);
  // The choice is the user's: leaving the record commits it.
  click_staff_entry(1);
  EXPECT_EQ(staff->StaffContractType, index + 1);
}

}  // namespace
