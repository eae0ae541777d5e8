// The last season is the one before the current year's, as the date bounds move with the
// current year: a new history item starts at it, and the check list asks for it.
#include <QListWidget>
#include <QTabBar>
#include <QTest>
#include <memory>
#include <string>

#include "../support/menu_bar_click.h"
#include "file_menu_test_support.h"
#include "platform/app_locale.h"
#include "platform/page_control.h"
#include "platform/qt_system_locale.h"
#include "record_form/item_selection.h"
#include "records/item_records.h"
#include "sub_records/item_list_places.h"

namespace {

struct season_case {
  const char* name;
  date_time today;
  int last_season;
};

const season_case season_cases[] = {
    {"in_the_program_season", {2013, 5, 17, 9, 30, 15}, 2012},
    {"in_december_2026", {2026, 12, 12, 10, 0, 0}, 2025},
};

class last_season : public file_menu_test, public testing::WithParamInterface<season_case> {
 protected:
  // The environment puts its own clock back afterwards.
  last_season() { set_app_clock(std::make_shared<fixed_clock>(GetParam().today)); }

  // Clicks the tab of the record page holding the control.
  void click_page_of(const char* control) {
    QWidget* page = window.controls().find(control);
    ASSERT_NE(page, nullptr) << control;
    while (page != nullptr && window.pc_staff->indexOf(page) < 0)
      page = page->parentWidget();
    ASSERT_NE(page, nullptr) << control;
    QTabBar* bar = window.pc_staff->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {},
                      bar->tabRect(window.pc_staff->indexOf(page)).center());
    ASSERT_EQ(window.pc_staff->currentWidget(), page);
  }

  // The check list's missing seasons, one line each.
  std::string missing_seasons() {
    click_page_of("missing_history_entries_lb");
    QStringList lines;
    auto* list = window.controls().get<QListWidget>("missing_history_entries_lb");
    for (int row = 0; row < list->count(); ++row)
      lines << list->item(row)->text();
    return lines.join('\n').toStdString();
  }
};

TEST_P(last_season, starts_a_new_season_and_is_asked_for_by_the_check_list) {
  open_through_menu(copy_to_folder(example_club_file()));
  click_menu_bar_entry(window.menuBar(), window.menu_edit, window.menu_new);
  EXPECT_EQ(missing_seasons(), std::to_string(GetParam().last_season));

  click_page_of(place_of(item_kind::history).add_button);
  QTest::mouseClick(window.controls().find(place_of(item_kind::history).add_button),
                    Qt::LeftButton);
  const qor_staff_history* added = selected_item<item_kind::history>().current;
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->StaffHistoryYear, GetParam().last_season);
  EXPECT_EQ(missing_seasons(), "");
}

INSTANTIATE_TEST_SUITE_P(clocks, last_season, testing::ValuesIn(season_cases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
