// The analysis pages forget what they show when the user leaves them for another control of the
// window. A combo's list, a menu, a message box or another window only borrows the focus: the
// page keeps its choice, its amount and its results, and the window stays free to use whatever
// the amount holds.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "../support/menu_bar_click.h"
#include "../support/window_keys.h"
#include "analysis/ability_ranges.h"
#include "analysis_views/error_check_popup.h"
#include "file_menu_test_support.h"
#include "platform/page_control.h"

namespace {

// What the Averages page shows.
struct averages_shown {
  int attribute;
  QString amount;
  QString total;
  QString evaluated;
  QString average;
  int listed;
  bool operator==(const averages_shown&) const = default;
};

void PrintTo(const averages_shown& shown, std::ostream* out) {
  *out << "attribute " << shown.attribute << ", amount \"" << shown.amount.toStdString()
       << "\", total " << shown.total.toStdString() << ", evaluated "
       << shown.evaluated.toStdString() << ", average " << shown.average.toStdString() << ", "
       << shown.listed << " listed";
}

const averages_shown nothing_evaluated{-1, "", "0", "0", "0", 0};

class analysis_focus : public file_menu_test {
 public:
  // The ways of borrowing the focus below work the window and script its dialogs.
  using file_menu_test::click_staff_entry;
  using file_menu_test::environment;
  using file_menu_test::window;

  void SetUp() override {
    frm_popup = error_check_form.get();
    open_through_menu(copy_to_folder(example_club_file()));
    environment.dialogs.clear();
  }
  void TearDown() override { frm_popup = nullptr; }

  void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    press_on(window, key, modifiers);
  }
  void type(const char* text) { type_on(window, text); }

