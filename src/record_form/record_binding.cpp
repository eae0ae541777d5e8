/*
 * Moves values between record fields and Qt controls, one page-table row at a time. fill_rows_of
 * and apply_rows_of walk every page's rows and keep those whose binding belongs to the given
 * record type. They look each control up by name and hand it to fill_bound_control or
 * apply_bound_control. Those functions resolve the row's field, and on apply its companion, to a
 * slot in the record, then choose a path by widget class and binding kind. Apply passes over edits
 * that still hold the value filled for this record.
 */
#include "record_form/record_binding.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

#include "record_form/control_binding.h"
#include "record_form/form_controls.h"
#include "record_form/stored_value_stands.h"
#include "records/lookup_lists.h"
#include "records/quoted_fields.h"

namespace {

struct named_list {
  std::string_view name;
  std::vector<std::string> lookup_lists::*list;
};

// Maps each choices name used in page rows to its member of lookup_lists. Each name appears once,
// so a choices string matches at most one list.
constexpr named_list named_lists[] = {
    {"club_list", &lookup_lists::club_list},
    {"city_list", &lookup_lists::city_list},
    {"region_list", &lookup_lists::region_list},
    {"currency_list", &lookup_lists::currency_list},
    {"retirement_type_list", &lookup_lists::retirement_type_list},
    {"injury_list", &lookup_lists::injury_list},
    {"skin_colour_list", &lookup_lists::skin_colour_list},
    {"club_comps_list", &lookup_lists::club_comps_list},
    {"nation_comps_list", &lookup_lists::nation_comps_list},
    {"ppm_list", &lookup_lists::ppm_list},
    {"npt_list", &lookup_lists::npt_list},
    {"contract_clauses_type_list", &lookup_lists::contract_clauses_type_list},
    {"formation_list", &lookup_lists::formation_list},
    {"jobs_list", &lookup_lists::jobs_list},
    {"staff_jobs_list", &lookup_lists::staff_jobs_list},
    {"favourite_club_reason_list", &lookup_lists::favourite_club_reason_list},
    {"favourite_staff_reason_list", &lookup_lists::favourite_staff_reason_list},
    {"unavailability_type_list", &lookup_lists::unavailability_type_list},
    {"stage_names_list", &lookup_lists::stage_names_list},
    {"staff_draft_types_list", &lookup_lists::staff_draft_types_list},
    {"staff_history_draft_types_list", &lookup_lists::staff_history_draft_types_list},
    {"nation_list", &lookup_lists::nation_list},
    {"language_list", &lookup_lists::language_list},
};

// field_ref::locate takes a non-const pointer, so the fill path, which holds a const record, casts
// const away to reach its field.
void* mutable_record(const void* record) {
  return const_cast<void*>(record);
}

// An unbound ref gives an empty slot, which is how a row with no companion reaches apply_edit and
// apply_combo.
field_slot slot_in(const field_ref& ref, const void* record) {
  if (!ref.bound())
    return {};
  return {ref.locate(mutable_record(record)), ref.type, ref.capacity};
}

// Both money kinds share the money filler, date text uses the date filler, and text, number and
// decimal use the generic one. Any other kind leaves the edit untouched and reports false.
bool fill_edit(const control_spec& row, QLineEdit* edit, const field_slot& field,
               const form_formats& formats) {
  switch (row.binding.kind) {
    case binding_kind::money_text:
    case binding_kind::money_number:
      return fill_money_control(edit, field, text_value_tag, formats);
    case binding_kind::date_text:
      return fill_date_control(edit, field, text_value_tag, formats);
    case binding_kind::text:
    case binding_kind::number:
    case binding_kind::decimal:
      return fill_control(edit, field, text_value_tag, formats);
    default:
      return false;
  }
}

// Name combos select by the field's text. Every other kind reads an integer and matches it as a
// club, a code, an id in the row's lookup list or a list index. Only index_combo_direct is set
// without text_value_tag.
bool fill_combo(const control_spec& row, QComboBox* combo, const field_slot& field) {
  switch (row.binding.kind) {
    case binding_kind::name_combo:
      return fill_control(combo, read_text(field), text_value_tag);
    case binding_kind::club_combo:
      return fill_club_control(combo, read_integer(field), text_value_tag);
    case binding_kind::code_combo:
    case binding_kind::code_combo_tagged:
      return fill_control_by_code(combo, read_integer(field), text_value_tag);
    case binding_kind::list_code_combo:
      return fill_control_using_id(combo, read_integer(field), lookup_list_named(row.choices),
                                   text_value_tag);
    case binding_kind::index_combo:
      return fill_control_by_index(combo, read_integer(field), text_value_tag);
    case binding_kind::index_combo_direct:
      return set_combo_index_direct(combo, read_integer(field));
    default:
      return false;
  }
}

// Only text and money_text can update the companion. money_number is handed an empty slot, and
// date, number and decimal ignore the companion.
bool apply_edit(const control_spec& row, QLineEdit* edit, const field_slot& field,
                const field_slot& companion, const form_formats& formats) {
  switch (row.binding.kind) {
    case binding_kind::text: {
      const bool changed = apply_from_control(edit, field, formats);
      // The number kept beside a number-like text follows it, read as plainly as the file's.
      if (changed && companion.is_integer()) {
        write_integer(companion, parse_leading_integer(read_text(field)));
      }
      return changed;
    }
    case binding_kind::money_text:
      return apply_money_from_control(edit, field, companion, formats);
    case binding_kind::money_number:
      return apply_money_from_control(edit, field, {}, formats);
    case binding_kind::date_text:
      return apply_date_from_control(edit, field, formats);
    case binding_kind::number:
    case binding_kind::decimal:
      return apply_from_control(edit, field, formats);
    default:
      return false;
  }
}

// Name, club and list-code choices fall through to the companion step below. Code and index kinds
// return at once, so their companion is never written. For example, picking the third club writes
// 2 to an integer companion, because currentIndex counts from 0.
bool apply_combo(const control_spec& row, QComboBox* combo, const field_slot& field,
                 const field_slot& companion) {
  bool changed = false;
  switch (row.binding.kind) {
    case binding_kind::name_combo:
      changed = apply_from_control(combo, field);
      break;
    case binding_kind::club_combo:
      changed = apply_club_from_control(combo, field);
      break;
    case binding_kind::code_combo:
      return apply_code_from_control(combo, field, false);
    case binding_kind::code_combo_tagged:
      return apply_code_from_control(combo, field, true);
    case binding_kind::list_code_combo:
      changed = apply_list_code_from_control(combo, field, lookup_list_named(row.choices));
      break;
    case binding_kind::index_combo:
    case binding_kind::index_combo_direct:
      return apply_index_from_control(combo, field);
    default:
      return false;
  }
  // The list position of the choice goes with the choice itself.
  if (changed && companion.is_integer())
    write_integer(companion, combo->currentIndex());
  return changed;
}

}  // namespace

