/*
 * Checks an edit's text just before a commit stores it, and counts every refusal in one
 * process-wide counter, so a text_refusal_watch made before a command can tell afterwards whether
 * any commit during it refused.
 */
#include "record_form/text_commit_guard.h"

#include <QLineEdit>

#include "platform/dialog_service.h"
#include "platform/go_to_control.h"
#include "platform/win1252.h"
#include "record_form/file_text_refusal.h"

namespace {

unsigned long long refusals = 0;

// Counted for the command that committed; the user is sent back to the edit unless already there.
void refuse_commit_of(QLineEdit* edit, const QString& refusal) {
  ++refusals;
  // The refusal is counted first, so the command still stops even when only the box and the move
  // back are skipped.
  if (edit->window()->focusWidget() == edit)
    return;
  dialogs().message(message_type::error, refusal, message_buttons::ok);
  go_to_control(edit);
}

}  // namespace

std::optional<std::string> storable_edit_text(QLineEdit* edit) {
  const QString text = edit->text();
  if (const std::optional<QString> refusal = file_text_refusal(text)) {
    refuse_commit_of(edit, *refusal);
    return std::nullopt;
  }
  return storable_win1252(text);
}

text_refusal_watch::text_refusal_watch() : refusals_before_(refusals) {}

bool text_refusal_watch::refused() const {
  return refusals != refusals_before_;
}
