#pragma once

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QWidget>
#include <algorithm>

// Opens the widget's context menu as a right click does and clicks the entry whose text starts
// with `caption` ("&Copy", "&Paste"). The offscreen platform activates the menu as a window and
// leaves no window active once it closes, where a desktop hands the focus straight back: the
// widget's window is activated again as the desktop would.
inline void click_context_menu_entry(QWidget* widget, const char* caption) {
  const QPoint inside = widget->rect().center();
  QContextMenuEvent event(QContextMenuEvent::Mouse, inside, widget->mapToGlobal(inside));
  QApplication::sendEvent(widget, &event);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  const QList<QAction*> entries = menu->actions();
  const auto entry = std::ranges::find_if(
      entries, [caption](const QAction* action) { return action->text().startsWith(caption); });
  ASSERT_NE(entry, entries.end()) << caption;
  ASSERT_TRUE((*entry)->isEnabled()) << caption;
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(*entry).center());
  ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
  // The menu's window hands the activation on only as events are next processed.
  QApplication::processEvents();
  if (QApplication::activeWindow() != widget->window())
    widget->window()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(widget->window()));
}
