#include "record_form/figure_start_at_rest.h"

#include <QEvent>
#include <QLineEdit>

namespace {

// Brings the cursor home as the focus leaves; the edit is its parent.
class home_on_leaving : public QObject {
 public:
  explicit home_on_leaving(QLineEdit* edit) : QObject(edit), edit_(edit) {
    edit->installEventFilter(this);
  }

 private:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == edit_ && event->type() == QEvent::FocusOut)
      edit_->setCursorPosition(0);
    return false;
  }

  QLineEdit* edit_;
};

}  // namespace

void show_figure_start_at_rest(QLineEdit* edit) {
  new home_on_leaving(edit);
  QObject::connect(edit, &QLineEdit::textChanged, edit, [edit] {
    if (!edit->hasFocus())
      edit->setCursorPosition(0);
  });
}
