// Key presses as an X server gives them, through its keyboard layout: AltGr types the character
// its level of the layout holds, Alt with a key no title has types nothing, nor does Super with
// a key, and Alt alone then typing still reaches the edit. Offscreen key events carry the text the
// test gives them and cannot tell AltGr from Alt; these run on X11 only, with the keys pressed
// through the XTEST extension (xdotool) under a German and a Polish layout (setxkbmap).
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenuBar>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTest>
#include <filesystem>
#include <vector>

#include "../support/user_typing.h"
#include "../support/window_settled.h"
#include "file_menu_test_support.h"
#include "record_form/editor_state.h"

namespace {

class keys_through_a_layout : public file_menu_test {
 protected:
  void SetUp() override {
    if (QGuiApplication::platformName() != "xcb")
      GTEST_SKIP() << "key presses through a keyboard layout need an X server";
    for (const char* tool : {"xdotool", "setxkbmap"}) {
      if (QStandardPaths::findExecutable(tool).isEmpty())
        GTEST_SKIP() << tool << " is not installed (scripts/install-deps installs it)";
    }
    saved_file = copy_to_folder(example_club_file());
    open_through_menu(saved_file);
    ASSERT_TRUE(settled_and_active(window));
    environment.dialogs.clear();
    shown_id = editor().current_staff->StaffID;
  }

  void TearDown() override {
    if (!saved_file.empty())
      use_layout("us");
  }

  static void use_layout(const char* layout) {
    ASSERT_EQ(QProcess::execute("setxkbmap", {layout}), 0) << layout;
    QGuiApplication::sync();
  }

  // Presses the keys (xdotool's names, "alt+t", "ISO_Level3_Shift+e"), and lets the window take
  // every event they gave, and get back the activation a box they showed took, before going on.
  void press_keys(const QStringList& keys) {
    ASSERT_EQ(QProcess::execute("xdotool", QStringList{"key", "--delay", "30"} + keys), 0)
        << keys.join(' ').toStdString();
    ASSERT_TRUE(settled_and_active(window)) << keys.join(' ').toStdString();
  }

  QLineEdit* edit_at(const char* name, const QString& text, int cursor) {
    focus_on(name);
    QLineEdit* line = edit(name);
    type_over(line, text);
    line->setCursorPosition(cursor);
    return line;
  }

  const qor_staff* saved_staff(data_set& saved) {
    window.menu_save->trigger();
    EXPECT_TRUE(reload_file(saved_file, saved));
    return find_staff(saved.records.staff_list, shown_id);
  }

  std::filesystem::path saved_file;
  std::int32_t shown_id = 0;
};

TEST_F(keys_through_a_layout, altgr_types_its_character_and_alt_or_super_with_a_stray_key_nothing) {
  use_layout("de");
  QLineEdit* name = edit_at("staff_second_name", "Anskar", 6);
  press_keys({"alt+t", "alt+x", "alt+q", "alt+space", "alt+period", "super+t", "super+x",
              "ISO_Level3_Shift+e"});
  EXPECT_EQ(name->text(), QString::fromUtf8("Anskar€"));
  press_keys({"Tab"});
  EXPECT_NE(QApplication::focusWidget(), name);

  QLineEdit* wage = edit_at("staff_club_estimated_wage", "15000", 2);
  press_keys({"alt+t", "alt+shift+t", "super+1"});
  EXPECT_EQ(wage->text(), "15000");
  press_keys({"Tab"});

  // A letter a .staff file cannot hold is refused as when it is typed by any other route.
  use_layout("pl");
  QLineEdit* first_name = edit(("staff_first_name"));
  const QString first_before = first_name->text();
  edit_at("staff_first_name", "Pawe", 4);
  press_keys({"ISO_Level3_Shift+l"});
  EXPECT_EQ(first_name->text(), QString::fromUtf8("Paweł"));
  press_keys({"Tab"});
  EXPECT_EQ(QApplication::focusWidget(), first_name);
  ASSERT_EQ(environment.dialogs.shown().size(), 1u);
  EXPECT_TRUE(environment.dialogs.last().text.contains(QString::fromUtf8("\"ł\"")))
      << environment.dialogs.last().text.toStdString();
  type_over(first_name, first_before);
  press_keys({"Tab"});
  environment.dialogs.clear();

  data_set saved;
  const qor_staff* staff = saved_staff(saved);
  ASSERT_NE(staff, nullptr);
  EXPECT_EQ(staff->StaffSecondName, "Anskar\x80");
  EXPECT_EQ(staff->StaffEstimatedWageText, "15000");
  EXPECT_EQ(staff->StaffFirstName.view(), first_before.toStdString());
  EXPECT_EQ(environment.dialogs.shown_texts(), std::vector<QString>{"Data written to file."});
}

// Alt pressed and let go alone gives the bar the keyboard, shown on its first title; the digits
// typed next go back to the edit. Alt+E then P pastes over the selection the user made.
TEST_F(keys_through_a_layout, the_menu_bar_gives_the_typing_back_and_keeps_the_selection) {
  use_layout("de");
  QLineEdit* wage = edit_at("staff_club_estimated_wage", "", 0);
  press_keys({"1", "5", "Alt_L"});
  EXPECT_TRUE(window.menuBar()->hasFocus());
  press_keys({"0", "0", "0"});
  EXPECT_EQ(QApplication::focusWidget(), wage);
  EXPECT_EQ(wage->text(), "15000");

  wage->setSelection(0, 2);
  QGuiApplication::clipboard()->setText("107");
  press_keys({"alt+e"});
  press_keys({"p"});
  EXPECT_EQ(wage->text(), "107000");
  press_keys({"Tab"});

  data_set saved;
  const qor_staff* staff = saved_staff(saved);
  ASSERT_NE(staff, nullptr);
  EXPECT_EQ(staff->StaffEstimatedWageText, "107000");
  EXPECT_EQ(environment.dialogs.shown_texts(), std::vector<QString>{"Data written to file."});
}

}  // namespace