  static void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }
  // On the tick box itself: the box spans more than its caption, and a click beside the
  // caption ticks nothing.
  static void tick(QCheckBox* box) {
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
  }

  void click_tab(page_control* pages, QWidget* page) {
    QTabBar* bar = pages->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(pages->indexOf(page)).center());
  }

  // The menu opened by a click on its title, then the entry clicked.
  void click_menu_entry(QMenu* menu, QAction* entry) {
    QMenuBar* bar = window.menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    ASSERT_EQ(QApplication::activePopupWidget(), menu);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
  }

  // Another top-level window takes the activation, then hands it back.
  void visit_another_window() {
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    QApplication::processEvents();
    other.hide();
    QApplication::setActiveWindow(&window);
    QApplication::processEvents();
  }

  QComboBox* attribute() { return window.findChild<QComboBox*>("avg_attribute_var"); }
  QLineEdit* amount() { return window.findChild<QLineEdit*>("avgs_amount_of_staff"); }
  QCheckBox* include_loanees() { return window.findChild<QCheckBox*>("avgs_include_loanees"); }
  QListWidget* counts_list() { return window.findChild<QListWidget*>("analysis_list_box"); }
  QString counts_caption() { return window.findChild<QLabel*>("counts_view_staff_label")->text(); }

  averages_shown averages() {
    const auto label = [this](const char* name) { return window.findChild<QLabel*>(name)->text(); };
    return {attribute()->currentIndex(),
            amount()->text(),
            label("avgs_total_value"),
            label("avgs_staff_evaluated"),
            label("avgs_average"),
            window.findChild<QListWidget*>("avgs_staff_evaluated_list_box")->count()};
  }

  // The attribute's list opened by a click on the box, and the attribute clicked in it.
  void pick_attribute(int index) {
    click(attribute());
    QAbstractItemView* list = attribute()->view();
    ASSERT_TRUE(list->isVisible());
    const QPoint entry = list->visualRect(attribute()->model()->index(index, 0)).center();
    // The list takes a click only once the pointer moved away from the click that opened it; a
    // move to where the pointer already is moves nothing.
    QTest::mouseMove(list->viewport(), entry + QPoint(0, 1));
    QTest::mouseMove(list->viewport(), entry);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, entry);
    ASSERT_FALSE(list->isVisible());
    activate_again(window);
    ASSERT_EQ(attribute()->currentIndex(), index);
  }

  // Analysis > Averages, an attribute picked and the five best asked for, as a user does.
  void show_five_best() {
    click_tab(window.main_page_control, window.analysis_tab);
    click_tab(window.analysis_control, window.averages_tab_sheet);
    pick_attribute(1);
    click(amount());
    press(Qt::Key_A, Qt::ControlModifier);
    type("5");
    press(Qt::Key_Return);
    ASSERT_EQ(averages().evaluated, "5");
    ASSERT_EQ(averages().listed, 5);
  }

  // Analysis > Counts > General, and the staff listed by the first "view".
  void list_the_staff() {
    click_tab(window.main_page_control, window.analysis_tab);
    click_tab(window.analysis_control, window.counts_tab_sheet);
    click(window.findChild<QPushButton*>("view_staff_bt"));
    ASSERT_EQ(counts_list()->count(), static_cast<int>(store().staff_list.size()));
  }

  // The user leaves the analysis page for the staff page by its tab.
  void click_the_staff_tab() {
    click_tab(window.main_page_control, window.staff_tab);
    QApplication::processEvents();
    ASSERT_EQ(window.main_page_control->currentWidget(), window.staff_tab);
  }

  QLineEdit* age_from() { return window.findChild<QLineEdit*>("ranges_age_from"); }
  QLineEdit* age_to() { return window.findChild<QLineEdit*>("ranges_age_to"); }

  // Analysis > Counts > Ranges, by its tabs.
  void show_the_ranges() {
    click_tab(window.main_page_control, window.analysis_tab);
    click_tab(window.analysis_control, window.counts_tab_sheet);
    auto* counts = window.findChild<page_control*>("counts_page");
    click_tab(counts, window.findChild<QWidget*>("ranges_tab_sheet"));
    ASSERT_TRUE(age_from()->isVisible());
  }

  // The user's text in Age From, typed over what it held; nothing typed empties it.
  void type_age_from(const char* text) {
    click(age_from());
    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_Delete);
    type(text);
    ASSERT_EQ(age_from()->text(), text);
  }

  QRadioButton* current_mode() { return window.findChild<QRadioButton*>("ranges_CA_display_rb"); }
  QRadioButton* potential_mode() { return window.findChild<QRadioButton*>("ranges_PA_display_rb"); }

  // What the graph shows: the count and the share of each band of the mode, and the total;
  // nothing while it is hidden.
  std::vector<std::string> ranges_graph() {
    auto* graph = window.findChild<QWidget*>("ranges_graph_panel");
    std::vector<std::string> shown;
    const auto show = [&shown](const QLabel* label) {
      if (label->isVisible())
        shown.push_back(label->objectName().toStdString() + " " + label->text().toStdString());
    };
    if (!graph->isVisible())
      return shown;
    for (const ability_band& band : ability_bands(ability_mode::potential)) {
      for (const char* part : {"_label", "_percent_label"})
        show(graph->findChild<QLabel*>(QString::fromStdString(band.name) + part));
    }
    for (const char* total :
         {"ranges_amount_of_players_label", "ranges_amount_of_players_label_pa"})
      show(graph->findChild<QLabel*>(total));
    return shown;
  }

  // The messages shown since the last clear.
  std::vector<std::string> shown() const {
    std::vector<std::string> texts;
    for (const QString& text : environment.dialogs.shown_texts())
      texts.push_back(text.toStdString());
    return texts;
  }

  std::unique_ptr<Tfrm_popup> error_check_form = std::make_unique<Tfrm_popup>(&window);
};

// Each way the focus is borrowed from a page and handed back, with the messages it shows.
struct borrowing {
  const char* name;
  void (*borrow)(analysis_focus& test);
  std::vector<std::string> shown;
};

const std::string about_text =
    "Tolvan2014 Staff Editor v2.4\n"
    "Reviews and edits the staff of one club exported from the "
    "research database.";

const borrowing borrowings[] = {
    {"the attribute's list opened by a click and closed",
     [](analysis_focus& test) {
       analysis_focus::click(test.attribute());
       ASSERT_TRUE(test.attribute()->view()->isVisible());
       test.press(Qt::Key_Escape);
     },
     {}},
    {"Alt+F, Escape",
     [](analysis_focus& test) {
       test.press(Qt::Key_F, Qt::AltModifier);
       ASSERT_NE(QApplication::activePopupWidget(), nullptr);
       test.press(Qt::Key_Escape);
     },
     {}},
    {"Alt alone, Escape",
     [](analysis_focus& test) {
       test.press(Qt::Key_Alt);
       test.press(Qt::Key_Escape);
     },
     {}},
    {"Help > About",
     [](analysis_focus& test) {
       test.press(Qt::Key_H, Qt::AltModifier);
       test.press(Qt::Key_Return);
     },
     {about_text}},
    {"Tools > Error Checking",
     [](analysis_focus& test) {
       test.environment.dialogs.queue_form_script([](QDialog& form) { form.reject(); });
       test.click_menu_entry(test.window.menu_tools, test.window.menu_error_checking);
     },
     {"frm_popup"}},
    {"Ctrl+O, Escape",
     [](analysis_focus& test) {
       test.environment.dialogs.queue_path("");
       test.press(Qt::Key_O, Qt::ControlModifier);
     },
     {"Open"}},
    {"Ctrl+S",
     [](analysis_focus& test) { test.press(Qt::Key_S, Qt::ControlModifier); },
     {"Data written to file."}},
    {"another window and back", [](analysis_focus& test) { test.visit_another_window(); }, {}},
};

