// A figure copied from a spreadsheet cell comes with a line break, a tab or blanks around it; a
// paste into a one-line edit takes the figure alone, by every route a user pastes by, and
// leaving the edit takes it as typed. Each paste is one step of the edit's undo.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <ostream>
#include <string>
#include <vector>

#include "../support/context_menu_click.h"
#include "../support/menu_bar_click.h"
#include "../support/text_drop.h"
#include "../support/window_settled.h"
#include "file_menu_test_support.h"
#include "record_form/editor_state.h"

namespace {

// What a cell's copy puts on the clipboard around the figure.
const char* const copied_cells[] = {"107\n", "107\r\n", "\t107", " 107 \r\n"};

// A money edit, a number edit and a name edit.
const char* const pasted_edits[] = {"staff_club_estimated_wage", "staff_int_apps",
                                    "staff_second_name"};

// Puts the text where each route takes it from: the clipboard, and the X11 selection where
// there is one.
void copy_text(const QString& text) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->setText(text);
  if (clipboard->supportsSelection())
    clipboard->setText(text, QClipboard::Selection);
}

// Right of the edit's text, where a click puts the cursor after it.
QPoint after_the_text(const QLineEdit* edit) {
  return {edit->width() - 4, edit->height() / 2};
}

// The ways a user pastes.
struct paste_way {
  const char* name;
  void (*paste)(Tfrm_main& window, QLineEdit* edit);
  bool needs_selection = false;  // the X11 selection, which not every platform has
};

void paste_by_ctrl_v(Tfrm_main&, QLineEdit* edit) {
  QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

void paste_by_shift_insert(Tfrm_main&, QLineEdit* edit) {
  QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
}

void paste_by_context_menu(Tfrm_main&, QLineEdit* edit) {
  click_context_menu_entry(edit, "&Paste");
}

void paste_by_middle_button(Tfrm_main&, QLineEdit* edit) {
  QTest::mouseClick(edit, Qt::MiddleButton, {}, after_the_text(edit));
}

void paste_by_edit_menu(Tfrm_main& window, QLineEdit*) {
  click_menu_bar_entry(window.menuBar(), window.menu_edit, window.menu_paste);
}

// The text dragged in from another program: entering, moving over the edit, dropped.
void paste_by_drop(Tfrm_main&, QLineEdit* edit) {
  EXPECT_TRUE(drop_text(edit, QGuiApplication::clipboard()->text(), after_the_text(edit)));
}

const paste_way paste_ways[] = {
    {"ctrl_v", paste_by_ctrl_v},
    {"shift_insert", paste_by_shift_insert},
    {"context_menu", paste_by_context_menu},
    {"middle_button", paste_by_middle_button, true},
    {"edit_menu", paste_by_edit_menu},
    {"drop", paste_by_drop},
};

void PrintTo(const paste_way& way, std::ostream* out) {
  *out << way.name;
}

class pasted_figures : public file_menu_test, public testing::WithParamInterface<paste_way> {
 protected:
  void SetUp() override {
    if (GetParam().needs_selection && !QGuiApplication::clipboard()->supportsSelection())
      GTEST_SKIP() << "this platform has no X11 selection";
    open_through_menu(copy_to_folder(fixture_file("every_section.staff")));
    ASSERT_TRUE(settled_and_active(window));
    environment.dialogs.clear();
  }

  // The edit emptied by keys, as a user does before pasting.
  QLineEdit* emptied(const char* name) {
    focus_on(name);
    QLineEdit* line = edit(name);
    QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(line, Qt::Key_Backspace);
    return line;
  }
};

TEST_P(pasted_figures, a_figure_pasted_from_a_cell_is_taken) {
  for (const char* name : pasted_edits) {
    for (const char* cell : copied_cells) {
      SCOPED_TRACE(testing::Message() << name << " \"" << cell << '"');
      QLineEdit* pasted_into = emptied(name);
      copy_text(QString::fromLatin1(cell));
      GetParam().paste(window, pasted_into);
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
  EXPECT_EQ(editor().current_staff->StaffSecondName, "107");
}

// "12" typed, " 34" and a line break pasted: Ctrl+Z takes back the paste and leaves the typing.
TEST_P(pasted_figures, ctrl_z_takes_back_the_paste_alone) {
  for (const char* name : pasted_edits) {
    SCOPED_TRACE(name);
    QLineEdit* pasted_into = emptied(name);
    QTest::keyClicks(pasted_into, "12");
    copy_text(" 34\n");
    GetParam().paste(window, pasted_into);
    EXPECT_EQ(pasted_into->text(), "1234");
    QTest::keyClick(pasted_into, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(pasted_into->text(), "12");
    QTest::keyClick(pasted_into, Qt::Key_Tab);
    EXPECT_EQ(environment.dialogs.shown_texts(), std::vector<QString>{});
  }
}

// A spreadsheet of another locale groups a figure's digits with a blank, a no-break space or a
// narrow no-break space: a money edit takes the figure whole, another edit the text as it is.
TEST_P(pasted_figures, a_figure_grouped_by_blanks_is_taken_whole_in_a_money_edit) {
  struct grouped_figure {
    const char16_t* copied;
    const char* taken;
  };
  const grouped_figure figures[] = {
      {u"12 500", "12500"}, {u"12\u00A0500\n", "12500"}, {u"1\u202F234\u202F567", "1234567"}};
  for (const grouped_figure& figure : figures) {
    const QString copied = QString::fromUtf16(figure.copied);
    SCOPED_TRACE(copied.toStdString());
    QLineEdit* money = emptied("staff_club_estimated_wage");
    copy_text(copied);
    GetParam().paste(window, money);
    EXPECT_EQ(money->text(), figure.taken);
    QTest::keyClick(money, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), money);
    EXPECT_EQ(environment.dialogs.shown_texts(), std::vector<QString>{});
  }
  QLineEdit* name = emptied("staff_second_name");
  copy_text(QStringLiteral("12 500"));
  GetParam().paste(window, name);
  EXPECT_EQ(name->text(), "12 500");
  QTest::keyClick(name, Qt::Key_Tab);
  window.menu_save->trigger();
  EXPECT_EQ(editor().current_staff->StaffEstimatedWageText, "1234567");
  EXPECT_EQ(editor().current_staff->StaffSecondName, "12 500");
}

INSTANTIATE_TEST_SUITE_P(each_way, pasted_figures, testing::ValuesIn(paste_ways),
                         [](const testing::TestParamInfo<paste_way>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
