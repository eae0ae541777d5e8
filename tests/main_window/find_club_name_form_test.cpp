/*
 * These tests cover the club name picker dialog and the Find buttons that open it. A
 * `Tfrm_find_club_name` reads data/club_list.txt from the program folder when it is created and
 * lists every non-empty line. Typed text filters those lines by a case-blind substring match, and
 * a label shows the count. `execute_find_club_name` returns the last field of the chosen line, or
 * 0 when nothing is picked. The scripted dialog service runs each queued script in place of the
 * modal loop and records every form and message shown. Later fixtures bind the Find buttons to
 * drop-down lists with recording follow-ups, then drive the picker inside the real main window
 * with real keys.
 */
#include "main_window/find_club_name_form.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "main_window/find_club_buttons.h"
#include "main_window/item_club_picks.h"
#include "platform/win1252.h"
#include "record_form/form_controls.h"
#include "records/lookup_lists.h"
#include "records/program_paths.h"
#include "three_kinds_file_test.h"
#include "window_test_support.h"

namespace fs = std::filesystem;

namespace {

using dialog_kind = scripted_dialog_service::dialog_kind;

// Fixture club lines. The last field is the id the picker returns: Harbour gives 1007, Lowfield
// gives 1018 and Cwm United gives 12. The empty line checks that blank lines are dropped. The last
// line holds a Windows-1252 byte outside ASCII, to check case-blind matching beyond plain letters.
const std::vector<std::string> club_lines = {
    "None;0;0;0;0;0",
    "Cwm United;2;4;10;16;12",
    "Harbour UNITED Rovers;1;3;9;14;1007",
    "Lowfield Athletic;2;5;12;18;1018",
    "",
    "Caf\xE9 Olympique;1;2;8;15;1023",
};

// The listed lines as the user sees them.
std::vector<std::string> listed(const Tfrm_find_club_name& picker) {
  std::vector<std::string> lines;
  // Converted back to Windows-1252 so the result compares directly with `club_lines`.
  for (int row = 0; row < picker.club_name_list_box->count(); ++row)
    lines.push_back(to_win1252(picker.club_name_list_box->item(row)->text()));
  return lines;
}

void select_row(Tfrm_find_club_name& picker, int row) {
  picker.club_name_list_box->setCurrentRow(row);
}

Tfrm_find_club_name& as_picker(QDialog& form) {
  return static_cast<Tfrm_find_club_name&>(form);
}

class club_picker : public testing::Test {
 protected:
  club_picker() {
    fs::create_directories(folder.path() / "data");
    // Binary mode with explicit CRLF writes the line endings as given, with no translation by the
    // stream.
    std::ofstream file(folder.path() / "data" / "club_list.txt", std::ios::binary);
    for (const std::string& line : club_lines)
      file << line << "\r\n";
    file.close();
    // The program folder must point here before any picker is built, because a picker reads the
    // list when it is constructed.
    set_program_folder(folder.path());
  }

