#pragma once

#include <Qt>
#include <functional>

class QWidget;

// When the user leaves a control. The focus leaves it only for another control of the same
// window. A combo's list or a context menu (a popup), the menu bar, a message box and another
// window merely borrow the focus and hand it back: the user is still at the control, and its
// leave handlers must not run. Every handler that watches the focus go keeps to this.

// A focus move of this reason borrows the focus or hands it back: a popup's, the menu bar's, or
// the window's activation going to another window or coming back.
bool borrows_focus(Qt::FocusReason reason);

// `widget` is a control of `window`: the focus going there leaves the control that had it. The
// menu bar takes the focus only while the user works a menu; a popup is a window of its own.
bool is_control_of(const QWidget* widget, const QWidget* window);

// Runs `handler` each time the focus leaves `area` (a page, a panel) for a control of its window
// outside it: the control that last had the focus in the window lay inside the area.
void on_focus_leaving(QWidget* area, std::function<void()> handler);
