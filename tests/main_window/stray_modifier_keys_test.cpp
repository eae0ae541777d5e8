// Alt with a key that no title's access key takes, and Super (Meta) with a key, which is the
// desktop's, type nothing into the control when nothing takes them: Per Week "15|000", Alt+T
// saved 15t000 and Super+1 151,000, Second Name "Anskar" became "Anskartx". AltGr, which some
// systems give as Ctrl+Alt, still types the character its key holds.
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
  const char* control;
  const char16_t* text;  // the edit's text, the cursor at `cursor`
  int cursor;
  std::vector<key_press> presses;
  const char16_t* shown;  // the edit's text after them
};

constexpr Qt::KeyboardModifiers alt = Qt::AltModifier;
constexpr Qt::KeyboardModifiers super = Qt::MetaModifier;
constexpr Qt::KeyboardModifiers ctrl_alt = Qt::ControlModifier | Qt::AltModifier;
constexpr Qt::KeyboardModifiers shift = Qt::ShiftModifier;

const typed_with_modifiers typings[] = {
    {"staff_club_estimated_wage",
     u"15000",
     2,
     {{Qt::Key_T, alt, u"t"}, {Qt::Key_1, super, u"1"}},
     u"15000"},
    {"staff_second_name",
     u"Anskar",
     6,
     {{Qt::Key_T, alt, u"t"},
      {Qt::Key_X, alt, u"x"},
      {Qt::Key_Q, alt, u"q"},
      {Qt::Key_T, alt | shift, u"T"},
      {Qt::Key_Minus, alt, u"-"},
      {Qt::Key_Space, alt, u" "},
      {Qt::Key_Exclam, alt | shift, u"!"},
      {Qt::Key_T, super, u"t"},
      {Qt::Key_X, super, u"x"},
      {Qt::Key_T, super | shift, u"T"},
      {Qt::Key_Space, super, u" "}},
     u"Anskar"},
    {"staff_date_of_birth",
     u"05/06/1991",
     0,
     {{Qt::Key_Q, alt, u"q"}, {Qt::Key_Slash, alt, u"/"}},
     u"05/06/1991"},
    {"staff_common_name",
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

TEST_F(stray_modifier_keys, alt_or_super_with_a_key_types_nothing_and_altgr_its_character) {
  const std::int32_t shown_id = editor().current_staff->StaffID;
  for (const typed_with_modifiers& typing : typings) {
    SCOPED_TRACE(typing.control);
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
  EXPECT_EQ(staff->StaffDateOfBirth, "05/06/1991");
  EXPECT_EQ(staff->StaffCommonName, "Rock\x80@");
  EXPECT_EQ(environment.dialogs.shown_texts(), std::vector<QString>{"Data written to file."});
}

}  // namespace
