// A right click on another edit while the control left refuses its value is stopped as a left
// click is: the context menu the click asks for never opens, so its Paste cannot put a text
// nobody checked into an edit the user is not in. The window asks for the menu apart from the
// press, at the press (X11) or right after the release (Windows).
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QWindow>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "file_menu_test_support.h"

namespace {

// A right click at the middle of the edit, by the route a platform gives it.
struct right_click_route {
  const char* name;
  void (*click)(QWidget& window, QLineEdit* edit);
};

QPoint middle_of(const QLineEdit* edit) {
  return edit->rect().center();
}

const right_click_route right_click_routes[] = {
    // Through the window, which asks for the menu at the press, as on X11.
    {"menu_at_the_press",
     [](QWidget& window, QLineEdit* edit) {
       QTest::mouseClick(window.windowHandle(), Qt::RightButton, {},
                         edit->mapTo(&window, middle_of(edit)));
     }},
    // The press and release, and then the menu asked for in the same event, as on Windows.
    {"menu_after_the_release",
     [](QWidget&, QLineEdit* edit) {
       QTest::mouseClick(edit, Qt::RightButton, {}, middle_of(edit));
       QContextMenuEvent asked(QContextMenuEvent::Mouse, middle_of(edit),
                               edit->mapToGlobal(middle_of(edit)));
       QApplication::sendEvent(edit, &asked);
     }},
};

struct refusal_pending {
  const char* name;
  bool box_shown_before;  // Tab showed the refusal, and the window is not active again yet
};

const refusal_pending refusals_pending[] = {
    {"window_not_active_again_after_its_box", true},
    {"refused_at_the_click", false},
};

void PrintTo(const right_click_route& route, std::ostream* out) {
  *out << route.name;
}

void PrintTo(const refusal_pending& pending, std::ostream* out) {
  *out << pending.name;
}

using right_click_case = std::tuple<right_click_route, refusal_pending>;

class right_click_while_refused : public file_menu_test,
                                  public testing::WithParamInterface<right_click_case> {
 protected:
  right_click_while_refused() {
    open_through_menu(copy_to_folder(fixture_file("every_section.staff")));
    environment.dialogs.clear();
  }
};

TEST_P(right_click_while_refused, opens_no_menu_on_the_edit_clicked) {
  const auto& [route, pending] = GetParam();
  QLineEdit* year = edit("staff_year_of_birth");
  QLineEdit* second_name = edit("staff_second_name");
  const QString second_name_shown = second_name->text();
  focus_on("staff_year_of_birth");
  QTest::keyClick(year, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(year, "x");
  if (pending.box_shown_before) {
    QTest::keyClick(year, Qt::Key_Tab);
    ASSERT_EQ(environment.dialogs.shown().size(), 1u);
    ASSERT_FALSE(window.isActiveWindow());
  }

  route.click(window, second_name);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  QApplication::processEvents();
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_EQ(QApplication::focusWidget(), year);
  EXPECT_EQ(second_name->text(), second_name_shown);
  ASSERT_FALSE(environment.dialogs.shown().empty());
  for (const QString& text : environment.dialogs.shown_texts())
    EXPECT_EQ(text, "Not an integer.");

  // Once the year is mended, the same right click opens the edit's menu.
  QTest::keyClick(year, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(year, "1991");
  QTest::keyClick(year, Qt::Key_Tab);
  environment.dialogs.clear();
  route.click(window, second_name);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  menu->close();
  EXPECT_EQ(environment.dialogs.shown_texts(), std::vector<QString>{});
}

INSTANTIATE_TEST_SUITE_P(routes, right_click_while_refused,
                         testing::Combine(testing::ValuesIn(right_click_routes),
                                          testing::ValuesIn(refusals_pending)),
                         [](const testing::TestParamInfo<right_click_case>& info) {
                           return std::string(std::get<0>(info.param).name) + "_" +
                                  std::get<1>(info.param).name;
                         });

}  // namespace
