#include "platform/focus_tracker.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

#include "platform/focus_leaving.h"
#include "platform/run_guarded.h"

focus_tracker::focus_tracker(QWidget* window) : QObject(window), window_(window) {
  connect(qApp, &QApplication::focusChanged, this, &focus_tracker::on_focus_changed);
  // Sees the reason of each focus move (a click's is told by its focus-in event alone) and the
  // mouse events of a click to be stopped.
  qApp->installEventFilter(this);
}

void focus_tracker::set_enter_handler(QWidget* control, enter_handler handler) {
  handlers_of(control).on_enter = std::move(handler);
}

void focus_tracker::set_exit_handler(QWidget* control, exit_handler handler) {
  handlers_of(control).on_exit = std::move(handler);
}

focus_tracker::handlers& focus_tracker::handlers_of(QWidget* control) {
  if (!handlers_.contains(control)) {
    connect(control, &QObject::destroyed, this, [this, control] { handlers_.remove(control); });
  }
  return handlers_[control];
}

// The control a focused widget stands for: an inner part (the line edit of a spin box) counts as
// its nearest ancestor that has handlers.
QWidget* focus_tracker::control_of(QWidget* widget) const {
  for (QWidget* w = widget; w && w != window_; w = w->parentWidget()) {
    if (handlers_.contains(w))
      return w;
  }
  return widget;
}

void focus_tracker::on_focus_changed(QWidget*, QWidget* now) {
  // Focus moves made by the handlers themselves (a dialog, a refusal) are not the user's.
  if (in_handler_ || !is_control_of(now, window_))
    return;
  // Read before the exit handler runs: its dialog moves the focus too.
  move_to(now, last_focus_reason_ == Qt::MouseFocusReason);
}

// A press in the window while it is inactive (a message box just closed, or the user comes back
// from another window) gives the focus to the control pressed before the window is active again,
// and no focus change is told: the move is checked here, before the press reaches the control,
// as a click's in the active window is.
void focus_tracker::check_press_in_inactive_window(const QWidget* pressed) {
  if (in_handler_ || window_ == nullptr || window_->isActiveWindow() ||
      pressed->window() != window_)
    return;
  if (QWidget* focused = window_->focusWidget(); is_control_of(focused, window_))
    move_to(focused, true);
}

// A drop from another program lands while the window is inactive, where a control taking the
// focus is not told either: the control dropped on takes it here, as a click there would, and
// the move is checked before the drop reaches the control. A refused move refuses the drop.
bool focus_tracker::refuses_drop_in_inactive_window(QWidget* target) {
  if (in_handler_ || window_ == nullptr || window_->isActiveWindow() ||
      target->window() != window_ || target->focusPolicy() == Qt::NoFocus)
    return false;
  target->setFocus(Qt::MouseFocusReason);
  move_to(target, false);
  return control_of(window_->focusWidget()) != control_of(target);
}

void focus_tracker::move_to(QWidget* now, bool by_click) {
  QWidget* target = control_of(now);
  if (target == active_)
    return;

  QWidget* left = active_;
  if (left && !run_exit(left)) {
    in_handler_ = true;
    left->setFocus(Qt::OtherFocusReason);
    in_handler_ = false;
    if (by_click)
      stop_the_click();
    return;
  }
  // An exit handler may itself have sent the focus somewhere else inside the window.
  if (QWidget* focused = window_->focusWidget(); is_control_of(focused, window_)) {
    target = control_of(focused);
  }
  active_ = target;
  run_enter(target);
}

// The window's own focus is read, not the application's: a message the handler showed took the
// activation, which a window manager hands back only later.
bool focus_tracker::run_exit(QWidget* control) {
  // A handler that put the focus back into its own control refuses as well.
  return call_exit(control) && control_of(window_->focusWidget()) != control;
}

bool focus_tracker::run_active_exit() {
  return !active_ || call_exit(active_);
}

bool focus_tracker::call_exit(QWidget* control) {
  const auto found = handlers_.constFind(control);
  if (found == handlers_.constEnd() || !found->on_exit)
    return true;
  const exit_handler handler = found->on_exit;
  // A handler that failed with an exception keeps the focus, as a refusal would.
  bool allow = false;
  in_handler_ = true;
  run_guarded([&] { allow = handler(); });
  in_handler_ = false;
  return allow;
}

void focus_tracker::run_enter(QWidget* control) {
  const auto found = handlers_.constFind(control);
  if (found == handlers_.constEnd() || !found->on_enter)
    return;
  const enter_handler handler = found->on_enter;
  in_handler_ = true;
  run_guarded(handler);
  in_handler_ = false;
}

// The press whose focus move was refused is delivered right after the refusal, in the same
// event; if none comes before the event loop runs again, the focus was moved by a program.
void focus_tracker::stop_the_click() {
  stop_until_events_run(stopped_click::awaiting_press);
}

void focus_tracker::stop_until_events_run(stopped_click state) {
  stopped_ = state;
  QTimer::singleShot(0, this, [this, state] {
    if (stopped_ == state)
      stopped_ = stopped_click::none;
  });
}

bool focus_tracker::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn)
    last_focus_reason_ = static_cast<const QFocusEvent*>(event)->reason();
  if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType())
    check_press_in_inactive_window(static_cast<const QWidget*>(watched));
  if (event->type() == QEvent::Drop && watched->isWidgetType() &&
      refuses_drop_in_inactive_window(static_cast<QWidget*>(watched))) {
    static_cast<QDropEvent*>(event)->ignore();
    // The drag is over for the control, which is told so as when a drag leaves it: an edit
    // would otherwise keep painting the caret it showed where the text was to land.
    QDragLeaveEvent drag_over;
    QApplication::sendEvent(watched, &drag_over);
    return true;
  }
  // Widgets only: the window hands the mouse events on to them and keeps its own bookkeeping.
  return stopped_ != stopped_click::none && watched->isWidgetType() && swallows(event);
}

bool focus_tracker::swallows(const QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      // A press after the stopped one starts a new click.
      if (stopped_ != stopped_click::awaiting_press) {
        stopped_ = stopped_click::none;
        return false;
      }
      stopped_ = stopped_click::swallowing;
      return true;
    case QEvent::MouseButtonDblClick:
      // Follows the press of the same click.
      stopped_ = stopped_click::swallowing;
      return true;
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: {
      if (stopped_ != stopped_click::swallowing)
        return false;
      const bool held = static_cast<const QMouseEvent*>(event)->buttons() != Qt::NoButton;
      if (held)
        return true;
      // A move with no button held means the release went elsewhere (to the message box).
      if (event->type() == QEvent::MouseMove) {
        stopped_ = stopped_click::none;
        return false;
      }
      // The window asks for the context menu right after the release, in the same event, where
      // menus open on release.
      stop_until_events_run(stopped_click::released);
      return true;
    }
    case QEvent::ContextMenu:
      // Asked for by the right button of the click (at its press on X11, after its release on
      // Windows); one asked for by the keyboard is the focused control's own.
      if (static_cast<const QContextMenuEvent*>(event)->reason() != QContextMenuEvent::Mouse)
        return false;
      if (stopped_ == stopped_click::released)
        stopped_ = stopped_click::none;
      return true;
    default:
      return false;
  }
}
