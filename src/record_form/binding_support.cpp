#include "record_form/binding_support.h"

#include <QWidget>
#include <algorithm>

#include "platform/dialog_service.h"
#include "platform/win1252.h"
#include "records/last_error.h"

namespace {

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
