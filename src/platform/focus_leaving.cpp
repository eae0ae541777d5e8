/*
 * Tells a real focus departure from a borrowed one; on_focus_leaving remembers whether the
 * window's last focused control lay inside the area and runs the handler when that flips to
 * outside.
 */
#include "platform/focus_leaving.h"

#include <QApplication>
#include <QMenuBar>
#include <QWidget>
#include <utility>

#include "platform/run_guarded.h"

bool borrows_focus(Qt::FocusReason reason) {
  return reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason ||
         reason == Qt::MenuBarFocusReason;
}

bool is_control_of(const QWidget* widget, const QWidget* window) {
  return widget != nullptr && window != nullptr && widget->window() == window &&
         qobject_cast<const QMenuBar*>(widget) == nullptr;
}

void on_focus_leaving(QWidget* area, std::function<void()> handler) {
  QObject::connect(
      qApp, &QApplication::focusChanged, area,
      [area, handler = std::move(handler), was_inside = false](QWidget*, QWidget* now) mutable {
        // A popup, the menu bar or another window leaves was_inside untouched, so coming back is
        // not counted as leaving.
        if (!is_control_of(now, area->window()))
          return;
        const bool inside = area->isAncestorOf(now);
        if (std::exchange(was_inside, inside) && !inside)
          run_guarded(handler);
      });
}
