// Text a .staff file cannot hold, typed or pasted into the record pages or an item panel, is
// refused where it is entered, as any invalid value is: one box names it, the focus stays in the
// edit, the record keeps its value, and every save writes that value until the text is mended.
// A letter pasted as a plain letter and a combining accent is the code page's one letter.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <cstring>
#include <filesystem>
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
constexpr std::int32_t shown_staff = 5;
constexpr std::int32_t liked_staff_item = 102;

const QString saved_message = QStringLiteral("Data written to file.");
const QString polish_letter_message = QString::fromUtf8(
    "\"ł\" cannot be stored in a .staff file; type it without the accent or as the database "
    "spells it.");

void type_text(QLineEdit* edit, const QString& text) {
  type_characters(edit, text);
}

void paste_text(QLineEdit* edit, const QString& text) {
  QGuiApplication::clipboard()->setText(text);
  QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

struct refused_entry {
  const char* name;
  const char* control;
  void (*enter)(QLineEdit* edit, const QString& text);
  QString text;
  QString message;
};

void PrintTo(const refused_entry& entry, std::ostream* out) {
  *out << entry.name;
}

const refused_entry entries[] = {
    {"polish_letter_typed_into_the_nickname", "staff_nickname", type_text,
     QString::fromUtf8("Błaszczyk"), polish_letter_message},
    {"double_quote_typed_into_the_nickname", "staff_nickname", type_text, "The \"Rock\"",
     "A double quote cannot be stored in a .staff file; type the text without it."},
    {"two_lines_pasted_into_the_full_name", "staff_full_name", paste_text, "Anna\nMaria",
     "A line break cannot be stored in a .staff file; type the text without it."},
    {"accent_typed_into_a_number", "staff_int_apps", type_text, QString::fromUtf8("1ł"),
     polish_letter_message},
    {"accent_typed_into_a_wage", "staff_club_estimated_wage", type_text, QString::fromUtf8("12ł"),
     polish_letter_message},
    {"letters_typed_into_an_item_panel_name", "staff_favourite_staff_staff", type_text,
     QString::fromUtf8("Łukasz Świątek"),
     QString::fromUtf8("\"Ł\", \"Ś\" and \"ą\" cannot be stored in a .staff file; type them "
                       "without the accent or as the database spells them.")},
    {"cyrillic_typed_into_the_nickname", "staff_nickname", type_text, QString::fromUtf8("Жуков"),
     QString::fromUtf8("\"Ж\", \"у\", \"к\", \"о\" and \"в\" cannot be stored in a .staff "
                       "file; type the text in Latin letters, as the database spells it.")},
    {"line_separator_pasted_into_the_full_name", "staff_full_name", paste_text,
     QString::fromUtf16(u"Anna\u2028Maria"),
     "The line break U+2028 cannot be stored in a .staff file; type the text without it."},
    {"null_pasted_into_the_second_name", "staff_second_name", paste_text,
     QString::fromUtf16(u"AB\0CD", 5),
     "A null character (U+0000) cannot be stored in a .staff file; type the text without it."},
};

template <class Record>
bool same_bytes(const Record& a, const Record& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// The fixture's file open, the staff member shown.
class staff_shown : public file_menu_test {
 protected:
  staff_shown() {
    open_through_menu(path_);
    select_staff(shown_staff);
  }

  // Ctrl+S on the control with the focus, as the user presses it; the texts of the boxes shown.
  std::vector<QString> save_by_key() {
    environment.dialogs.clear();
    QWidget* focused = QApplication::focusWidget();
    QTest::keyClick(focused != nullptr ? focused : &window, Qt::Key_S, Qt::ControlModifier);
    QApplication::processEvents();
    return environment.dialogs.shown_texts();
  }

  const fs::path path_ = copy_to_folder(fixture_file("every_section.staff"));
};

class unstorable_text : public staff_shown, public testing::WithParamInterface<refused_entry> {};

TEST_P(unstorable_text, is_refused_where_it_is_entered_and_never_saved) {
  const refused_entry& entry = GetParam();
  ASSERT_EQ(save_by_key(), std::vector<QString>{saved_message});
  const std::string unchanged_file = read_file_bytes(path_);
  const qor_staff staff = *editor().current_staff;
  const auto* liked = selected_item<item_kind::favourite_staff>().current;
  ASSERT_NE(liked, nullptr);
  ASSERT_EQ(record_id(*liked), liked_staff_item);
  const auto liked_before = *liked;

  focus_on(entry.control);
  QLineEdit* typed_into = edit(entry.control);
  const QString shown = typed_into->text();
  QTest::keyClick(typed_into, Qt::Key_A, Qt::ControlModifier);
  entry.enter(typed_into, entry.text);
  ASSERT_EQ(typed_into->text(), entry.text);

  environment.dialogs.clear();
  QTest::keyClick(typed_into, Qt::Key_Tab);
  QApplication::processEvents();
  EXPECT_EQ(environment.dialogs.shown_texts(), std::vector<QString>{entry.message});
  EXPECT_EQ(QApplication::focusWidget(), typed_into);
  EXPECT_EQ(typed_into->text(), entry.text);
  EXPECT_TRUE(same_bytes(*editor().current_staff, staff));
  EXPECT_TRUE(same_bytes(*liked, liked_before));

  // A save asks the edit first, and writes nothing while it holds the text.
  const std::vector<QString> refused_save = save_by_key();
  ASSERT_FALSE(refused_save.empty());
  EXPECT_EQ(refused_save.front(), entry.message);
  EXPECT_EQ(read_file_bytes(path_), unchanged_file);

  // Ctrl+Z takes the entry back: the edit leaves, and the save writes the file as it was.
  QTest::keyClick(typed_into, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(typed_into->text(), shown);
  environment.dialogs.clear();
  QTest::keyClick(typed_into, Qt::Key_Tab);
  EXPECT_NE(QApplication::focusWidget(), typed_into);
  EXPECT_EQ(save_by_key(), std::vector<QString>{saved_message});
  EXPECT_EQ(read_file_bytes(path_), unchanged_file);
}

// "José" as some systems and web pages copy it, the accent a character of its own after the "e":
// taken, and saved as the code page's "é".
TEST_F(staff_shown, a_letter_pasted_with_a_combining_accent_is_saved_composed) {
  const char* const names[] = {"staff_second_name", "staff_favourite_staff_staff"};
  environment.dialogs.clear();
  for (const char* name : names) {
    focus_on(name);
    QLineEdit* pasted_into = edit(name);
    QTest::keyClick(pasted_into, Qt::Key_A, Qt::ControlModifier);
    paste_text(pasted_into, QString::fromUtf16(u"Jose\u0301"));
    QTest::keyClick(pasted_into, Qt::Key_Tab);
    EXPECT_NE(window.focusWidget(), pasted_into) << name;
  }
  EXPECT_EQ(environment.dialogs.shown_texts(), std::vector<QString>{});
  EXPECT_EQ(save_by_key(), std::vector<QString>{saved_message});
  data_set saved;
  ASSERT_TRUE(reload_file(path_, saved));
  EXPECT_EQ(find_staff(saved.records.staff_list, shown_staff)->StaffSecondName, "Jos\xE9");
  const auto liked =
      std::ranges::find_if(saved.records.staff_favourite_staff_list,
                           [](const auto& item) { return record_id(*item) == liked_staff_item; });
  ASSERT_NE(liked, saved.records.staff_favourite_staff_list.end());
  EXPECT_EQ((*liked)->StaffFavouriteStaffLikedStaff, "Jos\xE9");
}

INSTANTIATE_TEST_SUITE_P(entries, unstorable_text, testing::ValuesIn(entries),
                         [](const testing::TestParamInfo<refused_entry>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