TEST_F(analysis_focus, a_borrowed_focus_keeps_the_averages) {
  for (const borrowing& way : borrowings) {
    SCOPED_TRACE(way.name);
    show_five_best();
    const averages_shown before = averages();
    environment.dialogs.clear();
    way.borrow(*this);
    activate_again(window);
    EXPECT_EQ(averages(), before);
    EXPECT_EQ(shown(), way.shown);
    EXPECT_TRUE(environment.dialogs.all_as_scripted());

    // Leaving the page for another control still forgets it.
    environment.dialogs.clear();
    click_the_staff_tab();
    EXPECT_EQ(shown(), std::vector<std::string>{});
    EXPECT_EQ(averages(), nothing_evaluated);
  }
}

TEST_F(analysis_focus, a_borrowed_focus_keeps_the_counts_list) {
  // The page has no list to open.
  for (const borrowing& way : std::span(borrowings).subspan(1)) {
    SCOPED_TRACE(way.name);
    list_the_staff();
    const QString caption = counts_caption();
    environment.dialogs.clear();
    way.borrow(*this);
    activate_again(window);
    EXPECT_EQ(counts_list()->count(), static_cast<int>(store().staff_list.size()));
    EXPECT_EQ(counts_caption(), caption);
    EXPECT_EQ(shown(), way.shown);

    click_the_staff_tab();
    EXPECT_EQ(counts_list()->count(), 0);
  }
}

// The commonest route: another attribute picked from the list keeps the amount asked for.
TEST_F(analysis_focus, another_attribute_picked_by_mouse_keeps_the_amount) {
  show_five_best();
  pick_attribute(2);
  const averages_shown now = averages();
  EXPECT_EQ(now.amount, "5");
  EXPECT_EQ(now.evaluated, "5");
  EXPECT_EQ(now.listed, 5);
  EXPECT_EQ(shown(), std::vector<std::string>{});
}

// A refused amount is refused once, as the focus goes on to another control of the page, and
// keeps what the user typed; it holds nothing else: commands and leaving the page go ahead.
TEST_F(analysis_focus, a_refused_amount_keeps_its_text_and_holds_only_the_page) {
  for (const char* typed : {"99", "abc"}) {
    SCOPED_TRACE(typed);
    show_five_best();
    environment.dialogs.clear();
    press(Qt::Key_A, Qt::ControlModifier);
    type(typed);
    const bool loanees_included = include_loanees()->isChecked();
    tick(include_loanees());
    activate_again(window);
    EXPECT_EQ(shown().size(), 1u);
    EXPECT_EQ(QApplication::focusWidget(), amount());
    EXPECT_EQ(amount()->text(), typed);
    EXPECT_EQ(include_loanees()->isChecked(), loanees_included);

    press(Qt::Key_Return);
    activate_again(window);
    EXPECT_EQ(shown().size(), 2u);
    EXPECT_EQ(amount()->text(), typed);

    environment.dialogs.clear();
    press(Qt::Key_S, Qt::ControlModifier);
    activate_again(window);
    EXPECT_EQ(shown(), std::vector<std::string>{"Data written to file."});
    EXPECT_EQ(amount()->text(), typed);
    environment.dialogs.clear();
    click_the_staff_tab();
    EXPECT_EQ(shown(), std::vector<std::string>{});
  }
}

// An emptied amount asks for nothing: the page shows nothing evaluated, and the window takes
// every click, command and key as before, down to Alt+F4.
TEST_F(analysis_focus, an_emptied_amount_asks_for_nothing) {
  show_five_best();
  environment.dialogs.clear();
  press(Qt::Key_A, Qt::ControlModifier);
  press(Qt::Key_Delete);
  tick(include_loanees());
  EXPECT_TRUE(include_loanees()->isChecked());
  EXPECT_EQ(averages().evaluated, "0");
  EXPECT_EQ(averages().listed, 0);
  click(amount());
  press(Qt::Key_Return);
  press(Qt::Key_S, Qt::ControlModifier);
  activate_again(window);
  EXPECT_EQ(shown(), std::vector<std::string>{"Data written to file."});
  environment.dialogs.queue_answer(dialog_answer::ok);  // "Do you really want to quit?"
  press(Qt::Key_F4, Qt::AltModifier);
  EXPECT_FALSE(window.isVisible());
}

