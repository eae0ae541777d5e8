#pragma once

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

// Opens a menu of the bar with a click on its title and clicks its entry, as a user does. The
// offscreen platform activates the menu as a window and leaves no window active once it closes,
// where a desktop hands the activation straight back: the bar's window is activated again as
// the desktop would.
inline void click_menu_bar_entry(QMenuBar* bar, QMenu* menu, QAction* entry) {
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
  ASSERT_EQ(QApplication::activePopupWidget(), menu);
  ASSERT_TRUE(entry->isEnabled()) << entry->text().toStdString();
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
  ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
  // The menu's window hands the activation on only as events are next processed.
  QApplication::processEvents();
  if (QApplication::activeWindow() != bar->window())
    bar->window()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(bar->window()));
}
