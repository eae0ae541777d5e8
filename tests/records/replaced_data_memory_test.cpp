#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <vector>

#include "records_test_support.h"

namespace {

// Whether the page holding `address` is still mapped into the process.
bool mapped(const void* address) {
  const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
  void* start = reinterpret_cast<void*>(reinterpret_cast<std::uintptr_t>(address) / page * page);
  unsigned char resident = 0;
  return ::mincore(start, page, &resident) == 0;  // fails with ENOMEM once unmapped
}

// How many of the records' pages are still mapped.
int mapped_count(const std::vector<const void*>& records) {
  int count = 0;
  for (const void* record : records)
    count += mapped(record) ? 1 : 0;
  return count;
}

std::vector<const void*> staff_records(const data_set& data) {
  std::vector<const void*> records;
  for (const auto* list : {&data.records.staff_list, &data.records.staff_orig_list}) {
    for (const auto& staff : *list)
      records.push_back(staff.get());
  }
  return records;
}

// The records of the file open stay until another file has been read, and then go back to the
// system rather than being kept for a load that may never come.
TEST(ReplacedDataMemory, RecordsOfTheFileBeforeGoOnlyOnceAnotherFileIsRead) {
  const scratch_folder folder;
  write_text_file(folder / "first.staff", many_batch_file(1));
  write_text_file(folder / "refused.staff", many_batch_file(2) + "\"1\";\"2\"\n");
  write_text_file(folder / "small.staff", staff_file(staff_line({{1, "1"}}) + "\n"));
  data_set data;
  ASSERT_TRUE(load_file(folder / "first.staff", data));
  const std::vector<const void*> first = staff_records(data);
  ASSERT_FALSE(first.empty());

  ASSERT_FALSE(load_file(folder / "refused.staff", data));
  EXPECT_EQ(staff_records(data), first);
  EXPECT_EQ(mapped_count(first), static_cast<int>(first.size()));

  ASSERT_TRUE(load_file(folder / "small.staff", data));
  ASSERT_EQ(data.records.staff_list.size(), 1u);
  EXPECT_EQ(mapped_count(first), 0);
}

}  // namespace
