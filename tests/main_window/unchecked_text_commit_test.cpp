// The last guard: a text the .staff file cannot hold that reached an edit by a route its check
// never saw is refused by the commit of every command that commits, with the box the edit's own
// check shows. The record keeps its value, the user is put back in the edit (its page shown),
// the command stops, and no character is ever saved as another ("Łódź" as "?ód?").
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "../support/user_typing.h"
#include "file_menu_test_support.h"
#include "record_form/editor_state.h"
#include "record_form/item_selection.h"

namespace fs = std::filesystem;

namespace {

// A staff member of the fixture whose panel shows a favourite staff member.
constexpr std::int32_t staff_with_unchecked_text = 5;

struct unchecked_text {
  const char* name;
  const char* control;  // where the text lands unchecked
  const char* user_at;  // the control the user is in
  const char* typed;    // what the user typed there first, if anything
  QString text;
  QString message;
  bool page_field;  // a field of the record pages, which a record switch commits too
};

void PrintTo(const unchecked_text& entry, std::ostream* out) {
  *out << entry.name;
}

QString accents(const char* quoted, bool one) {
  return QString::fromUtf8(quoted) +
         (one ? QStringLiteral(" cannot be stored in a .staff file; type it without the accent or "
                               "as the database spells it.")
              : QStringLiteral(" cannot be stored in a .staff file; type them without the accent "
                               "or as the database spells them."));
}

const unchecked_text unchecked_texts[] = {
    {"polish_city_in_the_common_name", "staff_common_name", "staff_first_name", nullptr,
     QString::fromUtf8("Łódź"), accents("\"Ł\" and \"ź\"", false), true},
    {"null_in_the_second_name", "staff_second_name", "staff_first_name", nullptr,
     QString::fromUtf16(u"AB\0CD", 5),
     "A null character (U+0000) cannot be stored in a .staff file; type the text without it.",
     true},
    {"accent_in_a_number", "staff_int_apps", "staff_first_name", nullptr, QString::fromUtf8("1ł"),
     accents("\"ł\"", true), true},
    // On another page than the user's.
    {"accent_in_a_wage_on_another_page", "staff_club_estimated_wage", "staff_first_name", nullptr,
     QString::fromUtf8("12ł,500"), accents("\"ł\"", true), true},
    {"letter_in_an_item_panel_name", "staff_favourite_staff_staff", "staff_favourite_staff_rating",
     "7", QString::fromUtf8("Łukasz"), accents("\"Ł\"", true), false},
};

class unchecked_text_commit : public file_menu_test,
                              public testing::WithParamInterface<unchecked_text> {
 protected:
  unchecked_text_commit() {
    open_through_menu(path_);
    select_staff(staff_with_unchecked_text);
  }

  static void let_events_run() {
    for (int round = 0; round < 4; ++round)
      QApplication::processEvents();
  }

  const fs::path path_ = copy_to_folder(fixture_file("every_section.staff"));
};

TEST_P(unchecked_text_commit, is_refused_and_the_user_put_back_in_its_edit) {
  const unchecked_text& entry = GetParam();
  focus_on(entry.user_at);
  if (entry.typed != nullptr) {
    QLineEdit* user_edit = edit(entry.user_at);
    QTest::keyClick(user_edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(user_edit, entry.typed);
  }
  const std::string unchanged_file = read_file_bytes(path_);
  const qor_staff staff = *editor().current_staff;
  const auto* liked = selected_item<item_kind::favourite_staff>().current;
  ASSERT_NE(liked, nullptr);
  const auto liked_before = *liked;  // its rating may take what the user typed

  QLineEdit* unchecked = edit(entry.control);
  type_over(unchecked, entry.text);
  ASSERT_EQ(unchecked->text(), entry.text);

  struct command {
    const char* name;
    std::function<void()> run;
  };
  std::vector<command> commands;
  if (entry.page_field) {
    commands.push_back({"another staff member clicked", [this] {
                          click_staff_entry(list_entry_of(editor().current_staff) == 0 ? 1 : 0);
                        }});
  }
  commands.push_back({"Ctrl+S", [this] {
                        QWidget* focused = QApplication::focusWidget();
                        QTest::keyClick(focused != nullptr ? focused : &window, Qt::Key_S,
                                        Qt::ControlModifier);
                      }});
  for (const command& each : commands) {
    SCOPED_TRACE(each.name);
    environment.dialogs.clear();
    each.run();
    let_events_run();
    EXPECT_EQ(environment.dialogs.shown_texts(), std::vector<QString>{entry.message});
    EXPECT_EQ(editor().current_staff->StaffID, staff_with_unchecked_text);
    EXPECT_EQ(QApplication::focusWidget(), unchecked);
    EXPECT_EQ(unchecked->text(), entry.text);
    EXPECT_TRUE(same_record(*editor().current_staff, staff));
    EXPECT_EQ(liked->StaffFavouriteStaffLikedStaff, liked_before.StaffFavouriteStaffLikedStaff);
    EXPECT_EQ(read_file_bytes(path_), unchanged_file);
  }
}

INSTANTIATE_TEST_SUITE_P(texts, unchecked_text_commit, testing::ValuesIn(unchecked_texts),
                         [](const testing::TestParamInfo<unchecked_text>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
