#pragma once

#include <algorithm>
#include <array>
#include <string_view>

// What a text field of a .staff file can hold: any byte but four. A field stands between double
// quotes on its record's one line, so a double quote would end the field early, a line feed the
// line, and the reader takes a carriage return for a blank; a record keeps a text up to its first
// zero byte, so a NUL would cut it there. The record pages and item panels refuse them where
// they are typed and at every commit, and the writer refuses a record whose texts hold one.
struct byte_no_field_text_holds {
  char byte;
  std::string_view name;  // as the user is told it
};

inline constexpr std::array<byte_no_field_text_holds, 4> bytes_no_field_text_holds = {{
    {'"', "a double quote"},
    {'\r', "a line break"},
    {'\n', "a line break"},
    {'\0', "a null character (U+0000)"},
}};

constexpr bool fits_field_text(char byte) {
  return std::ranges::none_of(
      bytes_no_field_text_holds,
      [byte](const byte_no_field_text_holds& no) { return no.byte == byte; });
}

constexpr bool fits_field_text(std::string_view text) {
  return std::ranges::all_of(text, [](char byte) { return fits_field_text(byte); });
}
