// A date range that ends "now" ends with the current year: the program's fixed dates were
// written for 2013, and every latest date moves on by the years since then.
#include <QApplication>
#include <QLineEdit>
#include <QString>
#include <QTest>
#include <memory>
#include <string>

#include "file_menu_test_support.h"
#include "platform/app_locale.h"
#include "platform/qt_system_locale.h"
#include "records/item_records.h"

namespace {

// A staff member of the example club and the injury its panel shows first; the panel shows
// one item at a time, so what is typed reaches this one.
constexpr std::int32_t injured_player = 28000100;
constexpr std::int32_t players_injury = 700105;

struct clock_case {
  const char* name;
  date_time today;
  const char* last_accepted;  // typed as the user types a date: its digits
  const char* shown_accepted;
  const char* first_refused;
  const char* refusal;
};

const clock_case clock_cases[] = {
    {"in_the_program_season",
     {2013, 6, 1, 10, 0, 0},
     "31122013",
     "31/12/2013",
     "01012014",
     "Date outside valid range. Valid dates range from 01/01/1987 to 31/12/2013, or use "
     "00/00/0000 for no date."},
    {"in_december_2026",
     {2026, 12, 12, 10, 0, 0},
     "15112026",
     "15/11/2026",
     "01012027",
     "Date outside valid range. Valid dates range from 01/01/1987 to 31/12/2026, or use "
     "00/00/0000 for no date."},
};

class dates_up_to_today : public file_menu_test, public testing::WithParamInterface<clock_case> {
 protected:
  // The environment puts its own clock back afterwards.
  dates_up_to_today() { set_app_clock(std::make_shared<fixed_clock>(GetParam().today)); }

  const qor_staff_injury* the_injury() {
    for (const auto& injury : store().staff_injury_list) {
      if (injury && injury->StaffInjuriesID == players_injury)
        return injury.get();
    }
    return nullptr;
  }

  // Types the date's digits over the injury's start, as the user does, and leaves it with Tab.
  void type_injury_start(const char* digits) {
    QLineEdit* from = edit("staff_injury_injured_from");
    ASSERT_EQ(QApplication::focusWidget(), from);
    QTest::keyClick(from, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(from, digits);
    QTest::keyClick(from, Qt::Key_Tab);
  }
};

TEST_P(dates_up_to_today, an_injury_may_start_up_to_the_end_of_the_current_year) {
  const clock_case& today = GetParam();
  open_through_menu(copy_to_folder(example_club_file()));
  click_staff_entry(list_entry_of(find_staff(store().staff_list, injured_player)));
  const qor_staff_injury* injury = the_injury();
  ASSERT_NE(injury, nullptr);
  environment.dialogs.clear();

  focus_on("staff_injury_injured_from");
  type_injury_start(today.last_accepted);
  EXPECT_TRUE(environment.dialogs.shown().empty()) << environment.dialogs.last().text.toStdString();
  EXPECT_EQ(injury->StaffInjuriesInjuredFrom.view(), today.shown_accepted);

  focus_on("staff_injury_injured_from");
  type_injury_start(today.first_refused);
  QApplication::processEvents();  // the refusal's window is active again
  ASSERT_FALSE(environment.dialogs.shown().empty());
  EXPECT_EQ(environment.dialogs.shown().front().text.toStdString(), today.refusal);
  EXPECT_EQ(QApplication::focusWidget(), edit("staff_injury_injured_from"));
  EXPECT_EQ(injury->StaffInjuriesInjuredFrom.view(), today.shown_accepted);
}

INSTANTIATE_TEST_SUITE_P(clock_dates, dates_up_to_today, testing::ValuesIn(clock_cases),
                         [](const testing::TestParamInfo<clock_case>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
