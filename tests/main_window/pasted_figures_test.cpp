// A figure copied from a spreadsheet cell comes with a line break, a tab or blanks around it; a
// paste into a one-line edit takes the figure alone, and leaving the edit takes it as typed.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <ostream>
#include <string>
#include <vector>

#include "../support/context_menu_click.h"
#include "file_menu_test_support.h"
#include "record_form/editor_state.h"

namespace {

// What a cell's copy puts on the clipboard around the figure.
const char* const copied_cells[] = {"107\n", "107\r\n", "\t107", " 107 \r\n"};

// The ways a user pastes.
struct paste_way {
  const char* name;
  void (*paste)(QLineEdit* edit);
};

void paste_by_key(QLineEdit* edit) {
  QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

void paste_by_context_menu(QLineEdit* edit) {
  click_context_menu_entry(edit, "&Paste");
}

const paste_way paste_ways[] = {{"key", paste_by_key}, {"context_menu", paste_by_context_menu}};

void PrintTo(const paste_way& way, std::ostream* out) {
  *out << way.name;
}

class pasted_figures : public file_menu_test, public testing::WithParamInterface<paste_way> {};

// The weekly wage (a money edit) and the international appearances (a number edit).
TEST_P(pasted_figures, a_figure_pasted_from_a_cell_is_taken) {
  open_through_menu(copy_to_folder(fixture_file("every_section.staff")));
  environment.dialogs.clear();
  for (const char* name : {"staff_club_estimated_wage", "staff_int_apps"}) {
    for (const char* cell : copied_cells) {
      SCOPED_TRACE(testing::Message() << name << " \"" << cell << '"');
      focus_on(name);
      QLineEdit* pasted_into = edit(name);
      pasted_into->selectAll();
      QGuiApplication::clipboard()->setText(QString::fromLatin1(cell));
      GetParam().paste(pasted_into);
      EXPECT_EQ(pasted_into->text(), "107");
      QTest::keyClick(pasted_into, Qt::Key_Tab);
      EXPECT_NE(QApplication::focusWidget(), pasted_into);
      EXPECT_EQ(pasted_into->text(), "107");
      EXPECT_EQ(environment.dialogs.shown_texts(), std::vector<QString>{});
      environment.dialogs.clear();
    }
  }
  window.menu_save->trigger();
  EXPECT_EQ(editor().current_staff->StaffEstimatedWageText, "107");
  EXPECT_EQ(editor().current_staff->StaffInternationalApps, 107);
}

INSTANTIATE_TEST_SUITE_P(each_way, pasted_figures, testing::ValuesIn(paste_ways),
                         [](const testing::TestParamInfo<paste_way>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
