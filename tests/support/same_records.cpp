/*
 * Compares two record stores and derives the first temporary id from one, for the tests.
 * same_records compares the staff vectors and then, for each item kind, the current and original
 * vectors with that kind's layout. same_vectors needs equal lengths and then same_field_value
 * agreeing on every field of the layout at each position. first_temporary_id gathers the ids of
 * the non-null records into store_ids and hands them to the overload that takes those ids.
 */
#include "same_records.h"

#include <cstdint>
#include <vector>

#include "records/item_vectors.h"
#include "records/record_layout.h"

// Integers and list indexes compare only the integer. Pairs compare the number, as an integer or a
// float, and the text at text_offset. Every other type is compared as text of field.size bytes.
bool same_field_value(const std::byte* a, const std::byte* b, const field_descriptor& field) {
  switch (field.type) {
    case field_type::integer:
    case field_type::list_index:
      return read_integer(a, field.offset, field.size) == read_integer(b, field.offset, field.size);
    case field_type::number_and_text:
      return read_integer(a, field.offset, field.size) ==
                 read_integer(b, field.offset, field.size) &&
             read_text(a, field.text_offset, field.text_size) ==
                 read_text(b, field.text_offset, field.text_size);
    case field_type::decimal_and_text:
      return read_float(a, field.offset) == read_float(b, field.offset) &&
             read_text(a, field.text_offset, field.text_size) ==
                 read_text(b, field.text_offset, field.text_size);
    default:
      return read_text(a, field.offset, field.size) == read_text(b, field.offset, field.size);
  }
}

namespace {

template <class Record>
bool same_vectors(const record_vector<Record>& a, const record_vector<Record>& b,
                  const record_layout& layout) {
  // Differing lengths fail at once, which keeps the index into b in range below.
  if (a.size() != b.size()) {
    return false;
  }
  for (std::size_t i = 0; i < a.size(); ++i) {
    for (const field_descriptor& field : layout.fields) {
      // Records are matched by position, so the same records in another order count as different.
      if (!same_field_value(record_bytes(*a[i]), record_bytes(*b[i]), field)) {
        return false;
      }
    }
  }
  return true;
}

}  // namespace

bool same_records(const record_store& a, const record_store& b) {
  bool same = same_vectors(a.staff_list, b.staff_list, staff_layout()) &&
              same_vectors(a.staff_orig_list, b.staff_orig_list, staff_layout());
  // Once same is false, the && skips the remaining comparisons, but the walk still visits every
  // kind.
  for_each_item_kind(a, [&](auto kind, const auto& current, const auto& original) {
    auto& other = const_cast<record_store&>(b);
    using vectors = item_vectors<kind.value>;
    same = same && same_vectors(current, vectors::current(other), item_layout(kind)) &&
           same_vectors(original, vectors::original(other), item_layout(kind));
  });
  return same;
}

namespace {

template <class Record>
std::vector<std::int32_t> ids_of(const record_vector<Record>& records) {
  std::vector<std::int32_t> ids;
  for (const auto& record : records) {
    // Null entries give no id.
    if (record)
      ids.push_back(record_id(*record));
  }
  return ids;
}

}  // namespace

std::int32_t first_temporary_id(const record_store& records) {
  store_ids ids{{ids_of(records.staff_list), ids_of(records.staff_orig_list)}, {}};
  for_each_item_kind(records, [&](auto kind, const auto& current, const auto& original) {
    // Each kind's slot is its enum value, holding the current ids first and the original ids
    // second.
    ids.items[static_cast<std::size_t>(decltype(kind)::value)] = {ids_of(current),
                                                                  ids_of(original)};
  });
  return first_temporary_id(ids);
}
