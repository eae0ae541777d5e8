#include "analysis_views/page_number_check.h"

#include <QLineEdit>
#include <QString>
#include <algorithm>

#include "platform/dialog_service.h"
#include "record_form/field_validation_checks.h"

bool validate_page_number(QLineEdit* edit, int min, int max) {
  const QString text = edit->text();
  // A figure is ASCII; a text with anything else is no number, and is named as typed.
  const bool ascii =
      std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
  const check_result result =
      ascii ? check_int_range(text.toStdString(), min, max, true, {}) : check_result{};
  if (!result.accepted) {
    const QString message = ascii ? QString::fromStdString(result.message)
                                  : text + QStringLiteral(" is not a valid number.");
    dialogs().message(message_type::error, message, message_buttons::ok);
    edit->setFocus(Qt::OtherFocusReason);
    return false;
  }
  if (result.replacement)
    edit->setText(QString::fromStdString(*result.replacement));
  return true;
}
