#include <QLineEdit>
#include <charconv>
#include <cstdio>
#include <optional>
#include <utility>

#include "platform/control_tag.h"
#include "record_form/binding_support.h"
#include "record_form/control_binding.h"
#include "record_form/field_validation_checks.h"
#include "record_form/form_text.h"
#include "record_form/stored_value_stands.h"
#include "record_form/text_commit_guard.h"
#include "records/dates.h"

namespace {

// Handed to report_binding_failure with the edit: fill_failure for fills, text_apply_failure for
// money written to text fields, edit_apply_failure for the other applies.
constexpr std::string_view fill_failure = "fill_control(..): Error casting to AnsiString in edit: ";
constexpr std::string_view text_apply_failure =
    "apply_from_control(TCustomEdit*,char*): Error casting from AnsiString in edit: ";
constexpr std::string_view edit_apply_failure =
    "apply_from_control(..): Error casting from AnsiString in edit: ";

// A decimal number under the locale's separator; the whole text must be the number.
std::optional<double> parse_decimal(std::string_view text, char decimal_separator) {
  // With ',' as separator, "3,75" becomes "3.75" and parses to 3.75, while "1.234,5" becomes
  // "1,234.5", where from_chars stops at the comma, so the text is refused.
  std::string plain;
  for (char c : text)
    plain += (c == decimal_separator) ? '.' : (c == '.' ? ',' : c);
  while (!plain.empty() && plain.back() == ' ')
    plain.pop_back();
  // Trailing spaces were trimmed above and leading ones are skipped here; an empty or all-space
  // text is no number.
  std::size_t start = plain.find_first_not_of(' ');
  if (start == std::string::npos)
    return std::nullopt;
  // from_chars: the process's C locale must not change the decimal point.
  const char* begin = plain.data() + start;
  const char* end = plain.data() + plain.size();
  // from_chars takes no plus sign, so one leading '+' is skipped; any character left unread makes
  // the whole text fail.
  if (*begin == '+')
    ++begin;
  double value = 0.0;
  const auto [stop, error] = std::from_chars(begin, end, value);
  if (error != std::errc() || stop != end)
    return std::nullopt;
  return value;
}

void show_text(QLineEdit* edit, std::string_view text) {
  edit->setText(display_text(text));
  note_fill(edit, fill_shows::value);
}

void fail_fill(QLineEdit* edit, std::string_view message) {
  report_binding_failure(message, edit);
  edit->clear();
  note_fill(edit, fill_shows::stand_in);
}

bool is_no_date(std::string_view text) {
  // Both the empty text and "0/0/0" count as a missing date, in the fill and in the apply.
  return text.empty() || text == "0/0/0";
}

}  // namespace

std::string format_decimal(double value, char decimal_separator) {
  char buffer[64];
  // Fixed notation with two places, so 2.5 becomes "2.50"; only a ',' separator replaces the
  // point, any other separator keeps '.'.
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
  std::string text(buffer, result.ptr);
  if (decimal_separator == ',') {
    for (char& c : text) {
      if (c == '.')
        c = ',';
    }
  }
  return text;
}

std::string format_date(int year, int month, int day, const form_formats& formats) {
  char buffer[32];
  const char s = formats.date_separator;
  // With '/', 5 March 2001 gives "05/03/2001" for dd_mm_yyyy, "03/05/2001" for mm_dd_yyyy, and
  // "2001/03/05" for any other order.
  if (formats.locale_date_order == date_order_dd_mm_yyyy) {
    std::snprintf(buffer, sizeof buffer, "%02d%c%02d%c%04d", day, s, month, s, year);
  } else if (formats.locale_date_order == date_order_mm_dd_yyyy) {
    std::snprintf(buffer, sizeof buffer, "%02d%c%02d%c%04d", month, s, day, s, year);
  } else {
    std::snprintf(buffer, sizeof buffer, "%04d%c%02d%c%02d", year, s, month, s, day);
  }
  return buffer;
}

