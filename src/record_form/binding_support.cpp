#include "record_form/binding_support.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QVariant>
#include <algorithm>
#include <optional>

#include "platform/app_locale.h"
#include "platform/control_values.h"
#include "platform/dialog_service.h"
#include "platform/win1252.h"
#include "records/last_error.h"

namespace {

constexpr const char* watched_property = "standing_value_watched";

QVariant current_state(const QWidget* control) {
  if (const auto* combo = qobject_cast<const QComboBox*>(control))
    return combo->currentIndex();
  if (const auto* edit = qobject_cast<const QLineEdit*>(control))
    return edit->text();
  if (const auto* box = qobject_cast<const QAbstractButton*>(control))
    return box->isChecked();
  return {};
}

// The text an edit showed when a record filled it, and the record.
struct filled_text {
  QString text;
  const void* record = nullptr;
};

// What a control says about the stored value of the field it was filled from: the one record of
// "the stored value stands until the user changes this control". A stand-in is the state a fill
// left when it could not show the value; a filled text is an edit's form of the value it showed;
// the user's change since the last fill is what an item panel's leaving asks about.
struct standing_value {
  QVariant stand_in;
  std::optional<filled_text> filled;
  bool user_changed = false;
};

control_values<standing_value>& standing_values() {
  static auto* const values = new control_values<standing_value>(standing_value{});
  return *values;
}

template <class Change>
void update_standing(QWidget* control, Change change) {
  standing_value value = standing_values().get(control);
  change(value);
  standing_values().set(control, std::move(value));
}

QString without_thousands_separators(QString text) {
  const std::string separator = app_locale().thousands_separator();
  if (!separator.empty())
    text.remove(from_win1252(separator));
  return text;
}

// The same amount with or without its separators (bare digits while the user is in the edit,
// grouped at rest) is no other value.
bool same_value_text(const QString& a, const QString& b) {
  return a == b || without_thousands_separators(a) == without_thousands_separators(b);
}

// The Windows-1252 capitals and their small letters: A-Z, the Latin-1 capitals from 0xC0 to 0xDE
// but the sign 0xD7, and the four capitals 0x8A, 0x8C, 0x8E and 0x9F of the 0x80 row.
unsigned char lower_case_letter(unsigned char c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
    return static_cast<unsigned char>(c + 0x20);
  switch (c) {
    case 0x8A:
    case 0x8C:
    case 0x8E:
      return static_cast<unsigned char>(c + 0x10);
    case 0x9F:
      return 0xFF;
    default:
      return c;
  }
}

// The user's change of the control (typing, a choice, a click) ends its stand-in, unless it
// went back to the stand-in's state, and its filled text, and counts as a change of the user's;
// the program's change of an edit's text to another value ends the filled text too. Connected
// once per control, at its first mark.
void watch(QWidget* control) {
  if (control->property(watched_property).toBool())
    return;
  control->setProperty(watched_property, true);
  const auto changed_by_user = [control] {
    update_standing(control, [control](standing_value& value) {
      value.user_changed = true;
      value.filled.reset();
      if (value.stand_in.isValid() && value.stand_in != current_state(control))
        value.stand_in = QVariant();
    });
  };
  if (auto* edit = qobject_cast<QLineEdit*>(control)) {
    QObject::connect(edit, &QLineEdit::textEdited, edit, changed_by_user);
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit](const QString& text) {
      const std::optional<filled_text> filled = standing_values().get(edit).filled;
      if (filled && !same_value_text(filled->text, text))
        update_standing(edit, [](standing_value& value) { value.filled.reset(); });
    });
  } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
    QObject::connect(combo, &QComboBox::activated, combo, changed_by_user);
    if (QLineEdit* typed = combo->lineEdit())
      QObject::connect(typed, &QLineEdit::textEdited, combo, changed_by_user);
  } else if (auto* box = qobject_cast<QAbstractButton*>(control)) {
    QObject::connect(box, &QAbstractButton::clicked, box, changed_by_user);
    // A box ticked by the program between fills counts as well, as it always has for the
    // item panels' boxes.
    QObject::connect(box, &QAbstractButton::toggled, box, [box] {
      update_standing(box, [](standing_value& value) { value.user_changed = true; });
    });
  }
}

}  // namespace

std::string control_name(const QWidget* control) {
  return control == nullptr ? std::string() : to_win1252(control->objectName());
}

void report_binding_failure(std::string_view message, const QWidget* control) {
  std::string text(message);
  text += control_name(control);
  set_last_error(text);
  show_message(get_last_error());
}

void mark_unshown(QWidget* control) {
  watch(control);
  update_standing(control,
                  [control](standing_value& value) { value.stand_in = current_state(control); });
}

void clear_unshown(QWidget* control) {
  if (standing_values().get(control).stand_in.isValid())
    update_standing(control, [](standing_value& value) { value.stand_in = QVariant(); });
}

bool shows_unshown_value(const QWidget* control) {
  const QVariant stand_in = standing_values().get(control).stand_in;
  return stand_in.isValid() && stand_in == current_state(control);
}

void forget_filled(QLineEdit* edit) {
  if (standing_values().get(edit).filled)
    update_standing(edit, [](standing_value& value) { value.filled.reset(); });
}

void mark_filled(QLineEdit* edit, const void* record) {
  watch(edit);
  update_standing(edit, [edit, record](standing_value& value) {
    value.filled = filled_text{edit->text(), record};
  });
}

bool untouched_since_filled(const QWidget* control, const void* record) {
  if (qobject_cast<const QLineEdit*>(control) == nullptr)
    return false;
  const std::optional<filled_text> filled = standing_values().get(control).filled;
  return filled && (record == nullptr || filled->record == record);
}

void show_filled_text_again(QLineEdit* edit) {
  const std::optional<filled_text> filled = standing_values().get(edit).filled;
  if (filled && edit->text() != filled->text)
    edit->setText(filled->text);
}

void watch_user_changes(QWidget* control) {
  if (control != nullptr)
    watch(control);
}

void forget_user_changes(QWidget* control) {
  if (standing_values().get(control).user_changed)
    update_standing(control, [](standing_value& value) { value.user_changed = false; });
}

bool user_changed_since_filled(const QWidget* control) {
  return standing_values().get(control).user_changed;
}

std::string widget_text(const QString& text) {
  return to_win1252(text);
}

QString display_text(std::string_view text) {
  return from_win1252(text);
}

bool same_text_ignoring_case(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    return lower_case_letter(static_cast<unsigned char>(x)) ==
           lower_case_letter(static_cast<unsigned char>(y));
  });
}