  window_test_environment environment;
  temporary_folder folder;
  // The environment member is declared first, so it is constructed before this reference is bound
  // to it.
  scripted_dialog_service& dialogs = environment.dialogs;
};

TEST_F(club_picker, opening_lists_every_club_line_and_their_number) {
  Tfrm_find_club_name picker;
  EXPECT_EQ(picker.objectName(), "frm_find_club_name");
  EXPECT_EQ(picker.windowTitle(), "frm_find_club_name");
  // The count stays empty until an opening fills the list.
  EXPECT_TRUE(picker.result_count->text().isEmpty());
  std::vector<std::string> seen;
  QString count;
  dialogs.queue_form_script([&](QDialog& form) {
    seen = listed(as_picker(form));
    count = as_picker(form).result_count->text();
    as_picker(form).cancel_btn->click();
  });
  // The script clicks Cancel, so the call returns 0; the service records one modal form, named by
  // the picker's object name.
  EXPECT_EQ(execute_find_club_name(&picker), 0);
  // The empty line is left out.
  EXPECT_EQ(seen, (std::vector<std::string>{club_lines[0], club_lines[1], club_lines[2],
                                            club_lines[3], club_lines[5]}));
  EXPECT_EQ(count, "5");
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(dialogs.last().kind, dialog_kind::modal_form);
  EXPECT_EQ(dialogs.last().text, "frm_find_club_name");
  EXPECT_TRUE(dialogs.all_as_scripted());
}

TEST_F(club_picker, filter_matches_anywhere_in_the_line_in_any_case) {
  struct filter_case {
    const char* typed;  // Windows-1252
    std::vector<std::string> lines;
  };
  const filter_case cases[] = {
      {"united", {club_lines[1], club_lines[2]}},
      {"UnItEd RoV", {club_lines[2]}},
      // The numbers match too: the club whose id is 12 and every line holding 12.
      {"12", {club_lines[1], club_lines[3]}},
      {"CAF\xC9", {club_lines[5]}},
      {"caf\xE9", {club_lines[5]}},
      {"nobody", {}},
  };
  Tfrm_find_club_name picker;
  // Fills the list without running the modal loop, so the filter can be typed into directly.
  picker.reset_for_opening();
  for (const filter_case& c : cases) {
    picker.filter_edit_box->setText(from_win1252(c.typed));
    EXPECT_EQ(listed(picker), c.lines) << c.typed;
    // The count label follows the filtered row count, for example "1" for "UnItEd RoV".
    EXPECT_EQ(picker.result_count->text(), QString::number(c.lines.size())) << c.typed;
  }
  picker.filter_edit_box->clear();
  // An empty filter restores all five non-empty lines.
  EXPECT_EQ(picker.result_count->text(), "5");
}

TEST_F(club_picker, ok_without_a_selection_warns_and_stays_open_then_picks) {
  Tfrm_find_club_name picker;
  int result_after_warning = -1;
  dialogs.queue_form_script([&](QDialog& form) {
    Tfrm_find_club_name& p = as_picker(form);
    // With "harbour" typed, only Harbour's line is listed, so row 0 below is that line and the
    // pick returns 1007.
    p.filter_edit_box->setText("harbour");
    p.ok_btn->click();
    // The warning leaves the dialog open, so its result is still Rejected at this point.
    result_after_warning = p.result();
    select_row(p, 0);
    p.ok_btn->click();
  });
  EXPECT_EQ(execute_find_club_name(&picker), 1007);
  EXPECT_EQ(result_after_warning, QDialog::Rejected);
  EXPECT_EQ(picker.result(), QDialog::Accepted);
  // Two records: the form itself, then the warning from the first OK.
  ASSERT_EQ(dialogs.shown().size(), 2u);
  EXPECT_EQ(dialogs.shown()[1].type, message_type::warning);
  EXPECT_EQ(dialogs.shown()[1].buttons, message_buttons::ok);
  EXPECT_EQ(dialogs.shown()[1].text, "Please select a club from the list");
}

TEST_F(club_picker, double_click_picks_the_selected_line_and_closes) {
  Tfrm_find_club_name picker;
  dialogs.queue_form_script([](QDialog& form) {
    Tfrm_find_club_name& p = as_picker(form);
    // "athletic" leaves only Lowfield's line, id 1018.
    p.filter_edit_box->setText("athletic");
    select_row(p, 0);
    emit p.club_name_list_box->itemDoubleClicked(p.club_name_list_box->item(0));
  });
  EXPECT_EQ(execute_find_club_name(&picker), 1018);
  EXPECT_EQ(picker.result(), QDialog::Accepted);
  // A single record, so the double click raised no warning.
  EXPECT_EQ(dialogs.shown().size(), 1u);
}

// Enter picks the selected line, from the list as from the filter, OK being the default button;
// Escape closes the dialog picking nothing, also with a line selected.
TEST_F(club_picker, enter_picks_the_selected_line_and_escape_cancels) {
  struct key_case {
    Qt::Key key;
    bool in_filter;
    std::int32_t picked;
  };
  const key_case cases[] = {
      {Qt::Key_Return, false, 1018},
      {Qt::Key_Enter, true, 1018},
      {Qt::Key_Escape, false, 0},
      {Qt::Key_Escape, true, 0},
  };
  Tfrm_find_club_name picker;
  for (const key_case& c : cases) {
    bool closed = false;
    dialogs.queue_form_script([&](QDialog& form) {
      Tfrm_find_club_name& p = as_picker(form);
      // Shown so that focus and key events work; visibility after the key tells whether the key
      // closed the dialog.
      p.show();
      p.filter_edit_box->setText("athletic");
      select_row(p, 0);
      QWidget* focused = c.in_filter ? static_cast<QWidget*>(p.filter_edit_box)
                                     : static_cast<QWidget*>(p.club_name_list_box);
      focused->setFocus();
      // A keypad Enter arrives with the keypad modifier, so it is sent that way here.
      QTest::keyClick(focused, c.key, c.key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
      closed = !p.isVisible();
    });
    EXPECT_EQ(execute_find_club_name(&picker), c.picked) << c.key << " " << c.in_filter;
    EXPECT_TRUE(closed) << c.key << " " << c.in_filter;
  }
  // One record per opening and no warnings, so each Enter had a selected line to pick.
  EXPECT_EQ(dialogs.shown().size(), 4u);
}

TEST_F(club_picker, double_click_without_a_selection_does_nothing) {
  Tfrm_find_club_name picker;
  // The handler is called directly with no row selected: it neither closes the dialog nor warns.
  dialogs.queue_form_script([](QDialog& form) { as_picker(form).club_name_list_boxDblClick(); });
  EXPECT_EQ(execute_find_club_name(&picker), 0);
  EXPECT_EQ(picker.result(), QDialog::Rejected);
  EXPECT_EQ(dialogs.shown().size(), 1u);
}

TEST_F(club_picker, cancel_and_a_closed_window_pick_nothing_even_after_an_earlier_pick) {
  Tfrm_find_club_name picker;
  dialogs.queue_form_script([](QDialog& form) {
    // Row 1 with no filter is Cwm United, id 12.
    select_row(as_picker(form), 1);
    as_picker(form).ok_btn->click();
  });
  ASSERT_EQ(execute_find_club_name(&picker), 12);

  dialogs.queue_form_script([](QDialog& form) {
    Tfrm_find_club_name& p = as_picker(form);
    // The earlier filter and choice are gone.
    EXPECT_TRUE(p.filter_edit_box->text().isEmpty());
    EXPECT_EQ(p.club_name_list_box->count(), 5);
    EXPECT_EQ(p.chosen_club_id(), 0);
    // Row 2 is Harbour; Cancel discards it and the call returns 0.
    select_row(p, 2);
    p.cancel_btn->click();
  });
  EXPECT_EQ(execute_find_club_name(&picker), 0);

  // Closed by its frame: the script touches nothing.
  dialogs.queue_form_script([](QDialog& form) { select_row(as_picker(form), 2); });
  EXPECT_EQ(execute_find_club_name(&picker), 0);
}

TEST_F(club_picker, a_missing_club_file_lists_nothing_without_a_message) {
  // Removed before the picker is built, so the picker starts with no lines.
  fs::remove(folder.path() / "data" / "club_list.txt");
  Tfrm_find_club_name picker;
  dialogs.queue_form_script([](QDialog& form) {
    EXPECT_EQ(as_picker(form).club_name_list_box->count(), 0);
    EXPECT_EQ(as_picker(form).result_count->text(), "0");
    as_picker(form).ok_btn->click();
  });
  EXPECT_EQ(execute_find_club_name(&picker), 0);
  // The only message is the warning from OK on an empty list; the missing file itself raises none.
  EXPECT_EQ(dialogs.shown_texts(),
            (std::vector<QString>{"frm_find_club_name", "Please select a club from the list"}));
}

TEST_F(club_picker, the_list_is_read_once_when_the_picker_is_created) {
  Tfrm_find_club_name picker;
  // Removed after construction: reopening still lists five lines, so the file is not read again.
  fs::remove(folder.path() / "data" / "club_list.txt");
  picker.reset_for_opening();
  EXPECT_EQ(picker.club_name_list_box->count(), 5);
}

TEST(club_picker_missing, no_picker_picks_nothing) {
  window_test_environment environment;
  // A null picker returns 0 without showing anything.
  EXPECT_EQ(execute_find_club_name(nullptr), 0);
  EXPECT_TRUE(environment.dialogs.shown().empty());
}

// The find buttons beside the club drop-down lists, each with its list and a recorder in place
// of every follow-up.
class find_club_buttons_test : public club_picker {
 protected:
  find_club_buttons_test() {
    // The combo items hold every club line, the empty one too, so a combo index equals the
    // `club_lines` index. Each combo starts on Cwm United at index 1.
    lookups().club_list = club_lines;
    QStringList items;
    for (const std::string& line : club_lines)
      items.append(from_win1252(line));
    for (const find_club_button& b : find_club_buttons()) {
      auto* button = new QPushButton(&form);
      button->setObjectName(b.button);
      controls.add(button);
      auto* combo = new QComboBox(&form);
      combo->setObjectName(b.club_combo);
      combo->addItems(items);
      combo->setCurrentIndex(1);
      controls.add(combo);
    }
    // Parented to the form, so it is destroyed with it; the global pointer is what the bound
    // buttons open.
    picker = new Tfrm_find_club_name(&form);
    frm_find_club_name = picker;
    club_pick_follow_ups follow_ups;
    follow_ups.process_staff_contract_clauses_edit = recorder("contract_clauses");
    follow_ups.process_staff_favourite_club_edit = recorder("favourite_club");
    follow_ups.process_staff_disliked_club_edit = recorder("disliked_club");
    follow_ups.process_staff_history_edit = recorder("history");
    follow_ups.process_staff_non_player_history_edit = recorder("non_player_history");
    follow_ups.enable_non_player_history_controls = recorder("enable_non_player_history");
    // Follow-ups left unset in this struct are not recorded; each set one appends its name with
    // the combo's text at that moment.
    bind_find_club_buttons(controls, std::move(follow_ups));
  }

  std::function<void()> recorder(std::string name) {
    // `current_combo` must be set by the test before the button click, since the recorder reads it
    // when it runs.
    return [this, name] {
      // A follow-up commits what the drop-down list shows by then.
      ran.push_back(name + "@" + to_win1252(current_combo->currentText()));
    };
  }

  void pick_row(int row) {
    dialogs.queue_form_script([row](QDialog& form) {
      // Filtered rows are None, Harbour, Lowfield and the last club, so row 2 is Lowfield, id
      // 1018.
      as_picker(form).filter_edit_box->setText("o");  // every club but "Cwm United"
      select_row(as_picker(form), row);
      as_picker(form).ok_btn->click();
    });
  }

  QWidget form;
  form_controls controls;
  Tfrm_find_club_name* picker = nullptr;
  QComboBox* current_combo = nullptr;
  std::vector<std::string> ran;
};

TEST_F(find_club_buttons_test, a_pick_selects_the_club_and_runs_the_buttons_follow_ups) {
  const std::map<std::string, std::vector<std::string>> follow_ups = {
      {"find_contract_clauses_club_btn", {"contract_clauses"}},
      {"find_staff_favourite_club_club_btn", {"favourite_club"}},
      {"find_staff_disliked_club_club_btn", {"disliked_club"}},
      {"find_staff_history_club_btn", {"history"}},
      {"find_staff_non_player_history_club_btn",
       {"non_player_history", "enable_non_player_history"}},
  };
  for (const find_club_button& b : find_club_buttons()) {
    current_combo = controls.get<QComboBox>(b.club_combo);
    ran.clear();
    pick_row(2);  // "Lowfield Athletic", id 1018
    controls.get<QPushButton>(b.button)->click();
    // Index 3 is Lowfield's position in the combo's items, which follow `club_lines`.
    EXPECT_EQ(current_combo->currentIndex(), 3) << b.button;
    std::vector<std::string> expected;
    const auto found = follow_ups.find(b.button);
    // A button missing from the map expects no follow-up; the non-player history button expects
    // two, in this order.
    if (found != follow_ups.end()) {
      for (const std::string& name : found->second)
        expected.push_back(name + "@" + club_lines[3]);
    }
    EXPECT_EQ(ran, expected) << b.button;
  }
  EXPECT_TRUE(dialogs.all_as_scripted());
}

TEST_F(find_club_buttons_test, cancel_keeps_the_club_and_runs_no_follow_up) {
  for (const find_club_button& b : find_club_buttons()) {
    current_combo = controls.get<QComboBox>(b.club_combo);
    dialogs.queue_form_script([](QDialog& form) {
      select_row(as_picker(form), 3);
      as_picker(form).cancel_btn->click();
    });
    controls.get<QPushButton>(b.button)->click();
    // Cancel leaves each combo on its starting index 1 even though row 3 was selected.
    EXPECT_EQ(current_combo->currentIndex(), 1) << b.button;
  }
  EXPECT_TRUE(ran.empty());
  EXPECT_TRUE(dialogs.all_as_scripted());
}

TEST_F(find_club_buttons_test, picking_the_none_line_changes_nothing) {
  current_combo = controls.get<QComboBox>("staff_history_club");
  dialogs.queue_form_script([](QDialog& form) {
    // Picking the None line returns id 0, which counts as no pick: the combo keeps index 1 and no
    // follow-up runs.
    select_row(as_picker(form), 0);  // "None", id 0
    as_picker(form).ok_btn->click();
  });
  controls.get<QPushButton>("find_staff_history_club_btn")->click();
  EXPECT_EQ(current_combo->currentIndex(), 1);
  EXPECT_TRUE(ran.empty());
}

}  // namespace

namespace {

// The picker behind Find beside Co-Owned By in the real window, opened one time after another
// as a keyboard user does; every opening starts in the filter, whichever control the last one
// closed from.
class club_picker_in_the_window : public three_kinds_file_test {
 protected:
  // Parented to the window, as the program entry sets the picker up.
  club_picker_in_the_window() : picker(&window) {
    // As the program entry sets them up.
    frm_find_club_name = &picker;
    bind_find_club_buttons(window.controls(), item_club_pick_follow_ups(window.controls()));
    // The player record is selected before any Find, so the Co-Owned By drop-down list belongs to
    // a loaded record.
    select_staff(player_id);
  }

