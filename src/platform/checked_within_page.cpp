#include "platform/checked_within_page.h"

#include <QLineEdit>
#include <QWidget>
#include <utility>

#include "platform/focus_tracker.h"
#include "platform/run_guarded.h"

void check_within_page(focus_tracker& focus, QWidget* page, QLineEdit* edit,
                       std::function<bool()> check) {
  // The focus has already gone where the user moved it; a command runs the exit with the focus
  // still in the edit.
  focus.set_exit_handler(edit, [page, edit, check] {
    const QWidget* going_to = page->window()->focusWidget();
    return going_to == edit || !page->isAncestorOf(going_to) || check();
  });
  QObject::connect(edit, &QLineEdit::returnPressed, edit,
                   [check = std::move(check)] { run_guarded([&check] { check(); }); });
}
