// The menu bar holds the keyboard only while the user works a menu: the Escape that closes a
// menu gives the keys back to the control that had them, a key the bar has no use for goes back
// to the control, and the menus keep their own keys. (Alt with a key no title has: see
// stray_modifier_keys_test.)
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <utility>
#include <vector>

#include "../support/window_keys.h"
#include "file_menu_test_support.h"

namespace {

class menu_bar_keys : public file_menu_test {
 public:
  void SetUp() override {
    open_through_menu(copy_to_folder(example_club_file()));
    environment.dialogs.clear();
    focus_on("staff_club_estimated_wage");
    wage = edit("staff_club_estimated_wage");
    wage->selectAll();
  }

  void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    press_on(window, key, modifiers);
  }
  void type(const char* text) { type_on(window, text); }

  QMenu* open_menu() const { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

  void click_file_title() {
    QMenuBar* bar = window.menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {},
                      bar->actionGeometry(window.menu_file->menuAction()).center());
  }

  // How much of the File title the bar draws in the highlight colour, from 0 to 1.
  double file_title_highlighted() const {
    QMenuBar* bar = window.menuBar();
    const QRect title = bar->actionGeometry(window.menu_file->menuAction());
    const QImage drawn = bar->grab(title).toImage();
    const QRgb highlight = bar->palette().color(QPalette::Highlight).rgb();
    int highlighted = 0;
    for (int y = 0; y < drawn.height(); ++y) {
      for (int x = 0; x < drawn.width(); ++x)
        highlighted += drawn.pixel(x, y) == highlight ? 1 : 0;
    }
    return static_cast<double>(highlighted) / (drawn.width() * drawn.height());
  }

  QLineEdit* wage = nullptr;
};

// Each way of opening the File menu.
struct menu_opening {
  const char* name;
  void (*open)(menu_bar_keys& test);
};
const menu_opening openings[] = {
    {"Alt+F", [](menu_bar_keys& test) { test.press(Qt::Key_F, Qt::AltModifier); }},
    {"Alt, then F",
     [](menu_bar_keys& test) {
       test.press(Qt::Key_Alt);
       test.press(Qt::Key_F);
     }},
    {"click on its title", [](menu_bar_keys& test) { test.click_file_title(); }},
};

TEST_F(menu_bar_keys, one_escape_gives_the_typing_back_to_the_edit) {
  for (const menu_opening& opening : openings) {
    SCOPED_TRACE(opening.name);
    wage->selectAll();
    type("15");
    opening.open(*this);
    ASSERT_EQ(open_menu(), window.menu_file);
    press(Qt::Key_Escape);
    ASSERT_EQ(open_menu(), nullptr);
    activate_again(window);
    EXPECT_EQ(QApplication::focusWidget(), wage);
    EXPECT_FALSE(window.menuBar()->hasFocus());
    type("000");
    press(Qt::Key_Tab);
    EXPECT_EQ(wage->text(), "15,000");
    focus_on("staff_club_estimated_wage");
  }
  EXPECT_EQ(environment.dialogs.shown_texts(), std::vector<QString>{});
}

// The keys that work a menu still do: the arrows walk the menus and their entries, Enter picks
// one, and Alt alone enters the bar for a title's letter.
struct menu_walk {
  const char* name;
  std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;
  const char* shown;  // the start of the message the entry picked shows
};

TEST_F(menu_bar_keys, the_menus_keep_their_keys) {
  const menu_walk walks[] = {
      {"Alt+F, Right to Help, Enter",
       {{Qt::Key_F, Qt::AltModifier},
        {Qt::Key_Right, {}},
        {Qt::Key_Right, {}},
        {Qt::Key_Right, {}},
        {Qt::Key_Return, {}}},
       "Tolvan2014 Staff Editor"},
      {"Alt+F, Down to Save, Enter",
       {{Qt::Key_F, Qt::AltModifier}, {Qt::Key_Down, {}}, {Qt::Key_Return, {}}},
       "Data written to file."},
      {"Alt, H, Enter",
       {{Qt::Key_Alt, {}}, {Qt::Key_H, {}}, {Qt::Key_Return, {}}},
       "Tolvan2014 Staff Editor"},
      {"Alt, F, Down, Enter",
       {{Qt::Key_Alt, {}}, {Qt::Key_F, {}}, {Qt::Key_Down, {}}, {Qt::Key_Return, {}}},
       "Data written to file."},
      {"Alt, Down to Open, Down, Enter",
       {{Qt::Key_Alt, {}}, {Qt::Key_Down, {}}, {Qt::Key_Down, {}}, {Qt::Key_Return, {}}},
       "Data written to file."},
      {"Alt+H, Enter",
       {{Qt::Key_H, Qt::AltModifier}, {Qt::Key_Return, {}}},
       "Tolvan2014 Staff Editor"},
      {"Alt+E, Left to File, Down, Enter",
       {{Qt::Key_E, Qt::AltModifier}, {Qt::Key_Left, {}}, {Qt::Key_Down, {}}, {Qt::Key_Return, {}}},
       "Data written to file."},
  };
  for (const menu_walk& walk : walks) {
    SCOPED_TRACE(walk.name);
    environment.dialogs.clear();
    for (const auto& [key, modifiers] : walk.keys)
      press(key, modifiers);
    ASSERT_EQ(environment.dialogs.shown().size(), 1u);
    EXPECT_TRUE(environment.dialogs.last().text.startsWith(walk.shown))
        << environment.dialogs.last().text.toStdString();
    EXPECT_EQ(open_menu(), nullptr);
    activate_again(window);
  }
}

// Alt alone gives the keyboard to the bar, which shows it on its first title; a key no title
// takes gives the keyboard back to the edit and is typed there, where the bar swallowed it and
// "15", Alt, "000", Tab left 15.
TEST_F(menu_bar_keys, alt_alone_shows_the_bar_and_typing_goes_back_to_the_edit) {
  QMenuBar* bar = window.menuBar();
  EXPECT_EQ(file_title_highlighted(), 0.0);
  type("15");
  press(Qt::Key_Alt);
  ASSERT_TRUE(bar->hasFocus());
  EXPECT_GT(file_title_highlighted(), 0.5);
  type("000");
  EXPECT_FALSE(bar->hasFocus());
  EXPECT_EQ(QApplication::focusWidget(), wage);
  EXPECT_EQ(file_title_highlighted(), 0.0);
  press(Qt::Key_Tab);
  EXPECT_EQ(wage->text(), "15,000");

  // Alt again, or Escape, gives the keyboard back too; the titles' keys still open their menus.
  struct leaving {
    const char* name;
    Qt::Key key;
  };
  for (const leaving& way : {leaving{"Alt", Qt::Key_Alt}, leaving{"Escape", Qt::Key_Escape}}) {
    SCOPED_TRACE(way.name);
    focus_on("staff_club_estimated_wage");
    wage->selectAll();
    type("7");
    press(Qt::Key_Alt);
    ASSERT_TRUE(bar->hasFocus());
    press(way.key);
    EXPECT_FALSE(bar->hasFocus());
    EXPECT_EQ(file_title_highlighted(), 0.0);
    type("5");
    EXPECT_EQ(wage->text(), "75");
  }
  press(Qt::Key_Alt);
  press(Qt::Key_E);
  EXPECT_EQ(open_menu(), window.menu_edit);
  press(Qt::Key_Escape);
  activate_again(window);
  EXPECT_EQ(QApplication::focusWidget(), wage);
  EXPECT_EQ(environment.dialogs.shown_texts(), std::vector<QString>{});
}

}  // namespace
