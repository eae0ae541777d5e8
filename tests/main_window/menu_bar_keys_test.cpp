// The menu bar holds the keyboard only while the user works a menu: the Escape that closes a
// menu gives the keys back to the control that had them, and the menus keep their own keys.
#include <QApplication>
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

}  // namespace
