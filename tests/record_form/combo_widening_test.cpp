/*
 * Checks that the list of a long-list combo is widened to run from the combo's left edge to the
 * window's right edge, and is widened again at the next key press after the window changes size. A
 * combo not picked for widening keeps its list width. The fixture builds the window, a panel and
 * both combos, registers the combos in one form_controls and binds the widening once both are
 * registered.
 */
#include "record_form/combo_widening.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>

#include <QAbstractItemView>
#include "record_form/form_controls.h"

namespace {

// An 800-pixel window holding a panel at x 100 that holds two combos at x 50.
class combo_widening : public testing::Test {
 protected:
  combo_widening() {
    window.resize(800, 600);
    panel = new QWidget(&window);
    panel->setGeometry(100, 20, 600, 400);
    widened = add_combo("staff_history_club");
    other = add_combo("staff_nation");
    bind_combo_widening(controls);
  }

  QComboBox* add_combo(const char* name) {
    auto* combo = new QComboBox(panel);
    combo->setObjectName(name);
    combo->setGeometry(50, 10, 120, 22);
    controls.add(combo);
    return combo;
  }

  static void press_a_key(QComboBox* combo) {
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QApplication::sendEvent(combo, &key);
  }

  QWidget window;
  QWidget* panel = nullptr;
  form_controls controls;
  QComboBox* widened = nullptr;
  QComboBox* other = nullptr;
};

TEST_F(combo_widening, the_list_reaches_the_windows_right_edge) {
  increase_combo_width(widened);
  // 650 is the window's 800 pixels less the panel's x of 100 and the combo's x of 50 within it.
  EXPECT_EQ(widened->view()->minimumWidth(), 800 - 100 - 50);
  // The width follows the window at each drop-down.
  window.resize(1000, 600);
  press_a_key(widened);
  EXPECT_EQ(widened->view()->minimumWidth(), 1000 - 100 - 50);
}

TEST_F(combo_widening, only_the_long_list_combos_are_widened) {
  const int before = other->view()->minimumWidth();
  press_a_key(other);
  EXPECT_EQ(other->view()->minimumWidth(), before);
}

}  // namespace