// Each way out of a page's edit that reads nothing of it: a command, or another control
// outside the page, with the messages it shows.
struct way_out {
  const char* name;
  void (*take)(analysis_focus& test);
  std::vector<std::string> shown;
  bool leaves_the_page;
};

const way_out ways_out[] = {
    {"Ctrl+S",
     [](analysis_focus& test) { test.press(Qt::Key_S, Qt::ControlModifier); },
     {"Data written to file."},
     false},
    {"File > Save",
     [](analysis_focus& test) {
       click_menu_bar_entry(test.window.menuBar(), test.window.menu_file, test.window.menu_save);
     },
     {"Data written to file."},
     false},
    {"Ctrl+O, Escape",
     [](analysis_focus& test) {
       test.environment.dialogs.queue_path("");
       test.press(Qt::Key_O, Qt::ControlModifier);
     },
     {"Open"},
     false},
    {"the close button, Cancel",
     [](analysis_focus& test) {
       test.environment.dialogs.queue_answer(dialog_answer::cancel);
       EXPECT_FALSE(test.window.close());
     },
     {"Do you really want to quit?"},
     false},
    {"Alt+F4, Cancel",
     [](analysis_focus& test) {
       test.environment.dialogs.queue_answer(dialog_answer::cancel);
       test.press(Qt::Key_F4, Qt::AltModifier);
     },
     {"Do you really want to quit?"},
     false},
    {"a click on the staff list",
     [](analysis_focus& test) { test.click_staff_entry(1); },
     {},
     true},
    {"the Staff tab", [](analysis_focus& test) { test.click_the_staff_tab(); }, {}, true},
};

// A page's edit, shown and typed into as the user does.
struct page_edit {
  const char* name;
  void (*show_and_type)(analysis_focus& test, const char* typed);
  QLineEdit* (*edit)(analysis_focus& test);
  bool forgotten_on_leaving;  // the Averages page forgets its amount
};

const page_edit page_edits[] = {
    {"Counts > Ranges, Age From",
     [](analysis_focus& test, const char* typed) {
       test.show_the_ranges();
       test.type_age_from(typed);
     },
     [](analysis_focus& test) { return test.age_from(); }, false},
    {"Averages, Amount To Evaluate",
     [](analysis_focus& test, const char* typed) {
       test.show_five_best();
       test.press(Qt::Key_A, Qt::ControlModifier);
       test.press(Qt::Key_Delete);
       test.type(typed);
     },
     [](analysis_focus& test) { return test.amount(); }, true},
};

// A value emptied, out of range or no number holds neither a command nor a move out of its
// page: the page asks for nothing until the user goes on within it.
TEST_F(analysis_focus, a_value_left_empty_or_refused_holds_nothing_outside_its_page) {
  for (const page_edit& page : page_edits) {
    for (const char* typed : {"", "77", "x"}) {
      for (const way_out& way : ways_out) {
        SCOPED_TRACE(std::string(page.name) + ": \"" + typed + "\", then " + way.name);
        page.show_and_type(*this, typed);
        environment.dialogs.clear();
        way.take(*this);
        activate_again(window);
        EXPECT_EQ(shown(), way.shown);
        EXPECT_TRUE(environment.dialogs.all_as_scripted());
        EXPECT_TRUE(window.isVisible());
        if (way.leaves_the_page) {
          EXPECT_EQ(window.main_page_control->currentWidget(), window.staff_tab);
        } else {
          EXPECT_EQ(QApplication::focusWidget(), page.edit(*this));
        }
        if (!way.leaves_the_page || !page.forgotten_on_leaving) {
          EXPECT_EQ(page.edit(*this)->text(), typed);
        }
      }
    }
  }
}

