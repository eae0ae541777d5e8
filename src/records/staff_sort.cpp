/*
 * Sorts vectors of staff records, held by plain or owning pointers, by a numbered sort attribute
 * or by rca_ca_difference. Each record's key is built once into a vector parallel to the records.
 * The indices of the non-null records are stable-sorted with staff_key_order, and the null indices
 * are appended after them. The pointers are then moved into that order. The overloads without a
 * context use current_staff_sort_context().
 */
#include "staff_sort.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "staff_order.h"

namespace {

// Byte-wise three-way result, so case counts here; sort_staff_by_rca_ca_difference folds its
// display names when it builds the keys.
int compare_texts(const std::string& a, const std::string& b) {
  return a.compare(b);
}

// Three-way comparison without subtraction, so values far apart, such as LLONG_MAX and -1, cannot
// overflow.
int compare_numbers(long long a, long long b) {
  return a < b ? -1 : (a > b ? 1 : 0);
}

// Reorders the records by their keys, worked out once each (`make_key`, asking ahead for the
// fields `fetched` reads), null entries last; works for owning and plain pointers.
template <class Pointer, class MakeKey>
void sort_by_keys(std::vector<Pointer>& staff, MakeKey&& make_key,
                  const staff_sort_attribute* fetched, const staff_key_order& key_order) {
  std::vector<staff_sort_key> keys(staff.size());
  std::vector<std::size_t> order;
  std::vector<std::size_t> nulls;
  order.reserve(staff.size());
  // fetch_sort_fields runs on the record eight places ahead of the one whose key is being made.
  // The first eight records are never fetched ahead.
  constexpr std::size_t ahead = 8;
  for (std::size_t i = 0; i < staff.size(); ++i) {
    if (i + ahead < staff.size() && staff[i + ahead] != nullptr) {
      fetch_sort_fields(*staff[i + ahead], fetched);
    }
    if (staff[i] == nullptr) {
      nulls.push_back(i);
    } else {
      // Null entries keep a default key that is never compared, because only indices in `order`
      // reach the comparator.
      keys[i] = make_key(*staff[i]);
      order.push_back(i);
    }
  }
  // A stable sort keeps records with fully equal keys in their input order, so sorting twice gives
  // the same result.
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return key_order(keys[a], keys[b]); });
  // Null entries follow in their original relative order.
  order.insert(order.end(), nulls.begin(), nulls.end());

  std::vector<Pointer> sorted;
  sorted.reserve(staff.size());
  for (std::size_t i : order) {
    // Moving rather than copying lets this work for owning pointers; `staff` is then replaced as a
    // whole.
    sorted.push_back(std::move(staff[i]));
  }
  staff = std::move(sorted);
}

template <class Pointer>
bool sort_by_attribute(std::vector<Pointer>& staff, int attribute, bool descending,
                       const staff_sort_context& context) {
  const staff_sort_attribute* sort_attribute = find_staff_sort_attribute(attribute);
  // An unknown attribute returns before any key is made, leaving the vector untouched.
  if (sort_attribute == nullptr) {
    return false;
  }
  sort_by_keys(staff, staff_sort_key_maker(*sort_attribute, context), sort_attribute,
               staff_key_order(sort_attribute->order, descending));
  return true;
}

}  // namespace

bool staff_key_order::operator()(const staff_sort_key& a, const staff_sort_key& b) const noexcept {
  int result = by_text_ ? compare_texts(a.text, b.text) : compare_numbers(a.number, b.number);
  if (result == 0 && ties_by_names_) {
    result = compare_texts(a.second_name, b.second_name);
    if (result == 0) {
      result = compare_texts(a.first_name, b.first_name);
    }
  }
  if (result != 0) {
    // With numbers 5 and 3, result is 1: descending returns true, so 5 comes first, and ascending
    // returns false.
    return descending_ ? result > 0 : result < 0;
  }
  // The last tie-break is the display name ascending, in both directions.
  return compare_texts(a.display_name, b.display_name) < 0;
}

bool sort_staff(std::vector<qor_staff*>& staff, int attribute, bool descending,
                const staff_sort_context& context) {
  return sort_by_attribute(staff, attribute, descending, context);
}

bool sort_staff(record_vector<qor_staff>& staff, int attribute, bool descending,
                const staff_sort_context& context) {
  return sort_by_attribute(staff, attribute, descending, context);
}

bool sort_staff(std::vector<qor_staff*>& staff, int attribute, bool descending) {
  return sort_by_attribute(staff, attribute, descending, current_staff_sort_context());
}

bool sort_staff(record_vector<qor_staff>& staff, int attribute, bool descending) {
  return sort_by_attribute(staff, attribute, descending, current_staff_sort_context());
}

bool compare_staff_display_name(const qor_staff* a, const qor_staff* b) {
  if (a == nullptr || b == nullptr) {
    // For (null, x) this is false and for (x, null) it is true, so nulls sort after all records.
    // For (null, null) it is false, so nulls are equivalent to each other.
    return a != nullptr;  // null entries last, kept together
  }
  return compare_display_names(*a, *b) < 0;
}

void sort_staff_by_rca_ca_difference(record_vector<qor_staff>& staff) {
  const auto make_key = [](const qor_staff& record) {
    staff_sort_key key;
    // Only number and display_name are filled. The name fields stay empty, so a tie-break by names
    // compares equal and falls through to the folded display name.
    key.number = record.rca_ca_difference;
    key.display_name = fold_ascii_case(display_name(record));
    return key;
  };
  sort_by_keys(staff, make_key, nullptr, staff_key_order(staff_order_rule::number, true));
}
