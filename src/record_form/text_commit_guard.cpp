#include "record_form/text_commit_guard.h"

#include <QLineEdit>
#include <QTabWidget>

#include "platform/dialog_service.h"
#include "platform/page_control.h"
#include "platform/win1252.h"
#include "record_form/file_text_refusal.h"

namespace {

unsigned long long refusals = 0;

// Each tab page holding the edit becomes its tab widget's current page, as the program's change.
void show_pages_holding(QLineEdit* edit) {
  for (QWidget* outer = edit->parentWidget(); outer != nullptr; outer = outer->parentWidget()) {
    auto* tabs = qobject_cast<QTabWidget*>(outer);
    if (tabs == nullptr)
      continue;
    for (int index = 0; index < tabs->count(); ++index) {
      if (!tabs->widget(index)->isAncestorOf(edit))
        continue;
      if (auto* pages = qobject_cast<page_control*>(tabs))
        pages->set_active_page_index(index);
      else
        tabs->setCurrentIndex(index);
    }
  }
}

void refuse(QLineEdit* edit, const QString& refusal) {
  ++refusals;
  if (edit->window()->focusWidget() == edit)
    return;
  dialogs().message(message_type::error, refusal, message_buttons::ok);
  show_pages_holding(edit);
  edit->setFocus(Qt::OtherFocusReason);
}

}  // namespace

std::optional<std::string> storable_edit_text(QLineEdit* edit) {
  const QString text = edit->text();
  if (const std::optional<QString> refusal = file_text_refusal(text)) {
    refuse(edit, *refusal);
    return std::nullopt;
  }
  return storable_win1252(text);
}

text_refusal_watch::text_refusal_watch() : refusals_before_(refusals) {}

bool text_refusal_watch::refused() const {
  return refusals != refusals_before_;
}