  // Find pressed; `use` works the picker shown as the user sees it, keys going where the focus
  // is. The club Co-Owned By shows afterwards.
  std::string find_co_owner(const std::function<void(Tfrm_find_club_name&)>& use) {
    environment.dialogs.queue_form_script([&](QDialog& form) {
      auto& shown = as_picker(form);
      shown.show();
      // Activated so that its focus is real; the check below shows each opening starts in the
      // filter.
      QApplication::setActiveWindow(&shown);
      EXPECT_EQ(QApplication::focusWidget(), shown.filter_edit_box);
      use(shown);
      EXPECT_FALSE(shown.isVisible());
      // A picker a failed step left open is closed, so that the next opening starts afresh.
      if (shown.isVisible())
        shown.reject();
    });
    // The button is focused before the click, as a click would leave it. Once the modal call
    // returns, the window is reactivated so later keys go there.
    focus_on("find_club_co_owned_by_btn");
    QTest::mouseClick(window.controls().get<QPushButton>("find_club_co_owned_by_btn"),
                      Qt::LeftButton);
    QApplication::setActiveWindow(&window);
    return club_name(window.controls().get<QComboBox>("staff_club_co_owned_by")->currentText());
  }

  // A club's line is its name and its numbers.
  static std::string club_name(const QString& line) {
    // The text before the first ';' is the club's name, for example "Brundsustad United".
    return line.section(';', 0, 0).toStdString();
  }
  // Keys go where the focus is. With no control focused the step fails and the test goes on,
  // as the user's keys would go nowhere.
  static void type(const char* text) {
    if (QWidget* focused = focused_control())
      QTest::keyClicks(focused, text);
  }
  static void press(Qt::Key key) {
    if (QWidget* focused = focused_control())
      QTest::keyClick(focused, key);
  }
  static QWidget* focused_control() {
    QWidget* focused = QApplication::focusWidget();
    // The failure is recorded without stopping the test, so later openings still run.
    if (focused == nullptr)
      ADD_FAILURE() << "no control has the focus";
    return focused;
  }

