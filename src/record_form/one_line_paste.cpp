#include "record_form/one_line_paste.h"

#include <QContextMenuEvent>
#include <QDropEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QSignalBlocker>

#include "platform/dialog_service.h"
#include "record_form/file_text_refusal.h"

namespace {

// The name of the object a paste_without_surrounding_blanks installs, by which the paste from
// outside the edit finds what the edit takes.
constexpr const char* paste_filter_name = "one_line_paste";

// Digits in groups of three after the first, parted by a blank, a no-break space or a narrow
// no-break space.
bool is_grouped_figure(const QString& text) {
  static const QRegularExpression grouped(
      QStringLiteral("^[+-]?[0-9]{1,3}([ \\x{00A0}\\x{202F}][0-9]{3})+$"));
  return grouped.match(text).hasMatch();
}

// Ends the edit's current undo step, so that the next change is one of its own, as the edit's
// own paste does. The edit has no call for it but a move of its cursor: the cursor goes away and
// back, the selection kept, unseen by those who watch it; an empty edit is cleared instead.
void end_undo_step(QLineEdit* edit) {
  if (edit->text().isEmpty()) {
    edit->clear();
    return;
  }
  const QSignalBlocker unseen(edit);
  const int cursor = edit->cursorPosition();
  const int start = edit->selectionStart();
  const int length = edit->selectionLength();
  edit->setCursorPosition(cursor == 0 ? static_cast<int>(edit->text().size()) : 0);
  // Unlike a move, a selection puts the cursor back as it was, a masked edit's too.
  if (length == 0)
    edit->setSelection(cursor, 0);
  else if (cursor == start)
    edit->setSelection(start + length, -length);
  else
    edit->setSelection(start, length);
}

pasted_text kind_pasted_into(const QLineEdit* edit);

// The text as the edit takes it: trimmed, and a grouped figure without its grouping in an edit
// of figures.
QString as_pasted(const QLineEdit* edit, const QString& text) {
  QString line = text.trimmed();
  if (kind_pasted_into(edit) == pasted_text::figure && is_grouped_figure(line))
    line.remove(u' ').remove(QChar(0x00A0)).remove(QChar(0x202F));
  return line;
}

// What the edit's own paste does, with the text as the edit takes it: a paste of nothing over a
// selection still removes it.
void paste_line(QLineEdit* edit, const QString& text) {
  const QString line = as_pasted(edit, text);
  if (edit->isReadOnly() || (line.isEmpty() && !edit->hasSelectedText()))
    return;
  end_undo_step(edit);
  edit->insert(line);
  end_undo_step(edit);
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
      QObject::connect(entry, &QAction::triggered, edit, [edit] { paste_clipboard_line(edit); });
      return;
    }
  }
}

// The edit is its parent.
class trimming_paste : public QObject {
 public:
  trimming_paste(QLineEdit* edit, pasted_text kind) : QObject(edit), edit_(edit), kind_(kind) {
    setObjectName(QString::fromLatin1(paste_filter_name));
    edit->installEventFilter(this);
  }

  pasted_text kind() const { return kind_; }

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
      case QEvent::Drop:
        return dropped(static_cast<QDropEvent*>(event));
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
    paste_clipboard_line(edit_, selection ? QClipboard::Selection : QClipboard::Clipboard);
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
      paste_clipboard_line(edit_, QClipboard::Selection);
    }
    return true;
  }

  // Text dragged in from elsewhere is pasted where it is dropped. The edit takes the focus
  // first, as a click there would, so that leaving it checks what was dropped; a drop the
  // control being left keeps the focus from is refused (in a window not yet active, the focus
  // tracker checks that move before the drop arrives here). A text the file cannot hold is
  // refused with its box before the edit takes it: nothing unchecked is ever left in an edit the
  // user is not in. A drag inside the edit itself moves or copies its own text, and stays the
  // edit's.
  bool dropped(QDropEvent* drop) {
    if (drop->source() == edit_ || edit_->isReadOnly() || !drop->mimeData()->hasText())
      return false;
    drop->ignore();
    edit_->setFocus(Qt::MouseFocusReason);
    if (edit_->window()->focusWidget() != edit_)
      return true;
    const QString text = drop->mimeData()->text();
    if (const std::optional<QString> refusal = file_text_refusal(as_pasted(edit_, text))) {
      dialogs().message(message_type::error, *refusal, message_buttons::ok);
      return true;
    }
    edit_->setCursorPosition(edit_->cursorPositionAt(drop->position().toPoint()));
    paste_line(edit_, text);
    drop->acceptProposedAction();
    return true;
  }

  QLineEdit* edit_;
  pasted_text kind_;
};

pasted_text kind_pasted_into(const QLineEdit* edit) {
  const auto* filter = edit->findChild<const QObject*>(QString::fromLatin1(paste_filter_name),
                                                       Qt::FindDirectChildrenOnly);
  return filter != nullptr ? static_cast<const trimming_paste*>(filter)->kind() : pasted_text::line;
}

}  // namespace

void paste_without_surrounding_blanks(QLineEdit* edit, pasted_text kind) {
  new trimming_paste(edit, kind);
}

void paste_clipboard_line(QLineEdit* edit, QClipboard::Mode mode) {
  paste_line(edit, QGuiApplication::clipboard()->text(mode));
}
