// The history panel's lock: with it ticked, Add starts the new season from the season shown, the
// panel's texts copied into the new item as they stand, also those the user never touched.
#include <QCheckBox>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <string>
#include <vector>

#include "change_tracking/item_matching.h"
#include "file_menu_test_support.h"
#include "platform/item_objects.h"
#include "platform/owner_drawn_list_box.h"
#include "platform/string_grid.h"
#include "record_form/item_selection.h"
#include "sub_records/item_list_kinds.h"
#include "sub_records/item_list_places.h"

namespace {

// The panel's texts that a locked Add takes from the season shown; the year, the order, the
// apps, the goals and the transfer fee start anew.
constexpr const char* copied_texts[] = {
    "staff_history_date_joined",
    "staff_history_date_departed",
    "staff_history_loan_fee",
    "staff_history_draft_allocations_involved",
    "staff_history_international_slots_involved",
};

class history_lock : public file_menu_test {
 protected:
  history_lock() { open_through_menu(copy_to_folder(fixture_file("every_section.staff"))); }

  std::vector<std::string> panel_texts() {
    std::vector<std::string> texts;
    for (const char* name : copied_texts)
      texts.push_back(edit(name)->text().toStdString());
    return texts;
  }

  // Clicks the box itself: its label alone takes clicks, not the blank beside it.
  static void tick(QCheckBox* box) {
    QStyleOptionButton option;
    option.initFrom(box);
    const QRect mark = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
    QTest::mouseClick(box, Qt::LeftButton, {}, mark.center());
  }

  // Clicks the grid's row of the season, as a user picks it.
  void click_season(const qor_staff_history* season) {
    auto* lines = window.controls().get<owner_drawn_list_box>(history_lines);
    auto* grid = window.controls().get<string_grid>(place_of(item_kind::history).list);
    ASSERT_NE(lines, nullptr);
    ASSERT_NE(grid, nullptr);
    for (int line = 0; line < lines->count(); ++line) {
      if (entry_object<qor_staff_history>(lines, line) != season)
        continue;
      focus_on(place_of(item_kind::history).list);
      const QModelIndex cell = grid->model()->index(line + 1, 0);
      grid->scrollTo(cell);
      QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
      return;
    }
    FAIL() << "the season has no row";
  }
};

// The panel was filled from the season shown; its texts stand for that season's values, and the
// new season takes them all the same.
TEST_F(history_lock, a_locked_add_starts_the_new_season_from_every_text_of_the_one_shown) {
  const qor_staff_history* shown = nullptr;
  for (const auto& season : items_of<item_kind::history>()) {
    if (!season->StaffHistoryDateJoined.view().empty()) {
      shown = season.get();
      break;
    }
  }
  ASSERT_NE(shown, nullptr) << "the file has no season with a date joined";
  select_staff(item_owner_id(*shown));
  click_season(shown);
  ASSERT_EQ(selected_item<item_kind::history>().current, shown);
  const std::vector<std::string> shown_texts = panel_texts();

  tick(window.controls().get<QCheckBox>("history_lock_cb"));
  ASSERT_TRUE(window.controls().get<QCheckBox>("history_lock_cb")->isChecked());
  QTest::mouseClick(window.controls().find(place_of(item_kind::history).add_button),
                    Qt::LeftButton);
  const qor_staff_history* added = selected_item<item_kind::history>().current;
  ASSERT_NE(added, shown);
  ASSERT_EQ(added, items_of<item_kind::history>().back().get());
  EXPECT_EQ(panel_texts(), shown_texts);
  EXPECT_EQ(added->StaffHistoryYear, 2012);
  EXPECT_TRUE(environment.dialogs.all_as_scripted());
}

}  // namespace
