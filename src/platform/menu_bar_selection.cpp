#include "platform/menu_bar_selection.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMenuBar>

namespace {

class selection_keeper : public QObject {
 public:
  explicit selection_keeper(QMenuBar* bar) : QObject(bar), bar_(bar) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::FocusOut ||
        static_cast<const QFocusEvent*>(event)->reason() != Qt::MenuBarFocusReason)
      return false;
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (edit == nullptr || edit->window() != bar_->window())
      return false;
    // The edit is told the focus went to a popup, the one reason besides another window's
    // activation for which it keeps its selection; the bar hands the focus back as it does.
    QFocusEvent borrowed(QEvent::FocusOut, Qt::PopupFocusReason);
    QCoreApplication::sendEvent(edit, &borrowed);
    return true;
  }

 private:
  QMenuBar* bar_;
};

}  // namespace

void keep_selection_when_menu_bar_takes_keys(QMenuBar* bar) {
  qApp->installEventFilter(new selection_keeper(bar));
}
