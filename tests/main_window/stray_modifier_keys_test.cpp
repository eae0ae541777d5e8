// Super (Meta) with a key is the desktop's, and when nothing takes it, it types nothing into the
// control: Per Week "15|000", Super+1 saved 151,000. AltGr, which some systems give as Ctrl+Alt,
// still types the character its key holds.
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWindow>
#include <filesystem>
#include <vector>

#include "../support/user_typing.h"
#include "file_menu_test_support.h"
#include "record_form/editor_state.h"

namespace {

// A key press as the keyboard gives it to the window: its key, what is held, and its text.
struct key_press {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  const char16_t* text;
};

struct typed_with_modifiers {
  const char* name;
  const char* control;
  const char16_t* text;  // the edit's text, the cursor at `cursor`
  int cursor;
  std::vector<key_press> presses;
  const char16_t* shown;  // the edit's text after them
};

const Qt::KeyboardModifiers ctrl_alt = Qt::ControlModifier | Qt::AltModifier;

const typed_with_modifiers typings[] = {
    {"super_with_a_digit_in_a_wage",
     "staff_club_estimated_wage",
     u"15000",
     2,
     {{Qt::Key_1, Qt::MetaModifier, u"1"}},
     u"15000"},
    {"super_with_letters_and_a_blank_in_a_name",
     "staff_second_name",
     u"Anskar",
     6,
     {{Qt::Key_T, Qt::MetaModifier, u"t"},
      {Qt::Key_X, Qt::MetaModifier, u"x"},
      {Qt::Key_T, Qt::MetaModifier | Qt::ShiftModifier, u"T"},
      {Qt::Key_Space, Qt::MetaModifier, u" "}},
     u"Anskar"},
    {"altgr_as_ctrl_alt_in_a_name",
     "staff_common_name",
     u"Rock",
     4,
     {{Qt::Key_E, ctrl_alt, u"\u20AC"}, {Qt::Key_Q, ctrl_alt, u"@"}},
     u"Rock\u20AC@"},
};

class stray_modifier_keys : public file_menu_test {
 protected:
  stray_modifier_keys() {
    open_through_menu(saved_file);
    environment.dialogs.clear();
  }

  const std::filesystem::path saved_file = copy_to_folder(example_club_file());
};

TEST_F(stray_modifier_keys, super_types_nothing_and_altgr_its_character) {
  const std::int32_t shown_id = editor().current_staff->StaffID;
  for (const typed_with_modifiers& typing : typings) {
    SCOPED_TRACE(typing.name);
    focus_on(typing.control);
    QLineEdit* typed_into = edit(typing.control);
    type_over(typed_into, QString::fromUtf16(typing.text));
    typed_into->setCursorPosition(typing.cursor);
    for (const key_press& press : typing.presses) {
      QTest::sendKeyEvent(QTest::Click, window.windowHandle(), press.key,
                          QString::fromUtf16(press.text), press.modifiers);
    }
    EXPECT_EQ(typed_into->text(), QString::fromUtf16(typing.shown));
    EXPECT_EQ(QApplication::focusWidget(), typed_into);
    QTest::keyClick(window.windowHandle(), Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), typed_into);
  }
  window.menu_save->trigger();
  data_set saved;
  ASSERT_TRUE(reload_file(saved_file, saved));
  const qor_staff* staff = find_staff(saved.records.staff_list, shown_id);
  ASSERT_NE(staff, nullptr);
  EXPECT_EQ(staff->StaffEstimatedWageText, "15000");
  EXPECT_EQ(staff->StaffSecondName, "Anskar");
  EXPECT_EQ(staff->StaffCommonName, "Rock\x80@");
  EXPECT_EQ(environment.dialogs.shown_texts(), std::vector<QString>{"Data written to file."});
}

}  // namespace
