#include "record_form/text_start_at_rest.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>

namespace {

// The reasons of a focus that goes to another control of the window. A context menu, a combo's
// list (popup), the menu bar and another window (or a message box) only borrow it.
bool goes_to_another_control(Qt::FocusReason reason) {
  switch (reason) {
    case Qt::PopupFocusReason:
    case Qt::ActiveWindowFocusReason:
    case Qt::MenuBarFocusReason:
      return false;
    default:
      return true;
  }
}

// Brings the cursor home as the focus leaves for another control; the edit is its parent.
class home_on_leaving : public QObject {
 public:
  explicit home_on_leaving(QLineEdit* edit) : QObject(edit), edit_(edit) {
    edit->installEventFilter(this);
  }

 private:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == edit_ && event->type() == QEvent::FocusOut &&
        goes_to_another_control(static_cast<const QFocusEvent*>(event)->reason())) {
      edit_->setCursorPosition(0);
    }
    return false;
  }

  QLineEdit* edit_;
};

}  // namespace

void show_start_at_rest(QLineEdit* edit) {
  new home_on_leaving(edit);
  // A fill moves the cursor to the end also when it writes the text the edit already holds,
  // which changes no text: the move itself is watched. A selection the program makes stays.
  QObject::connect(edit, &QLineEdit::cursorPositionChanged, edit, [edit](int, int now) {
    if (now != 0 && !edit->hasFocus() && !edit->hasSelectedText())
      edit->setCursorPosition(0);
  });
}
