/*
 * Builds one table of every control row, the record pages followed by the staff tab, and answers
 * enter-side questions from it. It gives a control's help text by name, says whether a row needs
 * an enter handler, and shows the help on entry. On entry it also takes the thousands separators
 * out of a money edit, and it names the controls whose exit only blanks the help panel.
 */
#include "record_form/field_help.h"

#include <QLineEdit>
#include <optional>
#include <string>
#include <vector>

#include "platform/win1252.h"
#include "record_form/binding_support.h"
#include "record_form/editor_state.h"
#include "record_form/form_text.h"
#include "record_form/page_table.h"
#include "record_form/pages/page_specs.h"
#include "record_form/record_pages.h"

namespace {

constexpr std::string_view help_blanking_exits[] = {"sort_asc_btn", "sort_desc_btn"};

}  // namespace

std::span<const page_spec> field_pages() {
  // Built once, on the first call, and kept for the program's life, so the spans and row
  // references handed out stay valid.
  static const std::vector<page_spec> pages = [] {
    std::vector<page_spec> all(record_page_specs().begin(), record_page_specs().end());
    all.push_back(staff_tab_page());
    return all;
  }();
  return pages;
}

// Searches every row of every page in order and returns the first match, so a name repeated across
// pages gets the help of its first row; null when no row matches.
const char* field_help_text(std::string_view control_name) {
  for (const page_spec& page : field_pages()) {
    for (const control_spec& row : page.controls) {
      if (row.name != nullptr && control_name == row.name)
        return row.help;
    }
  }
  return nullptr;
}

bool has_enter_action(const control_spec& row) {
  return row.help != nullptr || (row.flags & flag_money) != 0;
}

void enter_field(QWidget* control, const control_spec& row, const help_panel_setter& set_help) {
  if (row.help != nullptr)
    set_help(from_win1252(row.help));
  if ((row.flags & flag_money) == 0)
    return;
  // A text the file cannot hold stays as it is, to be refused with what it holds.
  auto* edit = qobject_cast<QLineEdit*>(control);
  const std::optional<std::string> text =
      edit != nullptr ? storable_win1252(edit->text()) : std::nullopt;
  if (!text)
    return;
  // Example: with ',' as separator, "1,250,000" becomes "1250000" and is written back; a text that
  // has no separators is not set again.
  const std::string bare = strip_thousands(*text, current_formats().thousands_separator);
  if (bare != *text)
    edit->setText(display_text(bare));
}

bool blanks_help_on_exit(std::string_view control_name) {
  for (const std::string_view name : help_blanking_exits) {
    if (name == control_name)
      return true;
  }
  return false;
}