QString date_input_mask(const form_formats& formats) {
  const QChar s = QChar::fromLatin1(formats.date_separator);
  const QString mask = formats.locale_date_order == date_order_yyyy_mm_dd
                           ? QStringLiteral("9999") + s + "99" + s + "99"
                           : QStringLiteral("99") + s + "99" + s + "9999";
  // In a Qt mask '9' asks for a digit and the "; " suffix makes space the blank character, so an
  // empty dd/mm/yyyy edit reads like blank_date_text.
  return mask + QStringLiteral("; ");
}

bool fill_control(QLineEdit* edit, const field_slot& value, int tag, const form_formats& formats) {
  // The tag is set before the value kind is checked, so a failed fill still sets it; the function
  // returns true in every case.
  set_control_tag(edit, tag);
  if (value.is_integer()) {
    show_text(edit, std::to_string(read_integer(value)));
  } else if (value.is_decimal()) {
    show_text(edit, format_decimal(read_decimal(value), formats.decimal_separator));
  } else if (value.is_text()) {
    show_text(edit, read_text(value));
  } else {
    // A slot that is neither integer, decimal nor text empties the edit through fail_fill.
    fail_fill(edit, fill_failure);
  }
  return true;
}

bool fill_money_control(QLineEdit* edit, const field_slot& value, int tag,
                        const form_formats& formats) {
  set_control_tag(edit, tag);
  if (value.is_integer()) {
    show_text(edit, money_text(read_integer(value), formats.thousands_separator));
    return true;
  }
  // A slot that is no integer is read as text: "" stays empty, and a text that is no whole number
  // fails the fill.
  const std::string_view text = read_text(value);
  if (text.empty()) {
    show_text(edit, "");
    return true;
  }
  const std::optional<long long> amount = read_whole_number(text);
  if (!amount) {
    fail_fill(edit, fill_failure);
    return true;
  }
  show_text(edit, money_text(*amount, formats.thousands_separator));
  return true;
}

bool fill_date_control(QLineEdit* edit, const field_slot& value, int tag,
                       const form_formats& formats) {
  set_control_tag(edit, tag);
  if (value.is_integer()) {
    // An integer slot shows as its plain digits, not as a date.
    show_text(edit, std::to_string(read_integer(value)));
    return true;
  }
  const std::string_view text = read_text(value);
  if (is_no_date(text)) {
    show_text(edit, formats.no_date_text);
    return true;
  }
  int year = 0;
  int month = 0;
  int day = 0;
  if (!parse_date_text(text, formats.locale_date_order, year, month, day)) {
    fail_fill(edit, fill_failure);
    return true;
  }
  // A stored date is shown again in the locale's order with two-digit day and month.
  show_text(edit, format_date(year, month, day, formats));
  return true;
}

bool apply_from_control(QLineEdit* edit, const field_slot& field, const form_formats& formats) {
  if (field.is_text()) {
    std::optional<std::string> text = storable_edit_text(edit);
    if (!text)
      return false;
    // capacity counts the terminating byte, so a field of capacity 8 keeps at most 7 characters;
    // the cut text is compared with the stored one case-sensitively.
    if (text->size() >= field.capacity)
      text->resize(field.capacity - 1u);
    if (*text == read_text(field))
      return false;
    write_text(field, *text);
    return true;
  }
  if (field.is_integer()) {
    const int tag = control_tag(edit);
    // Any tag other than text_value_tag is itself the value stored, and the text is not read.
    if (tag != text_value_tag)
      return store_integer(field, tag);
    // An empty edit is set to "0" on screen before it is read, so it stores zero instead of
    // failing.
    if (edit->text().isEmpty())
      edit->setText(QStringLiteral("0"));
    const std::optional<std::string> text = storable_edit_text(edit);
    if (!text)
      return false;
    const std::optional<long long> value = read_whole_number(*text);
    if (!value) {
      report_binding_failure(edit_apply_failure, edit);
      return false;
    }
    return store_integer(field, *value);
  }
  if (field.is_decimal()) {
    const std::optional<std::string> text = storable_edit_text(edit);
    if (!text)
      return false;
    // The edit shows the value rounded to two places; unchanged text is not a new value.
    if (*text == format_decimal(read_decimal(field), formats.decimal_separator))
      return false;
    const std::optional<double> value = parse_decimal(*text, formats.decimal_separator);
    if (!value) {
      report_binding_failure(edit_apply_failure, edit);
      return false;
    }
    // The parsed value, cut to the field's precision, is compared with the stored one, so text
    // that differs from the shown value only in form writes nothing.
    if (cut_to_precision(field, *value) == read_decimal(field))
      return false;
    write_decimal(field, *value);
    return true;
  }
  return false;
}

