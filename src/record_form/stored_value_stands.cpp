#include "record_form/stored_value_stands.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QVariant>
#include <optional>
#include <string>
#include <utility>

#include "platform/app_locale.h"
#include "platform/control_values.h"
#include "platform/win1252.h"

namespace {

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

// The record of one control.
struct standing_value {
  QVariant stand_in;
  std::optional<filled_text> filled;
  bool user_changed = false;
  bool watched = false;  // its changes are connected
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

// The user's change of the control (typing, a choice, a click) ends its stand-in, unless it
// went back to the stand-in's state, and its filled text, and counts as a change of the user's;
// the program's change of an edit's text to another value ends the filled text too. Connected
// once per control, at its first mark.
void watch(QWidget* control) {
  if (standing_values().get(control).watched)
    return;
  update_standing(control, [](standing_value& value) { value.watched = true; });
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

void note_fill(QWidget* control, fill_shows shown) {
  if (shown == fill_shows::stand_in) {
    watch(control);
    update_standing(control,
                    [control](standing_value& value) { value.stand_in = current_state(control); });
  } else if (standing_values().get(control).stand_in.isValid()) {
    update_standing(control, [](standing_value& value) { value.stand_in = QVariant(); });
  }
}

void note_record_fill(QWidget* control, const void* record) {
  if (control == nullptr)
    return;
  watch(control);
  auto* edit = qobject_cast<QLineEdit*>(control);
  update_standing(control, [edit, record](standing_value& value) {
    if (edit != nullptr && record != nullptr)
      value.filled = filled_text{edit->text(), record};
    else
      value.filled.reset();
    value.user_changed = false;
  });
}

bool holds_stored_value(const QWidget* control, held_as form, const void* record) {
  const standing_value value = standing_values().get(control);
  switch (form) {
    case held_as::stand_in:
      return value.stand_in.isValid() && value.stand_in == current_state(control);
    case held_as::filled_text:
      return qobject_cast<const QLineEdit*>(control) != nullptr && value.filled &&
             (record == nullptr || value.filled->record == record);
    case held_as::untouched:
      return !value.user_changed;
  }
  return false;
}

void show_filled_text_again(QLineEdit* edit) {
  const std::optional<filled_text> filled = standing_values().get(edit).filled;
  if (filled && edit->text() != filled->text)
    edit->setText(filled->text);
}
