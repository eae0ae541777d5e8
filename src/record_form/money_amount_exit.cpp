#include "record_form/money_amount_exit.h"

#include <QLineEdit>
#include <optional>

#include "record_form/binding_support.h"
#include "record_form/editor_state.h"
#include "record_form/field_validation.h"
#include "record_form/form_text.h"

namespace {

std::optional<long long> amount_in(const QLineEdit* edit) {
  return read_whole_number(widget_text(edit->text()));
}

}  // namespace

bool validate_money_amount(QLineEdit* edit, int lowest) {
  if (!validate_int_range_blank(edit, lowest, static_cast<int>(max_money_amount)))
    return false;
  if (edit->text().isEmpty() || amount_in(edit))
    return true;
  return refuse_and_stay_in(edit, QStringLiteral("Not an integer."));
}

void show_money_amount(QLineEdit* edit) {
  // Regrouped as the same amount: an edit still standing for a stored amount goes on doing so.
  if (const std::optional<long long> amount = amount_in(edit))
    edit->setText(display_text(money_text(*amount, current_formats().thousands_separator)));
}
