#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "dates.h"
#include "record_layout.h"

// One data line of a .staff file: every column in double quotes, joined by ';'.

// Why a data line was not read.
enum class line_refusal : std::uint8_t {
  none,
  too_few_fields,  // fewer fields than the layout has columns
  open_field,      // an odd number of double quotes: a quote inside a text left a field open
  zero_byte,       // a zero byte inside one of the columns' fields, where a text would end
};

// What the reading of a data line gave.
struct record_line_outcome {
  line_refusal refusal = line_refusal::none;
  // Whole fields (their quotes paired) stood after the last column's; they were ignored.
  bool fields_past_columns = false;
  int replaced_texts = 0;  // texts whose carriage returns became blanks

  bool read() const { return refusal == line_refusal::none; }
  bool operator==(const record_line_outcome&) const = default;
};

// Fills a zero-filled record from the line's fields in column order and normalises its boolean
// texts. Given a conversion, every non-empty date is converted as it is stored; a date that
// cannot be read, or whose result would not fit its field, is kept as it was. A carriage return
// in a text becomes a blank (replace_carriage_returns). Fields past the last column are ignored
// when their quotes are paired; what lies between fields is ignored as well. A line is refused
// when it holds fewer fields than the layout has columns, when its quotes are not paired (the
// quotes of the whole line are counted, those past the last column's included), or when a zero
// byte stands inside one of the columns' fields. Only a zero-filled record gives the right
// result: texts are copied without clearing what follows them.
// `readable_after` bytes after the line may be read, though they are no part of it: fields are
// read in whole words wherever the words stay within the line and those bytes, so fields near
// the line's end take the word paths too when 128 bytes follow it.
record_line_outcome read_record_line(std::string_view line, const record_layout& layout,
                                     std::byte* record,
                                     const date_order_conversion* dates = nullptr,
                                     std::size_t readable_after = 0);

// Replaces every carriage return in the record's file texts by a blank, since the writer cannot
// carry one; returns how many texts held one.
int replace_carriage_returns(std::byte* record, const record_layout& layout);

// The most bytes write_record_line stores for one record of the layout: its line with the line
// feed, and the bytes past the line's end that it may store as well (the next line overwrites
// them).
std::size_t record_line_room(const record_layout& layout);

// Writes the record's line, ended by a line feed, from `out` on, which has record_line_room
// bytes, and moves `out` to the line's end; `record_size` bytes from `record` on may be read.
// A text holding a byte no field text holds (field_text.h) would break the line apart, so such
// a record is refused: `out` stays where it was and the offending column is returned.
// Null on success.
const field_descriptor* write_record_line(char*& out, const std::byte* record,
                                          std::size_t record_size, const record_layout& layout);
