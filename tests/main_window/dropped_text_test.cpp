// Text dragged from another program onto an edit is checked as it is dropped, before the edit
// takes it: the edit takes the focus first, as a click there would, so the control being left
// is checked and one that refuses keeps the focus and refuses the drop, also in a window not yet
// active again (a message box just closed, or the user is in the program dragged from). A text
// the file cannot hold is refused with the box that names it. Nothing dropped is ever left
// unchecked in an edit the user is not in, where a later commit would store it.
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "../support/text_drop.h"
#include "file_menu_test_support.h"
#include "record_form/editor_state.h"

namespace fs = std::filesystem;

namespace {

constexpr std::int32_t dropped_on_staff = 5;

const QString file_written_message = QStringLiteral("Data written to file.");

class dropped_text : public file_menu_test {
 protected:
  dropped_text() {
    open_through_menu(path_);
    select_staff(dropped_on_staff);
    unchanged_file_ = read_file_bytes(path_);
    staff_ = *editor().current_staff;
    environment.dialogs.clear();
  }

  // The user clicks another staff member and saves: the staff member dropped on is written as
  // the file had it, and nothing but the saving is said.
  void expect_nothing_dropped_saved() {
    environment.dialogs.clear();
    click_staff_entry(list_entry_of(editor().current_staff) == 0 ? 1 : 0);
    EXPECT_NE(editor().current_staff->StaffID, dropped_on_staff);
    QWidget* focused = QApplication::focusWidget();
    QTest::keyClick(focused != nullptr ? focused : &window, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(environment.dialogs.shown_texts(), std::vector<QString>{file_written_message});
    data_set saved;
    ASSERT_TRUE(reload_file(path_, saved));
    const qor_staff* written = find_staff(saved.records.staff_list, dropped_on_staff);
    ASSERT_NE(written, nullptr);
    EXPECT_EQ(written->StaffCommonName, staff_.StaffCommonName);
    EXPECT_EQ(written->StaffInternationalApps, staff_.StaffInternationalApps);
  }

  const fs::path path_ = copy_to_folder(fixture_file("every_section.staff"));
  std::string unchanged_file_;
  qor_staff staff_{};
};

struct refused_drop {
  const char* name;
  QString text;
  QString message;
};

void PrintTo(const refused_drop& drop, std::ostream* out) {
  *out << drop.name;
}

const refused_drop refused_drops[] = {
    {"a_polish_city", QString::fromUtf8("Łódź"),
     QString::fromUtf8("\"Ł\" and \"ź\" cannot be stored in a .staff file; type them without the "
                       "accent or as the database spells them.")},
    {"two_lines", QStringLiteral("Van\nBerg"),
     QStringLiteral("A line break cannot be stored in a .staff file; type the text without it.")},
};

class text_the_file_cannot_hold : public dropped_text,
                                  public testing::WithParamInterface<refused_drop> {};

TEST_P(text_the_file_cannot_hold, is_refused_as_it_is_dropped) {
  focus_on("staff_first_name");
  QLineEdit* common_name = edit("staff_common_name");
  const QString shown = common_name->text();
  EXPECT_FALSE(drop_text(common_name, GetParam().text));
  EXPECT_EQ(environment.dialogs.shown_texts(), std::vector<QString>{GetParam().message});
  EXPECT_EQ(common_name->text(), shown);
  QApplication::processEvents();
  EXPECT_EQ(QApplication::focusWidget(), common_name);
  expect_nothing_dropped_saved();
}

INSTANTIATE_TEST_SUITE_P(texts, text_the_file_cannot_hold, testing::ValuesIn(refused_drops),
                         [](const testing::TestParamInfo<refused_drop>& info) {
                           return std::string(info.param.name);
                         });

// Year of Birth "x": its refusal holds the focus, whether Tab showed it before the drop, when the
// window is not active again yet as the drop comes, or the drop's own move of the focus shows
// it. The drop is refused with the year's refusal, whatever it holds, and leaves the edit as a
// drag leaving it does, with no caret where the drag pointed. After the user mends the year
// nothing dropped is saved.
struct drop_while_refused {
  const char* name;
  const char* control;
  QString text;
  bool refused_before_the_drop;  // by Tab, the window not active again yet
  bool click_before_activation;  // the user clicks the edit before the window is active again
};

void PrintTo(const drop_while_refused& drop, std::ostream* out) {
  *out << drop.name;
}

const drop_while_refused drops_while_refused[] = {
    {"a_text_the_file_cannot_hold", "staff_common_name", QString::fromUtf8("Łódź"), true, false},
    {"a_text_the_file_holds", "staff_common_name", QStringLiteral("Lodz"), true, false},
    {"then_a_click_before_activation", "staff_common_name", QStringLiteral("Lodz"), true, true},
    {"into_the_active_window", "staff_common_name", QStringLiteral("Lodz"), false, false},
};

class drop_while_another_control_refuses : public dropped_text,
                                           public testing::WithParamInterface<drop_while_refused> {
};

TEST_P(drop_while_another_control_refuses, is_refused_with_that_refusal) {
  const drop_while_refused& param = GetParam();
  // The user was in the edit before: an edit left shows no caret.
  focus_on(param.control);
  QLineEdit* year = edit("staff_year_of_birth");
  focus_on("staff_year_of_birth");
  QLineEdit* dropped_on = edit(param.control);
  const QImage dropped_on_before = dropped_on->grab().toImage();
  QTest::keyClick(year, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(year, "x");
  if (param.refused_before_the_drop) {
    QTest::keyClick(year, Qt::Key_Tab);
    ASSERT_EQ(environment.dialogs.shown().size(), 1u);
    ASSERT_FALSE(window.isActiveWindow());
  }

  const QString shown = dropped_on->text();
  EXPECT_FALSE(drop_text(dropped_on, param.text));
  EXPECT_EQ(dropped_on->text(), shown);
  EXPECT_EQ(window.focusWidget(), year);
  if (param.click_before_activation)
    QTest::mouseClick(dropped_on, Qt::LeftButton);
  QApplication::processEvents();
  ASSERT_TRUE(window.isActiveWindow());
  EXPECT_EQ(QApplication::focusWidget(), year);
  EXPECT_EQ(dropped_on->text(), shown);
  EXPECT_FALSE(environment.dialogs.shown().empty());
  for (const QString& text : environment.dialogs.shown_texts())
    EXPECT_EQ(text, "Not an integer.");
  EXPECT_TRUE(dropped_on->grab().toImage() == dropped_on_before)
      << "the edit dropped on shows a caret or another text";

  QTest::keyClick(year, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(year, "1991");
  environment.dialogs.clear();
  QTest::keyClick(year, Qt::Key_Tab);
  EXPECT_EQ(environment.dialogs.shown_texts(), std::vector<QString>{});
  expect_nothing_dropped_saved();
}

INSTANTIATE_TEST_SUITE_P(drops, drop_while_another_control_refuses,
                         testing::ValuesIn(drops_while_refused),
                         [](const testing::TestParamInfo<drop_while_refused>& info) {
                           return std::string(info.param.name);
                         });

// A text the file holds, dropped from the program the user is in while the window is not active,
// is taken, and leaving the edit checks it as if it had been typed there.
TEST_F(dropped_text, a_text_dropped_into_an_inactive_window_is_checked_on_leaving) {
  focus_on("staff_first_name");
  QWidget other_program;
  other_program.show();
  other_program.activateWindow();
  QApplication::processEvents();
  ASSERT_FALSE(window.isActiveWindow());
  QLineEdit* year = edit("staff_year_of_birth");
  EXPECT_TRUE(drop_text(year, QStringLiteral(" 1x\n")));
  EXPECT_TRUE(year->text().contains(QStringLiteral("1x")));
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  ASSERT_EQ(QApplication::focusWidget(), year);
  EXPECT_EQ(environment.dialogs.shown_texts(), std::vector<QString>{});
  QTest::keyClick(year, Qt::Key_Tab);
  EXPECT_EQ(environment.dialogs.shown_texts(), std::vector<QString>{"Not an integer."});
  EXPECT_EQ(window.focusWidget(), year);
}

}  // namespace