// Within the page, an emptied age lets the user on; one out of range or no number is refused
// once as the user goes on and on each Enter, and keeps what was typed.
TEST_F(analysis_focus, within_the_ranges_only_a_given_age_is_checked) {
  show_the_ranges();
  type_age_from("");
  environment.dialogs.clear();
  press(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), age_to());
  EXPECT_EQ(shown(), std::vector<std::string>{});

  struct refused_age {
    const char* typed;
    std::string message;
  };
  for (const refused_age& age :
       {refused_age{"77", "Valid value range is 0 - 50"}, {"x", "x is not a valid number."}}) {
    SCOPED_TRACE(age.typed);
    type_age_from(age.typed);
    environment.dialogs.clear();
    press(Qt::Key_Tab);
    activate_again(window);
    EXPECT_EQ(shown(), std::vector<std::string>{age.message});
    EXPECT_EQ(QApplication::focusWidget(), age_from());
    press(Qt::Key_Return);
    activate_again(window);
    EXPECT_EQ(shown(), (std::vector<std::string>{age.message, age.message}));
    EXPECT_EQ(age_from()->text(), age.typed);
  }

  type_age_from("20");
  environment.dialogs.clear();
  press(Qt::Key_Tab);
  EXPECT_EQ(shown(), std::vector<std::string>{});
  EXPECT_EQ(QApplication::focusWidget(), age_to());
  EXPECT_TRUE(window.findChild<QWidget*>("ranges_graph_panel")->isVisible());
}

// Ways of leaving the Ranges page while an age holds what the user typed, and of coming back to
// it, which draws the graph again.
struct away_and_back {
  const char* name;
  void (*take)(analysis_focus& test);
  std::vector<std::string> shown;
};

const away_and_back ways_away_and_back[] = {
    {"the General tab and back",
     [](analysis_focus& test) {
       auto* counts = test.window.findChild<page_control*>("counts_page");
       test.click_tab(counts, test.window.findChild<QWidget*>("general_counts_tab_sheet"));
       test.click_tab(counts, test.window.findChild<QWidget*>("ranges_tab_sheet"));
     },
     {}},
    {"a click on the staff list and back",
     [](analysis_focus& test) {
       test.click_staff_entry(1);
       test.show_the_ranges();
     },
     {}},
    {"the Staff tab and back",
     [](analysis_focus& test) {
       test.click_the_staff_tab();
       test.show_the_ranges();
     },
     {}},
    {"Ctrl+S, the Staff tab and back",
     [](analysis_focus& test) {
       test.press(Qt::Key_S, Qt::ControlModifier);
       test.click_the_staff_tab();
       test.show_the_ranges();
     },
     {"Data written to file."}},
};

// An age the page refuses, left behind as the user goes elsewhere, never reaches the graph: it
// is drawn from the last age taken, in either mode, and the age stays as typed. An age the check
// takes needs no box to be drawn.
TEST_F(analysis_focus, the_ranges_are_drawn_from_the_last_age_taken) {
  show_the_ranges();
  const std::vector<std::string> from_one = ranges_graph();
  type_age_from("20");
  press(Qt::Key_Tab);
  const std::vector<std::string> from_twenty = ranges_graph();
  ASSERT_NE(from_twenty, from_one);  // the example has players under 20
  click(potential_mode());
  const std::vector<std::string> potential_from_twenty = ranges_graph();
  click(current_mode());
  ASSERT_EQ(ranges_graph(), from_twenty);

  for (const char* typed : {"77", "x"}) {
    for (const away_and_back& way : ways_away_and_back) {
      SCOPED_TRACE(std::string("\"") + typed + "\", then " + way.name);
      type_age_from(typed);
      environment.dialogs.clear();
      way.take(*this);
      EXPECT_EQ(age_from()->text(), typed);
      EXPECT_EQ(ranges_graph(), from_twenty);
      click(potential_mode());
      EXPECT_EQ(ranges_graph(), potential_from_twenty);
      click(current_mode());
      EXPECT_EQ(shown(), way.shown);
    }
  }

  type_age_from("1");
  click_the_staff_tab();
  show_the_ranges();
  EXPECT_EQ(ranges_graph(), from_one);
}

// The amount is a figure of the page, not a text of the file: a paste comes without the blanks
// around it, and what is no number is refused in words about the number.
TEST_F(analysis_focus, the_amount_takes_a_trimmed_paste_and_refuses_in_its_own_words) {
  show_five_best();
  QApplication::clipboard()->setText(QStringLiteral(" 3\n"));
  press(Qt::Key_A, Qt::ControlModifier);
  press(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(amount()->text(), "3");
  press(Qt::Key_Return);
  EXPECT_EQ(averages().evaluated, "3");

  environment.dialogs.clear();
  QApplication::clipboard()->setText(QString::fromUtf8("1\u0142"));
  press(Qt::Key_A, Qt::ControlModifier);
  press(Qt::Key_V, Qt::ControlModifier);
  press(Qt::Key_Return);
  activate_again(window);
  EXPECT_EQ(shown(), std::vector<std::string>{"1\u0142 is not a valid number."});
  EXPECT_EQ(QApplication::focusWidget(), amount());
}

}  // namespace
