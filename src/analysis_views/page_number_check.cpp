#include "analysis_views/page_number_check.h"

#include <QLineEdit>
#include <QString>
#include <algorithm>

#include "record_form/field_validation.h"

namespace {

// A figure is ASCII; a text with anything else is no number, and is named as typed.
bool is_ascii(const QString& text) {
  return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
}

check_result check_page_number(const QString& text, int min, int max) {
  if (!is_ascii(text))
    return {false, (text + QStringLiteral(" is not a valid number.")).toStdString(), {}};
  return check_int_range(text.toStdString(), min, max, true, {});
}

// The number of a text the check took; none for the empty text.
std::optional<int> taken_number(const QString& text) {
  const std::optional<long long> number = read_whole_number(text.toStdString());
  return number ? std::optional<int>(static_cast<int>(*number)) : std::nullopt;
}

}  // namespace

bool validate_page_number(QLineEdit* edit, int min, int max) {
  const check_result result = check_page_number(edit->text(), min, max);
  if (!result.accepted)
    return refuse_and_stay_in(edit, QString::fromStdString(result.message));
  if (result.replacement)
    edit->setText(QString::fromStdString(*result.replacement));
  return true;
}

page_number::page_number(QLineEdit* edit, int min, int max)
    : edit_(edit), min_(min), max_(max), taken_(taken_number(edit->text())) {}

bool page_number::check() {
  if (!validate_page_number(edit_, min_, max_))
    return false;
  taken_ = taken_number(edit_->text());
  return true;
}

std::optional<int> page_number::value() {
  const QString text = edit_->text();
  if (check_page_number(text, min_, max_).accepted)
    taken_ = taken_number(text);
  return taken_;
}
