#include "record_form/text_start_at_rest.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QString>
#include <optional>

#include "platform/focus_leaving.h"

namespace {

// Brings the cursor home as the focus leaves for another control; the edit is its parent. An
// exit refused puts the focus straight back (at once, or once its message box hands the window
// its activation again): the cursor goes back to where the user stopped typing, or a Backspace
// would go to the start of the figure.
class home_on_leaving : public QObject {
 public:
  explicit home_on_leaving(QLineEdit* edit) : QObject(edit), edit_(edit) {
    edit->installEventFilter(this);
  }

 private:
  struct left_edit {
    int cursor;
    QString text;
  };

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != edit_)
      return false;
    if (event->type() == QEvent::FocusOut) {
      if (!borrows_focus(static_cast<const QFocusEvent*>(event)->reason())) {
        left_ = left_edit{edit_->cursorPosition(), edit_->text()};
        edit_->setCursorPosition(0);
      }
    } else if (event->type() == QEvent::FocusIn) {
      if (left_ && put_back(static_cast<const QFocusEvent*>(event)->reason()) &&
          left_->text == edit_->text()) {
        edit_->setCursorPosition(left_->cursor);
      }
      left_.reset();
    }
    return false;
  }

  // The program's focus, not the user's Tab or click, which place the cursor themselves.
  static bool put_back(Qt::FocusReason reason) {
    return reason == Qt::OtherFocusReason || reason == Qt::ActiveWindowFocusReason;
  }

  QLineEdit* edit_;
  std::optional<left_edit> left_;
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
