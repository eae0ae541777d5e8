#include "record_form/record_pages.h"

#include "record_form/combo_widening.h"
#include "record_form/form_controls.h"
#include "record_form/player_picture.h"
#include "record_form/skin_tone_picture.h"
#include "record_form/staff_commit.h"

// The forms of the operations that work on the program's own fifteen pages. Kept apart so
// that code built with pages of its own does not need the real ones.

namespace {

// The record whose values the pages hold.
struct filled_record {
  const qor_staff* record = nullptr;
};

}  // namespace

void build_record_pages(QTabWidget* pc_staff, form_controls& controls) {
  build_record_pages(pc_staff, controls, record_page_specs());
  bind_skin_tone_display(controls);
  bind_player_picture(controls);
  bind_combo_widening(controls);
}

const control_spec* find_control_spec(std::string_view name) {
  for (const page_spec& page : record_page_specs()) {
    for (const control_spec& row : page.controls) {
      if (row.name != nullptr && name == row.name)
        return &row;
    }
  }
  return nullptr;
}

bool apply_staff(qor_staff* record, form_controls& controls) {
  if (record == nullptr || record != controls.attached<filled_record>().record)
    return false;
  return apply_staff(record, controls, record_page_specs());
}

void fill_staff_fields(const qor_staff& record, form_controls& controls) {
  forget_filled_record(controls);
  fill_staff_fields(record, controls, record_page_specs());
  controls.attached<filled_record>().record = &record;
}

void forget_filled_record(form_controls& controls) {
  controls.attached<filled_record>().record = nullptr;
}