  Tfrm_find_club_name picker;
};

TEST_F(club_picker_in_the_window, every_opening_types_into_the_filter) {
  // Tab into the list selects the club it highlights; Down moves on.
  EXPECT_EQ(find_co_owner([](Tfrm_find_club_name& p) {
              type("Trew");
              // "Trew" matches two clubs; Tab selects the highlighted one and Down moves to the
              // next, giving FC Trewark Town.
              EXPECT_EQ(listed(p).size(), 2u);
              press(Qt::Key_Tab);
              EXPECT_EQ(p.club_name_list_box->selectedItems().size(), 1);
              press(Qt::Key_Down);
              press(Qt::Key_Return);
            }),
            "FC Trewark Town");

  // Up in the filter goes to the last club; Escape picks nothing.
  EXPECT_EQ(find_co_owner([](Tfrm_find_club_name& p) {
              type("Broutalburg");
              EXPECT_EQ(p.filter_edit_box->text(), "Broutalburg");
              // Up from the filter lands on the last match, Real Broutalburg 1897; Escape then
              // leaves the drop-down list on the previous pick.
              press(Qt::Key_Up);
              EXPECT_EQ(QApplication::focusWidget(), p.club_name_list_box);
              ASSERT_NE(p.club_name_list_box->currentItem(), nullptr);
              EXPECT_EQ(club_name(p.club_name_list_box->currentItem()->text()),
                        "Real Broutalburg 1897");
              press(Qt::Key_Escape);
            }),
            "FC Trewark Town");

  // Down in the filter goes to the first club; the OK button takes the focus as it is clicked.
  EXPECT_EQ(find_co_owner([](Tfrm_find_club_name& p) {
              type("Broutalburg");
              // Down from the filter lands on the first match, FC Broutalburg Wanderers.
              press(Qt::Key_Down);
              QTest::mouseClick(p.ok_btn, Qt::LeftButton);
            }),
            "FC Broutalburg Wanderers");
  // The closed picker still has OK as its focus widget, so the next opening's check in the filter
  // shows that reopening moves the focus back.
  EXPECT_EQ(picker.focusWidget(), picker.ok_btn);

  // Tab then Enter picks the club highlighted.
  EXPECT_EQ(find_co_owner([](Tfrm_find_club_name& p) {
              type("Brundsustad");
              press(Qt::Key_Tab);
              EXPECT_EQ(QApplication::focusWidget(), p.club_name_list_box);
              press(Qt::Key_Return);
            }),
            "Brundsustad United");
  EXPECT_TRUE(environment.dialogs.all_as_scripted());
}

// The list selects the line it highlights when the user goes into it, not when a message hands
// the focus back: a line the user unselected stays so, and OK warns again.
TEST_F(club_picker_in_the_window, a_focus_handed_back_finds_the_list_as_it_was_left) {
  const std::string co_owner =
      club_name(window.controls().get<QComboBox>("staff_club_co_owned_by")->currentText());
  // Cleared so that only this test's dialogs are compared below.
  environment.dialogs.clear();
  EXPECT_EQ(find_co_owner([](Tfrm_find_club_name& p) {
              type("Trew");
              press(Qt::Key_Tab);
              QListWidget* list = p.club_name_list_box;
              // A Ctrl click on the highlighted line unselects it, leaving the list with no
              // selection while it keeps the focus.
              QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                                list->visualItemRect(list->currentItem()).center());
              ASSERT_TRUE(list->selectedItems().isEmpty());
              press(Qt::Key_Return);
              // The warning's box hands the activation back once events run.
              QApplication::processEvents();
              // The warning returns the focus to the list without selecting the highlighted line,
              // so the second Return warns again.
              ASSERT_EQ(QApplication::focusWidget(), list);
              EXPECT_TRUE(list->selectedItems().isEmpty());
              press(Qt::Key_Return);
              QApplication::processEvents();
              press(Qt::Key_Escape);
            }),
            co_owner);
  // The form appears once and the warning twice; the Escape picked nothing, so the co-owner is
  // unchanged.
  EXPECT_EQ(environment.dialogs.shown_texts(),
            (std::vector<QString>{"frm_find_club_name", "Please select a club from the list",
                                  "Please select a club from the list"}));
}

}  // namespace