const std::vector<std::string>& lookup_list_named(std::string_view name) {
  // An unknown name gets this function-static empty list, so the reference returned stays valid
  // after the call.
  static const std::vector<std::string> none;
  for (const named_list& entry : named_lists) {
    if (entry.name == name)
      return lookups().*entry.list;
  }
  return none;
}

// A QLineEdit is tried first, then a QComboBox, then any QAbstractButton. A button fills only for
// the flag kind, and any other widget class leaves filled false. A null control or an unbound row
// returns before any note is made.
bool fill_bound_control(const control_spec& row, QWidget* control, const void* record,
                        const form_formats& formats) {
  if (control == nullptr || !row.binding.field.bound())
    return false;
  const field_slot field = slot_in(row.binding.field, record);
  bool filled = false;
  if (auto* edit = qobject_cast<QLineEdit*>(control)) {
    filled = fill_edit(row, edit, field, formats);
  } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
    filled = fill_combo(row, combo, field);
  } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
    filled = row.binding.kind == binding_kind::flag && fill_control(button, field);
  }
  // An edit's text stands for the stored value until it changes (stored_value_stands.h).
  note_record_fill(control, filled ? record : nullptr);
  return filled;
}

// Unlike the fill, this notes nothing on the control.
bool apply_bound_control(const control_spec& row, QWidget* control, void* record,
                         const form_formats& formats) {
  if (control == nullptr || !row.binding.field.bound())
    return false;
  const field_slot field = slot_in(row.binding.field, record);
  const field_slot companion = slot_in(row.binding.companion, record);
  if (auto* edit = qobject_cast<QLineEdit*>(control)) {
    return apply_edit(row, edit, field, companion, formats);
  }
  if (auto* combo = qobject_cast<QComboBox*>(control)) {
    return apply_combo(row, combo, field, companion);
  }
  if (auto* button = qobject_cast<QAbstractButton*>(control)) {
    return row.binding.kind == binding_kind::flag && apply_from_control(button, field);
  }
  return false;
}

// Formats are read once per pass. Rows whose owner tag differs are skipped, so rows of other
// record types on these pages are left alone.
void fill_rows_of(std::span<const page_spec> pages, const void* owner, const void* record,
                  form_controls& controls) {
  const form_formats formats = current_formats();
  for (const page_spec& page : pages) {
    for (const control_spec& row : page.controls) {
      if (row.binding.field.owner != owner)
        continue;
      fill_bound_control(row, controls.find(row.name), record, formats);
    }
  }
}

bool apply_rows_of(std::span<const page_spec> pages, const void* owner, void* record,
                   form_controls& controls) {
  const form_formats formats = current_formats();
  bool changed = false;
  for (const page_spec& page : pages) {
    for (const control_spec& row : page.controls) {
      // Fill-only rows show a value but are never written back.
      if (row.binding.field.owner != owner || (row.flags & flag_fill_only) != 0)
        continue;
      QWidget* control = controls.find(row.name);
      // An edit whose text is still what was filled for this record is passed over, so a field the
      // user left alone is not rewritten from its displayed text.
      if (holds_stored_value(control, held_as::filled_text, record))
        continue;
      // The loop does not stop at the first change, so every remaining control is still committed.
      if (apply_bound_control(row, control, record, formats))
        changed = true;
    }
  }
  return changed;
}
