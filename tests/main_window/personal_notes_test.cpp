// 1. Pers > Notes is a scratch pad for the run: the file has no column for it. Its box says so,
// and a note typed there changes nothing that is saved.
#include <QApplication>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QTest>

#include "../support/window_keys.h"
#include "file_menu_test_support.h"

namespace {

class personal_notes : public file_menu_test {};

TEST_F(personal_notes, say_they_are_not_saved_and_leave_the_file_as_it_was) {
  const auto opened = copy_to_folder(example_club_file());
  open_through_menu(opened);
  auto* group = window.findChild<QGroupBox*>("personal_notes_group");
  ASSERT_NE(group, nullptr);
  EXPECT_TRUE(group->title().contains("not saved in the file")) << group->title().toStdString();

  press_on(window, Qt::Key_S, Qt::ControlModifier);
  const std::string saved_without = read_file_bytes(opened);
  focus_on("staff_notes");
  type_on(window, "Call his agent");
  ASSERT_EQ(window.controls().get<QPlainTextEdit>("staff_notes")->toPlainText(), "Call his agent");
  press_on(window, Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(read_file_bytes(opened), saved_without);
}

}  // namespace
