/*
 * Builds staff files with the generator from a seed and a staff count, loads them under one of
 * three fake locales, saves, reloads and saves again. check_round_trip drives this for every
 * parameter combination. first_difference turns a mismatch into a readable message naming the
 * list, the record index, the field and both values. The staff lists of the first load are sorted
 * by id before comparing, since the reload must come back in id order. A last test checks that the
 * generated files really hold the cases the round trip is meant to exercise.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <tuple>

#include "records/item_kinds.h"
#include "records/item_vectors.h"
#include "records/last_error.h"
#include "records/record_layout.h"
#include "records/record_store.h"
#include "records/staff_reader.h"
#include "records/staff_writer.h"
#include "records_test_support.h"
#include "same_records.h"
#include "staff_file_generator.h"

// Load, save and load again any valid file: the store comes back field for field, originals
// included, with the staff in id order, and saving it again writes the very same bytes.

namespace {

// The three settings handed to fake_locale for the load, both saves and the reload of one case.
struct locale_case {
  const char* order;
  char date_separator;
  char decimal_separator;
};

// googletest prints parameters through this, so a failing case names its locale in readable text
// instead of raw bytes.
void PrintTo(const locale_case& locale, std::ostream* out) {
  *out << locale.order << " '" << locale.date_separator << "' '" << locale.decimal_separator << "'";
}

// No two entries share a date order or a date separator, so each case converts dates between
// different forms.
const locale_case locales[] = {
    {"dd_mm_yyyy", '/', '.'},
    {"yyyy_mm_dd", '-', ','},
    {"mm_dd_yyyy", '.', ','},
};

// The file's own date order, sample-date separator and decimal separator follow the seed, so
// the seeds cover conversions between every pair of orders.
staff_file_options file_options(std::uint64_t seed, int staff_count) {
  static const char* const orders[] = {"dd_mm_yyyy", "mm_dd_yyyy", "yyyy_mm_dd"};
  staff_file_options options;
  options.seed = seed;
  options.staff_count = staff_count;
  // Worked example: seed 4 gives orders[1] "mm_dd_yyyy", separator "/-."[1] '-' and decimal '.'.
  // Seeds 1 to 9 hit all nine pairs of order and separator.
  options.date_order = orders[seed % 3];
  options.date_separator = "/-."[seed / 3 % 3];
  options.decimal_separator = seed % 2 ? ',' : '.';
  return options;
}

template <class Record>
std::string first_difference(const record_vector<Record>& a, const record_vector<Record>& b,
                             const record_layout& layout, const std::string& vector_name) {
  // Sizes are compared first, so the index loop below never reads past the shorter vector.
  if (a.size() != b.size()) {
    return vector_name + ": " + std::to_string(a.size()) + " vs " + std::to_string(b.size()) +
           " records";
  }
  for (std::size_t i = 0; i < a.size(); ++i) {
    for (const field_descriptor& field : layout.fields) {
      if (!same_field_value(record_bytes(*a[i]), record_bytes(*b[i]), field)) {
        // Text fields show their file text; other fields show the integer stored at the field's
        // offset and size.
        const auto text = [&](const auto& record) {
          return field.holds_text()
                     ? std::string(read_text(record_bytes(*record), field.file_text_offset(),
                                             field.file_text_size()))
                     : std::to_string(
                           read_integer(record_bytes(*record), field.offset, field.size));
        };
        return vector_name + "[" + std::to_string(i) + "]." + std::string(field.name) + ": '" +
               text(a[i]) + "' vs '" + text(b[i]) + "'";
      }
    }
  }
  // An empty string means no difference; callers test for empty.
  return {};
}

// Empty when both stores hold the same records in the same order; else the first difference.
std::string first_difference(const record_store& a, const record_store& b) {
  // Lists are compared in a fixed order, and each later comparison runs only while no difference
  // has been found, so the message names the first one.
  std::string difference = first_difference(a.staff_list, b.staff_list, staff_layout(), "staff");
  if (difference.empty()) {
    difference =
        first_difference(a.staff_orig_list, b.staff_orig_list, staff_layout(), "original staff");
  }
  for_each_item_kind(a, [&](auto kind, const auto& current, const auto& original) {
    using vectors = item_vectors<kind.value>;
    // The other store's vectors of the same kind are reached through a non-const reference; they
    // are only read here.
    auto& other = const_cast<record_store&>(b);
    const std::string name(info_of(kind).keyword);
    if (difference.empty()) {
      difference = first_difference(current, vectors::current(other), item_layout(kind), name);
    }
    if (difference.empty()) {
      difference = first_difference(original, vectors::original(other), item_layout(kind),
                                    name + " originals");
    }
  });
  return difference;
}

void sort_by_id(record_vector<qor_staff>& staff) {
  // Stable, so records sharing an id keep the order in which they were loaded.
  std::ranges::stable_sort(staff, {}, [](const auto& record) { return record->StaffID; });
}

bool sorted_by_id(const record_vector<qor_staff>& staff) {
  return std::ranges::is_sorted(staff, {}, [](const auto& record) { return record->StaffID; });
}

bool save_file(const std::filesystem::path& path, data_set& data, const system_locale& locale) {
  // A fixed moment makes anything the save derives from the clock the same in both saves, which
  // the byte comparison relies on.
  const fixed_clock clock({2012, 12, 31, 14, 5, 9});
  std::string backup_warning;
  data.file.file_name.clear();  // no backup copies of the test's files
  return save_data(path.string(), data, {locale, clock}, backup_warning);
}

void check_round_trip(std::uint64_t seed, int staff_count, const locale_case& locale_settings) {
  const fake_locale locale(locale_settings.order, locale_settings.date_separator,
                           locale_settings.decimal_separator);
  const scratch_folder folder;
  const std::string generated = generate_staff_file(file_options(seed, staff_count));
  write_text_file(folder / "generated.staff", generated);

  // expected is the reference load; loaded is a second load of the same file that gets saved;
  // reloaded is read back from that save.
  data_set expected, loaded, reloaded;
  recording_observer observer;
  ASSERT_TRUE(load_data((folder / "generated.staff").string(), expected, {locale, observer}))
      << get_last_error();
  // Fields past the last column are read past, and said to be, once.
  const bool fields_past_columns =
      generated.find("\"a field past the last column\"") != std::string::npos;
  EXPECT_EQ(std::ranges::count_if(observer.calls,
                                  [](const std::string& call) {
                                    return call.starts_with("warning") &&
                                           call.find("more fields than") != std::string::npos;
                                  }),
            fields_past_columns ? 1 : 0);
  ASSERT_EQ(expected.records.staff_list.size(), static_cast<std::size_t>(staff_count));
  // The load counts from the ids it gathered while it read; the records must agree.
  EXPECT_EQ(expected.records.temporary_id_counter, first_temporary_id(expected.records));
  // The generated file need not list staff by id, but the reload is required to, so the reference
  // is brought to that order.
  sort_by_id(expected.records.staff_list);
  sort_by_id(expected.records.staff_orig_list);
  // The saved store is kept apart from the reference, so a save that alters the records it writes
  // shows as a difference from expected.
  ASSERT_TRUE(load_file(folder / "generated.staff", loaded, locale));

  ASSERT_TRUE(save_file(folder / "first.staff", loaded, locale)) << get_last_error();
  EXPECT_EQ(first_difference(expected.records, loaded.records), "") << "the save changed records";
  ASSERT_TRUE(load_file(folder / "first.staff", reloaded, locale)) << get_last_error();
  EXPECT_EQ(first_difference(expected.records, reloaded.records), "");
  EXPECT_TRUE(sorted_by_id(reloaded.records.staff_list));
  EXPECT_TRUE(sorted_by_id(reloaded.records.staff_orig_list));
  EXPECT_EQ(reloaded.file.file_club_id, expected.file.file_club_id);
  EXPECT_EQ(reloaded.file.file_decimal_separator, expected.file.file_decimal_separator);
  // After the save the file carries the locale's date order, not the order the generator chose
  // from the seed.
  EXPECT_EQ(reloaded.file.file_date_order, locale_settings.order);

  // Saving what was read back must give the first save's bytes exactly, so the writer's output is
  // stable across a load.
  ASSERT_TRUE(save_file(folder / "second.staff", reloaded, locale)) << get_last_error();
  EXPECT_TRUE(read_text_file(folder / "first.staff") == read_text_file(folder / "second.staff"))
      << "the second save wrote other bytes";
}

using round_trip_case = std::tuple<std::uint64_t, int, locale_case>;

// For example seed 4, 13 staff and the first locale give "seed4_staff13_dd_mm_yyyy"; the order
// strings use underscores, which googletest accepts in names.
std::string round_trip_name(const testing::TestParamInfo<round_trip_case>& info) {
  const auto& [seed, staff_count, locale] = info.param;
  return "seed" + std::to_string(seed) + "_staff" + std::to_string(staff_count) + "_" +
         locale.order;
}

class RoundTrip : public testing::TestWithParam<round_trip_case> {};

TEST_P(RoundTrip, LoadSaveLoadKeepsEveryFieldAndSavesTheSameBytesTwice) {
  const auto& [seed, staff_count, locale] = GetParam();
  check_round_trip(seed, staff_count, locale);
}

// 9 seeds times 4 staff counts times 3 locales make 108 cases; a count of 0 covers a file with no
// staff at all.
INSTANTIATE_TEST_SUITE_P(GeneratedFiles, RoundTrip,
                         testing::Combine(testing::Values(1, 2, 3, 4, 5, 6, 7, 8, 9),
                                          testing::Values(0, 1, 13, 60),
                                          testing::ValuesIn(locales)),
                         round_trip_name);

// The reader takes the file in blocks of a megabyte; lines straddle their ends.
TEST(LargeFileRoundTrip, AFileOfSeveralBlocksComesBackWhole) {
  // Its lines carry the variations, fields past the last column among them.
  ASSERT_NE(generate_staff_file(file_options(10, 300)).find("\"a field past the last column\""),
            std::string::npos);
  // Seed 10 writes the file as mm_dd_yyyy with '/' and ',' decimals, and it is loaded under
  // yyyy_mm_dd with '-' and ','.
  check_round_trip(10, 300, locales[1]);
}

// The round trip only proves something when the files hold what they claim to.
TEST(GeneratedStaffFile, HoldsItemsOfEveryKindAndOriginalsThatDifferOrAreMissing) {
  const scratch_folder folder;
  staff_file_options options = file_options(4, 80);
  options.variations = false;
  write_text_file(folder / "generated.staff", generate_staff_file(options));
  data_set data;
  ASSERT_TRUE(load_file(folder / "generated.staff", data)) << get_last_error();

  // Originals keyed by staff id; each id found among the current staff is erased below, so what
  // remains are originals of deleted records.
  std::map<std::int32_t, const qor_staff*> originals;
  for (const auto& original : data.records.staff_orig_list) {
    originals[original->StaffID] = original.get();
  }
  int without_original = 0, differing = 0;
  for (const auto& staff : data.records.staff_list) {
    const auto found = originals.find(staff->StaffID);
    if (found == originals.end()) {
      // A current record without an original counts as one added since the originals were taken.
      ++without_original;
    } else if (!std::ranges::all_of(staff_layout().fields, [&](const field_descriptor& field) {
                 return same_field_value(record_bytes(*staff), record_bytes(*found->second), field);
               })) {
      // An original that differs from its current record in at least one field counts as a changed
      // record.
      ++differing;
    }
    originals.erase(staff->StaffID);
  }
  EXPECT_GT(without_original, 0);
  EXPECT_GT(differing, 0);
  EXPECT_FALSE(originals.empty()) << "no original of a deleted record";
  // Every item kind must have both current and original records, or the round trip would leave
  // that kind untested.
  for_each_item_kind(data.records, [&](auto kind, const auto& current, const auto& original) {
    EXPECT_FALSE(current.empty()) << info_of(kind).keyword;
    EXPECT_FALSE(original.empty()) << info_of(kind).keyword;
  });
}

}  // namespace
