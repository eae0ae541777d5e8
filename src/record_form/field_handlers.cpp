/*
 * Walks each page's control rows, finds each named control in the form and registers focus
 * handlers for it. A row with help text or the money flag gets an enter handler that calls
 * enter_field. A row with a check, and every edit, gets an exit handler that returns
 * validate_field's verdict; the listed sort buttons instead get one that blanks the help panel.
 */
#include "record_form/field_handlers.h"

#include "platform/focus_tracker.h"
#include "record_form/field_validation.h"
#include "record_form/form_controls.h"
#include "record_form/page_table.h"

void install_field_handlers(form_controls& controls, focus_tracker& focus,
                            help_panel_setter set_help) {
  install_field_handlers(controls, focus, std::move(set_help), field_pages());
}

void install_field_handlers(form_controls& controls, focus_tracker& focus,
                            help_panel_setter set_help, std::span<const page_spec> pages) {
  for (const page_spec& page : pages) {
    for (const control_spec& row : page.controls) {
      // A row without a name, or whose name the form has no control for, gets no handlers.
      QWidget* control = row.name != nullptr ? controls.find(row.name) : nullptr;
      if (control == nullptr)
        continue;
      if (has_enter_action(row)) {
        // The lambda keeps a reference to the row, so the pages must outlive the handlers;
        // field_pages() returns a static table that does.
        focus.set_enter_handler(control,
                                [control, &row, set_help] { enter_field(control, row, set_help); });
      }
      // An edit without a check of its own is still checked for what the file can hold.
      if (row.check != check_kind::none || row.kind == control_kind::edit)
        focus.set_exit_handler(control, [control, &row] { return validate_field(control, row); });
      else if (blanks_help_on_exit(row.name))
        focus.set_exit_handler(control, [set_help] {
          set_help(QString());
          // True lets the focus leave; only the check handlers can refuse.
          return true;
        });
    }
  }
}
