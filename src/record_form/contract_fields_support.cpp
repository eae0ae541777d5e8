/*
 * Resets groups of named form controls and asks yes/no questions for the contract fields. Each
 * reset helper looks every name up in form_controls and silently skips a name that has no control
 * of the wanted type. Edits that get a new text are marked through note_fill as showing a value.
 */
#include "record_form/contract_fields_support.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

#include "platform/dialog_service.h"
#include "record_form/binding_support.h"
#include "record_form/control_binding.h"
#include "record_form/field_validation.h"
#include "record_form/form_controls.h"
#include "record_form/stored_value_stands.h"

// True only for a yes answer to ask_before_destroying with yes/no buttons; any other answer counts
// as no.
bool answered_yes(std::string_view question) {
  return ask_before_destroying(question, message_buttons::yes_no) == dialog_answer::yes;
}

void set_edit_texts(form_controls& controls, std::initializer_list<const char*> names,
                    std::string_view text) {
  for (const char* name : names) {
    if (auto* edit = controls.get<QLineEdit>(name)) {
      // The text goes through display_text before it reaches the edit.
      edit->setText(display_text(text));
      note_fill(edit, fill_shows::value);
    }
  }
}

void clear_date_edits(form_controls& controls, std::initializer_list<const char*> names) {
  for (const char* name : names) {
    if (auto* edit = controls.get<QLineEdit>(name)) {
      clear_date_edit(edit);
      note_fill(edit, fill_shows::value);
    }
  }
}

void select_first_items(form_controls& controls, std::initializer_list<const char*> names) {
  for (const char* name : names) {
    // set_combo_index_direct leaves the combo's tag alone, unlike fill_control_by_index.
    if (auto* combo = controls.get<QComboBox>(name))
      set_combo_index_direct(combo, 0);
  }
}

void untick_boxes(form_controls& controls, std::initializer_list<const char*> names) {
  for (const char* name : names) {
    if (auto* box = controls.get<QAbstractButton>(name))
      box->setChecked(false);
  }
}