std::optional<money_edit_text> money_text_to_apply(QLineEdit* edit, const form_formats& formats) {
  // An edit standing for a stored value it could not show gives nothing, so applying it never
  // overwrites that value.
  if (holds_stored_value(edit, held_as::stand_in))
    return std::nullopt;
  std::optional<std::string> shown = storable_edit_text(edit);
  if (!shown)
    return std::nullopt;
  // With ',' as separator, "1,250,000" gives bare "1250000"; shown keeps the separators.
  std::string bare = strip_thousands(*shown, formats.thousands_separator);
  return money_edit_text{std::move(*shown), std::move(bare)};
}

bool apply_money_from_control(QLineEdit* edit, const field_slot& field, const field_slot& amount,
                              const form_formats& formats) {
  std::optional<money_edit_text> typed = money_text_to_apply(edit, formats);
  if (!typed)
    return false;
  const std::string& shown = typed->shown;
  std::string& text = typed->bare;
  if (field.is_text()) {
    // Text fields hold amounts without separators, so the bare digits are compared; an empty edit
    // stores "" and an amount of 0.
    if (text == read_text(field))
      return false;
    std::optional<long long> value = 0;
    if (!text.empty())
      value = parse_money_amount(text, {});
    if (!value) {
      report_binding_failure(text_apply_failure, edit);
      return false;
    }
    write_text(field, text);
    // The numeric amount is written only when the caller passed an integer slot.
    if (amount.is_integer())
      write_integer(amount, *value);
    return true;
  }
  if (field.is_integer()) {
    const int tag = control_tag(edit);
    if (tag != text_value_tag)
      return store_integer(field, tag);
    // An amount shown as it is stored is no new value, even one no edit would accept.
    if (shown == money_text(read_integer(field), formats.thousands_separator))
      return false;
    // An empty edit counts as zero here, while the text branch stores an empty text.
    if (text.empty())
      text = "0";
    const std::optional<long long> value = parse_money_amount(text, {});
    if (!value) {
      report_binding_failure(edit_apply_failure, edit);
      return false;
    }
    return store_integer(field, *value);
  }
  return false;
}

bool apply_date_from_control(QLineEdit* edit, const field_slot& date_field,
                             const form_formats& formats) {
  if (holds_stored_value(edit, held_as::stand_in))
    return false;
  const std::optional<std::string> typed = storable_edit_text(edit);
  if (!typed)
    return false;
  const std::string& shown = *typed;
  const std::string_view stored = read_text(date_field);
  const bool shows_no_date = shown == formats.no_date_text;
  // No-date shown over an empty or "0/0/0" field is no change, and neither is a text equal to the
  // stored one ignoring case.
  if (shows_no_date && is_no_date(stored))
    return false;
  if (same_text_ignoring_case(shown, stored))
    return false;
  if (shows_no_date) {
    // The no-date text over a stored date empties the field.
    write_text(date_field, "");
    return true;
  }
  int year = 0;
  int month = 0;
  int day = 0;
  if (!parse_date_text(shown, formats.locale_date_order, year, month, day)) {
    report_binding_failure(edit_apply_failure, edit);
    return false;
  }
  // The same date written another way (5/3/2001 shown as 05/03/2001) is not a change.
  int stored_year = 0;
  int stored_month = 0;
  int stored_day = 0;
  if (parse_date_text(stored, formats.locale_date_order, stored_year, stored_month, stored_day) &&
      stored_year == year && stored_month == month && stored_day == day) {
    return false;
  }
  // Stored in format_date's form, so with dd_mm_yyyy and '/' a typed "5/3/2001" is written as
  // "05/03/2001".
  write_text(date_field, format_date(year, month, day, formats));
  return true;
}
