// Edit > Cut, Copy, Paste and Delete act on the selection and the cursor the user made, by
// every route into the Edit menu: its access key, Alt and then its title's key, or a click on
// its title. The menu bar taking the keyboard made an edit drop its selection, so that by keys
// Paste went in beside the selection ("12" selected, "107" pasted saved 12107), Delete took one
// character and Cut and Copy did nothing.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "../support/menu_bar_click.h"
#include "../support/user_typing.h"
#include "../support/window_keys.h"
#include "file_menu_test_support.h"
#include "record_form/editor_state.h"

namespace {

// A route into the Edit menu and on to one of its items.
struct edit_route {
  const char* name;
  void (*pick)(Tfrm_main& window, QAction* item, Qt::Key item_key);
};

void PrintTo(const edit_route& route, std::ostream* out) {
  *out << route.name;
}

const edit_route edit_routes[] = {
    {"alt_e_and_the_item_key",
     [](Tfrm_main& window, QAction*, Qt::Key item_key) {
       press_on(window, Qt::Key_E, Qt::AltModifier);
       press_on(window, item_key);
     }},
    {"alt_then_e_and_the_item_key",
     [](Tfrm_main& window, QAction*, Qt::Key item_key) {
       press_on(window, Qt::Key_Alt);
       press_on(window, Qt::Key_E);
       press_on(window, item_key);
     }},
    {"clicks_on_edit_and_the_item",
     [](Tfrm_main& window, QAction* item, Qt::Key) {
       click_menu_bar_entry(window.menuBar(), window.menu_edit, item);
     }},
};

enum class edit_command { cut, copy, paste, del };

// A plain edit, a masked edit and a money edit; the field each is saved into.
struct edited_field {
  const char* control;
  const char* text;
  int selection_start;
  int selection_length;  // the cursor stands at the selection's end, or here without one
  std::string_view (*saved)(const qor_staff& staff);
};

const edited_field plain_edit_field{"staff_second_name", "Bergman", 0, 4,
                                    [](const qor_staff& s) { return s.StaffSecondName.view(); }};
const edited_field masked_edit_field{"staff_date_of_birth", "19/11/1988", 0, 1,
                                     [](const qor_staff& s) { return s.StaffDateOfBirth.view(); }};
const edited_field money_edit_field{
    "staff_club_estimated_wage", "12500", 0, 2,
    [](const qor_staff& s) { return s.StaffEstimatedWageText.view(); }};

struct edit_case {
  const edited_field* field;
  edit_command done;
  bool selected;
  const char* shown;      // the edit's text right after the edit_command
  const char* clipboard;  // "107" before each edit_command
  const char* saved;
};

// As the Edit menu's table says: a masked edit takes part in Delete alone.
const edit_case edit_cases[] = {
    {&plain_edit_field, edit_command::cut, true, "man", "Berg", "man"},
    {&plain_edit_field, edit_command::cut, false, "Bergman", "107", "Bergman"},
    {&plain_edit_field, edit_command::copy, true, "Bergman", "Berg", "Bergman"},
    {&plain_edit_field, edit_command::copy, false, "Bergman", "107", "Bergman"},
    {&plain_edit_field, edit_command::paste, true, "107man", "107", "107man"},
    {&plain_edit_field, edit_command::paste, false, "Berg107man", "107", "Berg107man"},
    {&plain_edit_field, edit_command::del, true, "man", "107", "man"},
    {&plain_edit_field, edit_command::del, false, "Bergan", "107", "Bergan"},
    {&masked_edit_field, edit_command::cut, true, "19/11/1988", "107", "19/11/1988"},
    {&masked_edit_field, edit_command::copy, true, "19/11/1988", "107", "19/11/1988"},
    {&masked_edit_field, edit_command::paste, true, "19/11/1988", "107", "19/11/1988"},
    {&masked_edit_field, edit_command::del, true, " 9/11/1988", "107", "09/11/1988"},
    {&masked_edit_field, edit_command::del, false, "1 /11/1988", "107", "01/11/1988"},
    {&money_edit_field, edit_command::cut, true, "500", "12", "500"},
    {&money_edit_field, edit_command::cut, false, "12500", "107", "12500"},
    {&money_edit_field, edit_command::copy, true, "12500", "12", "12500"},
    {&money_edit_field, edit_command::copy, false, "12500", "107", "12500"},
    {&money_edit_field, edit_command::paste, true, "107500", "107", "107500"},
    {&money_edit_field, edit_command::paste, false, "12107500", "107", "12107500"},
    {&money_edit_field, edit_command::del, true, "500", "107", "500"},
    {&money_edit_field, edit_command::del, false, "1200", "107", "1200"},
};

const char* edit_command_name(edit_command done) {
  switch (done) {
    case edit_command::cut:
      return "cut";
    case edit_command::copy:
      return "copy";
    case edit_command::paste:
      return "paste";
    case edit_command::del:
      return "delete";
  }
  return "";
}

class edit_menu_selection : public file_menu_test {
 protected:
  void SetUp() override {
    saved_file = copy_to_folder(example_club_file());
    open_through_menu(saved_file);
    environment.dialogs.clear();
  }

