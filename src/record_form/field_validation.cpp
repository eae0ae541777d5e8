/*
 * Checks a line edit as the user leaves it. Each typed validator first lets an edit pass that
 * still shows its filled value, then refuses a text a .staff file cannot hold, and only then runs
 * its own check. A refusal shows the check's message and pulls the focus back; an accepted text
 * gets any replacement the check supplies. validate_field chooses the validator from the row's
 * check kind, with bounds moved to the clock's year. The date helpers read or clear date edits
 * under the locale's formats.
 */
#include "record_form/field_validation.h"

#include <QLineEdit>

#include "platform/dialog_service.h"
#include "record_form/binding_support.h"
#include "record_form/field_validation_bounds.h"
#include "record_form/file_text_refusal.h"
#include "record_form/record_pages.h"
#include "record_form/stored_value_stands.h"
#include "records/dates.h"

namespace {

std::string text_of(const QLineEdit* edit) {
  return widget_text(edit->text());
}

// Shows the refusal and keeps the user in the edit, or puts an accepted text's plain form back.
bool settle(QLineEdit* edit, const check_result& result) {
  if (!result.accepted)
    return refuse_and_stay_in(edit, display_text(result.message));
  // The edit is rewritten only when the check supplies a replacement; otherwise the typed text
  // stays as it is.
  if (result.replacement)
    edit->setText(display_text(*result.replacement));
  return true;
}

// The check of a text edit with no rule of its own beyond what the file can hold.
check_result any_text(std::string_view) {
  check_result result;
  result.accepted = true;
  return result;
}

// An edit still showing its filled value passes; another text must be one the file can hold
// before its own check reads it.
template <class Check>
bool validate_typed(QLineEdit* edit, Check check) {
  if (holds_stored_value(edit, held_as::filled_text))
    return true;
  if (const std::optional<QString> refusal = file_text_refusal(edit->text()))
    return refuse_and_stay_in(edit, *refusal);
  // Only a text the file can hold reaches the check.
  return settle(edit, check(text_of(edit)));
}

}  // namespace

bool refuse_and_stay_in(QLineEdit* edit, const QString& message) {
  dialogs().message(message_type::error, message, message_buttons::ok);
  // The false return is what an exit handler passes on to refuse leaving the edit.
  edit->setFocus(Qt::OtherFocusReason);
  return false;
}

date_check_texts date_texts_of(const form_formats& formats) {
  date_check_texts texts;
  // An order the locale did not reveal is read year first, as its date texts are written.
  const std::string_view order = formats.locale_date_order;
  // Any order other than these three constants is read as year, month, day.
  const bool known = order == date_order_dd_mm_yyyy || order == date_order_mm_dd_yyyy ||
                     order == date_order_yyyy_mm_dd;
  texts.order = known ? std::string(order) : std::string(date_order_yyyy_mm_dd);
  texts.separator = formats.date_separator;
  texts.date_format = formats.date_format;
  texts.no_date_text = formats.no_date_text;
  return texts;
}

bool validate_file_text(QLineEdit* edit) {
  return validate_typed(edit, any_text);
}

bool validate_int_range(QLineEdit* edit, int min, int max) {
  // The lambda captures by reference, which holds because validate_typed calls it before this
  // function returns.
  return validate_typed(edit, [&](std::string_view text) {
    // This function differs from validate_int_range_blank only in this flag.
    return check_int_range(text, min, max, false, control_name(edit));
  });
}

bool validate_int_range_blank(QLineEdit* edit, int min, int max) {
  return validate_typed(edit, [&](std::string_view text) {
    return check_int_range(text, min, max, true, control_name(edit));
  });
}

bool validate_staff_id(QLineEdit* edit) {
  return validate_typed(edit, check_staff_id);
}

bool validate_float_range(QLineEdit* edit, double min, double max, const form_formats& formats) {
  return validate_typed(edit, [&](std::string_view text) {
    return check_float_range(text, min, max, formats.decimal_separator);
  });
}

bool validate_year_or_zero(QLineEdit* edit, int min, int max) {
  return validate_typed(edit, [&](std::string_view text) {
    return check_year_or_zero(text, min, max, control_name(edit));
  });
}

bool validate_date_range(QLineEdit* edit, int first, int last, const form_formats& formats) {
  return validate_typed(edit, [&](std::string_view text) {
    // first and last are yyyymmdd keys, turned into calendar days before the range check.
    return check_date_range(text, day_from_key(first), day_from_key(last), date_texts_of(formats));
  });
}

bool get_edit_date(QLineEdit* edit, calendar_day& day, const form_formats& formats) {
  const date_check_texts texts = date_texts_of(formats);
  const std::string text = text_of(edit);
  // The no-date text gives false with no dialog and no change of focus, so false alone does not
  // tell a blank date from a refused one.
  if (text == texts.no_date_text)
    return false;
  const std::optional<calendar_day> read = read_date(text, texts);
  if (!read)
    return refuse_and_stay_in(edit,
                              display_text("Invalid date. Date is in format " + texts.date_format));
  // The day is written only on success; on either false path it keeps the caller's value.
  day = *read;
  return true;
}

void clear_date_edit(QLineEdit* edit, const form_formats& formats) {
  edit->setText(display_text(formats.no_date_text));
}

bool validate_field(QWidget* control, const control_spec& row) {
  auto* edit = qobject_cast<QLineEdit*>(control);
  // A control that is not a line edit, such as a box or a list, always passes.
  if (edit == nullptr)
    return true;
  // Through bounds_today only the maximum of a date or year check moves with the clock; number
  // ranges stay as written.
  const check_bounds bounds = bounds_today(row);
  switch (row.check) {
    case check_kind::none:
      // Even with no check of its own, an edit gets the file-text check.
      return validate_file_text(edit);
    case check_kind::int_range:
      return validate_int_range(edit, bounds.min, bounds.max);
    case check_kind::int_range_blank:
      return validate_int_range_blank(edit, bounds.min, bounds.max);
    case check_kind::float_range:
      return validate_float_range(edit, bounds.min, bounds.max);
    case check_kind::date_range:
      return validate_date_range(edit, bounds.min, bounds.max);
    case check_kind::staff_id:
      // The staff id check takes no bounds.
      return validate_staff_id(edit);
    case check_kind::year_of_birth:
      return validate_year_or_zero(edit, bounds.min, bounds.max);
  }
  // Reached only for a check value outside the cases listed.
  return true;
}

bool validate_field(QWidget* control) {
  if (control == nullptr)
    return true;
  const control_spec* row = find_control_spec(control_name(control));
  // A control whose name matches no row passes, as a null control does.
  return row == nullptr || validate_field(control, *row);
}
