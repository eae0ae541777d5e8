#include "record_form/one_line_paste.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>

namespace {

// What the edit's own paste does, with the text trimmed: a paste of nothing over a selection
// still removes it.
void paste_trimmed(QLineEdit* edit, QClipboard::Mode mode) {
  if (edit->isReadOnly())
    return;
  const QString text = QGuiApplication::clipboard()->text(mode).trimmed();
  if (!text.isEmpty() || edit->hasSelectedText())
    edit->insert(text);
}

// Qt's standard menu connects its Paste entry to the edit's paste(), by name in Qt 6.4; a
// connection by member is looked for as well. The entry is told by that connection, not by its
// translated text.
void take_over_paste_entry(QMenu* menu, QLineEdit* edit) {
  for (QAction* entry : menu->actions()) {
    const bool paste_entry =
        QObject::disconnect(entry, &QAction::triggered, edit, &QLineEdit::paste) ||
        QObject::disconnect(entry, SIGNAL(triggered()), edit, SLOT(paste()));
    if (paste_entry) {
      QObject::connect(entry, &QAction::triggered, edit,
                       [edit] { paste_trimmed(edit, QClipboard::Clipboard); });
      return;
    }
  }
}

// The edit is its parent.
class trimming_paste : public QObject {
 public:
  explicit trimming_paste(QLineEdit* edit) : QObject(edit), edit_(edit) {
    edit->installEventFilter(this);
  }

 private:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != edit_)
      return false;
    switch (event->type()) {
      case QEvent::KeyPress:
        return pasted_by_key(static_cast<QKeyEvent*>(event));
      case QEvent::ContextMenu:
        // The edit sees the event only under its default menu policy.
        if (edit_->contextMenuPolicy() != Qt::DefaultContextMenu)
          return false;
        show_menu(static_cast<QContextMenuEvent*>(event));
        return true;
      case QEvent::MouseButtonRelease:
        return pasted_by_middle_button(static_cast<QMouseEvent*>(event));
      default:
        return false;
    }
  }

  bool pasted_by_key(const QKeyEvent* key) {
    if (!key->matches(QKeySequence::Paste))
      return false;
    // Shift+Ctrl+Insert pastes the X11 selection, as in the edit itself.
    const bool selection = key->key() == Qt::Key_Insert &&
                           key->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) &&
                           QGuiApplication::clipboard()->supportsSelection();
    paste_trimmed(edit_, selection ? QClipboard::Selection : QClipboard::Clipboard);
    return true;
  }

  void show_menu(const QContextMenuEvent* event) {
    QMenu* menu = edit_->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    take_over_paste_entry(menu, edit_);
    menu->popup(event->globalPos());
  }

  bool pasted_by_middle_button(const QMouseEvent* release) {
    if (release->button() != Qt::MiddleButton ||
        !QGuiApplication::clipboard()->supportsSelection()) {
      return false;
    }
    if (!edit_->isReadOnly()) {
      edit_->deselect();
      paste_trimmed(edit_, QClipboard::Selection);
    }
    return true;
  }

  QLineEdit* edit_;
};

}  // namespace

void paste_without_surrounding_blanks(QLineEdit* edit) {
  new trimming_paste(edit);
}
