/*
 * Reads and writes record fields at byte offsets, copying through memcpy so a field needs no
 * alignment; integers take 1, 2 or 4 bytes, with any other size handled as 4, and texts end at a
 * zero within a fixed capacity.
 */
#include "field_descriptor.h"

#include <algorithm>
#include <cstring>

std::int32_t read_integer(const std::byte* record, std::uint16_t offset, std::uint16_t size) {
  switch (size) {
    case 1: {
      std::int8_t value;
      std::memcpy(&value, record + offset, 1);
      return value;
    }
    case 2: {
      std::int16_t value;
      std::memcpy(&value, record + offset, 2);
      return value;
    }
    default: {
      std::int32_t value;
      std::memcpy(&value, record + offset, 4);
      return value;
    }
  }
}

void write_integer(std::byte* record, std::uint16_t offset, std::uint16_t size, long long value) {
  // Out-of-range values keep their low-order bits, as the file format demands (300 -> 44).
  switch (size) {
    case 1: {
      const auto narrow = static_cast<std::int8_t>(value);
      std::memcpy(record + offset, &narrow, 1);
      break;
    }
    case 2: {
      const auto narrow = static_cast<std::int16_t>(value);
      std::memcpy(record + offset, &narrow, 2);
      break;
    }
    default: {
      const auto narrow = static_cast<std::int32_t>(value);
      std::memcpy(record + offset, &narrow, 4);
      break;
    }
  }
}

// Stops at the first zero byte, or at capacity when the field holds none, so it never reads past
// the field.
std::string_view read_text(const std::byte* record, std::uint16_t offset, std::uint16_t capacity) {
  const char* text = reinterpret_cast<const char*>(record + offset);
  return {text, ::strnlen(text, capacity)};
}

void write_text(std::byte* record, std::uint16_t offset, std::uint16_t capacity,
                std::string_view text) {
  // One byte is always left for the terminating zero: a capacity of 6 holds at most 5 characters,
  // so "False" fits whole and the sixth byte is zeroed.
  const std::size_t length = std::min<std::size_t>(text.size(), capacity - 1u);
  if (length > 0) {
    std::memmove(record + offset, text.data(), length);
  }
  std::memset(record + offset + length, 0, capacity - length);
}

float read_float(const std::byte* record, std::uint16_t offset) {
  float value;
  std::memcpy(&value, record + offset, sizeof value);
  return value;
}

void write_float(std::byte* record, std::uint16_t offset, float value) {
  std::memcpy(record + offset, &value, sizeof value);
}