  // The edit with the user's text and selection, or the cursor where the selection would end.
  QLineEdit* prepare(const edited_field& field, bool selected) {
    focus_on(field.control);
    QLineEdit* line = edit(field.control);
    type_over(line, field.text);
    if (selected)
      line->setSelection(field.selection_start, field.selection_length);
    else
      line->setCursorPosition(field.selection_start + field.selection_length);
    return line;
  }

  QAction* item_of(edit_command done) const {
    switch (done) {
      case edit_command::cut:
        return window.menu_cut;
      case edit_command::copy:
        return window.menu_copy;
      case edit_command::paste:
        return window.menu_paste;
      case edit_command::del:
        return window.menu_delete;
    }
    return nullptr;
  }

  static Qt::Key key_of(edit_command done) {
    switch (done) {
      case edit_command::cut:
        return Qt::Key_T;
      case edit_command::copy:
        return Qt::Key_C;
      case edit_command::paste:
        return Qt::Key_P;
      case edit_command::del:
        return Qt::Key_L;
    }
    return Qt::Key_unknown;
  }

  std::filesystem::path saved_file;
};

class edit_menu_routes : public edit_menu_selection,
                         public testing::WithParamInterface<edit_route> {};

TEST_P(edit_menu_routes, each_item_acts_on_the_selection_and_cursor_the_user_made) {
  const std::int32_t shown_id = editor().current_staff->StaffID;
  QClipboard* clipboard = QGuiApplication::clipboard();
  for (const edit_case& c : edit_cases) {
    SCOPED_TRACE(testing::Message() << c.field->control << ' ' << edit_command_name(c.done)
                                    << (c.selected ? " with a selection" : " at the cursor"));
    QLineEdit* line = prepare(*c.field, c.selected);
    clipboard->setText("107");
    GetParam().pick(window, item_of(c.done), key_of(c.done));
    activate_again(window);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    ASSERT_EQ(QApplication::focusWidget(), line);
    EXPECT_EQ(line->displayText(), c.shown);
    EXPECT_EQ(clipboard->text(), c.clipboard);

    press_on(window, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), line);
    window.menu_save->trigger();
    data_set saved;
    ASSERT_TRUE(reload_file(saved_file, saved));
    const qor_staff* staff = find_staff(saved.records.staff_list, shown_id);
    ASSERT_NE(staff, nullptr);
    EXPECT_EQ(c.field->saved(*staff), c.saved);
    EXPECT_EQ(environment.dialogs.shown_texts(), std::vector<QString>{"Data written to file."});
    environment.dialogs.clear();
  }
}

INSTANTIATE_TEST_SUITE_P(routes, edit_menu_routes, testing::ValuesIn(edit_routes),
                         [](const auto& info) { return std::string(info.param.name); });

// Into the Edit menu and out again with Escape: the selection and the cursor stay as they were,
// and the typing goes on over the selection.
TEST_F(edit_menu_selection, escape_leaves_the_selection_as_it_was) {
  struct opening {
    const char* name;
    void (*open)(Tfrm_main& window);
  };
  const opening openings[] = {
      {"Alt+E", [](Tfrm_main& window) { press_on(window, Qt::Key_E, Qt::AltModifier); }},
      {"Alt, E",
       [](Tfrm_main& window) {
         press_on(window, Qt::Key_Alt);
         press_on(window, Qt::Key_E);
       }},
      {"Alt", [](Tfrm_main& window) { press_on(window, Qt::Key_Alt); }},
      {"a click on Edit",
       [](Tfrm_main& window) {
         QMenuBar* bar = window.menuBar();
         QTest::mouseClick(bar, Qt::LeftButton, {},
                           bar->actionGeometry(window.menu_edit->menuAction()).center());
       }},
  };
  for (const opening& way : openings) {
    for (const edited_field* field : {&plain_edit_field, &masked_edit_field, &money_edit_field}) {
      SCOPED_TRACE(testing::Message() << way.name << ' ' << field->control);
      QLineEdit* line = prepare(*field, true);
      // Selected from its end back to its start: the cursor stands at the start.
      const int end = field->selection_start + field->selection_length;
      line->setSelection(end, -field->selection_length);
      way.open(window);
      press_on(window, Qt::Key_Escape);
      activate_again(window);
      ASSERT_EQ(QApplication::focusWidget(), line);
      EXPECT_EQ(line->selectionStart(), field->selection_start);
      EXPECT_EQ(line->selectionLength(), field->selection_length);
      EXPECT_EQ(line->cursorPosition(), field->selection_start);
      type_on(window, "2");
      EXPECT_EQ(line->displayText().left(1), "2");
      press_on(window, Qt::Key_Tab);
    }
  }
  EXPECT_EQ(environment.dialogs.shown_texts(), std::vector<QString>{});
}

}  // namespace
