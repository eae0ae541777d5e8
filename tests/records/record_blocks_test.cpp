#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <utility>
#include <vector>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

#include "records/record_blocks.h"
#include "records/record_store.h"

namespace {

void add_block_staff(record_store& records, std::int32_t id) {
  records.staff_list.push_back(make_block_record<qor_staff>(records.blocks));
  records.staff_list.back()->StaffID = id;
}

void delete_staff(record_store& records, std::int32_t id) {
  std::erase_if(records.staff_list, [id](const auto& staff) { return staff->StaffID == id; });
}

// More records than one block holds, so that the records run on into further blocks.
constexpr std::size_t record_size = 300;
constexpr std::size_t record_count = 60000;

TEST(RecordBlocks, RecordsAreZeroAlsoInTheMemoryOfAStoreThatWent) {
  {
    record_blocks first;
    for (std::size_t i = 0; i < record_count; ++i) {
      std::memset(first.allocate(record_size, 4), 0xab, record_size);
    }
  }  // its memory may serve the next store
  record_blocks second;
  for (std::size_t i = 0; i < record_count; ++i) {
    const std::byte* record = second.allocate(record_size, 4);
    ASSERT_TRUE(
        std::all_of(record, record + record_size, [](std::byte b) { return b == std::byte{0}; }))
        << "record " << i;
  }
}

TEST(RecordBlocks, RecordsAreAlignedAndApart) {
  struct request {
    std::size_t size;
    std::size_t alignment;
  };
  const request requests[] = {{1, 1}, {3, 4}, {7, 8}, {300, 4}, {5, 16}, {2, 2}, {9, 16}};
  record_blocks blocks;
  const std::byte* previous_end = nullptr;
  for (int round = 0; round < 3; ++round) {
    for (const auto& [size, alignment] : requests) {
      const std::byte* record = blocks.allocate(size, alignment);
      EXPECT_EQ(reinterpret_cast<std::uintptr_t>(record) % alignment, 0u) << size;
      EXPECT_GE(record, previous_end) << size;
      previous_end = record + size;
    }
  }
}

// Whether the system maps a mapping's pages in on request, as Linux does from 5.14 on.
bool system_populates_pages() {
  const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
  void* memory = ::mmap(nullptr, page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  const bool populated = memory != MAP_FAILED && ::madvise(memory, page, MADV_POPULATE_WRITE) == 0;
  if (memory != MAP_FAILED) {
    ::munmap(memory, page);
  }
  return populated;
}

// The bytes of the pages from `start` to `end` that the process holds.
std::size_t resident_bytes(const std::byte* start, const std::byte* end) {
  const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
  const auto first = reinterpret_cast<std::uintptr_t>(start) / page * page;
  const std::size_t pages = (reinterpret_cast<std::uintptr_t>(end) - first + page - 1) / page;
  std::vector<unsigned char> held(pages);
  if (::mincore(reinterpret_cast<void*>(first), pages * page, held.data()) != 0) {
    return 0;
  }
  return page * static_cast<std::size_t>(
                    std::count_if(held.begin(), held.end(), [](unsigned char h) { return h & 1; }));
}

// The pages of a block are mapped in ahead of the records, which a load then writes without a
// fault for each page, but only a little ahead: a small file takes no more of a block than it
// fills, give or take a megabyte.
TEST(RecordBlocks, PagesAreMappedInAheadOfTheRecordsButNotTheWholeBlock) {
  if (!system_populates_pages()) {
    GTEST_SKIP() << "the system does not map pages in on request (Linux before 5.14)";
  }
  record_blocks blocks;
  const std::byte* first = blocks.allocate(record_size, 4);
  const std::size_t block = blocks.block_bytes();
  const std::byte* end = first + record_size;
  // A megabyte and a half of records, far less than a block.
  while (static_cast<std::size_t>(end - first) < (std::size_t{3} << 20) / 2) {
    end = blocks.allocate(record_size, 4) + record_size;
  }
  ASSERT_EQ(blocks.block_bytes(), block) << "the records ran into a second block";
  const std::size_t resident = resident_bytes(first, first + block);
  EXPECT_GE(resident, static_cast<std::size_t>(end - first))
      << "the records' pages were not mapped in";
  EXPECT_LT(resident, block / 2) << "the whole block was mapped in";
}

// A store mixes the records of a load, which go with its blocks, and records made alone, which
// are freed one by one; deleting either kind leaves the others whole.
TEST(RecordBlocks, StoreDeletesRecordsOfBothKinds) {
  record_store records;
  for (std::int32_t id = 1; id <= 3; ++id) {
    add_block_staff(records, id);
  }
  records.staff_list.push_back(std::make_unique<qor_staff>());
  records.staff_list.back()->StaffID = 4;
  records.staff_orig_list.push_back(copy_to_block(records.blocks, *records.staff_list[3]));
  delete_staff(records, 2);
  delete_staff(records, 4);
  ASSERT_EQ(records.staff_list.size(), 2u);
  EXPECT_EQ(records.staff_list[1]->StaffID, 3);
  EXPECT_EQ(records.staff_orig_list[0]->StaffID, 4);
  delete_all_records(records);
}

#if defined(__SANITIZE_ADDRESS__)
// A pointer kept to a record deleted from its block shows when it is used, as one to a record
// freed on its own does, although the block lives on.
TEST(RecordBlocksDeathTest, ReadingARecordDeletedFromItsBlockIsReported) {
  record_store records;
  for (std::int32_t id = 1; id <= 2; ++id) {
    add_block_staff(records, id);
  }
  const volatile std::int32_t* deleted_id = &records.staff_list[0]->StaffID;
  const volatile std::int32_t* kept_id = &records.staff_list[1]->StaffID;
  delete_staff(records, 1);
  EXPECT_EQ(*kept_id, 2);
  EXPECT_DEATH((void)*deleted_id, "use-after-poison");
}

// The memory of a store's blocks goes back to the system unmarked, however the store goes: the
// system may hand the same addresses to anything else, as it did to a window's drawing buffer,
// whose reads were then reported as reads of deleted records.
TEST(RecordBlocks, MemoryOfAStoreThatWentIsNotMarkedDeleted) {
  using store = std::optional<record_store>;
  const std::pair<const char*, std::function<void(store&)>> ways_to_go[] = {
      {"assigned over", [](store& records) { *records = record_store{}; }},
      {"emptied", [](store& records) { delete_all_records(*records); }},
      {"destroyed", [](store& records) { records.reset(); }},
  };
  for (const auto& [way, go] : ways_to_go) {
    SCOPED_TRACE(way);
    store records(std::in_place);
    add_block_staff(*records, 1);
    const void* record = records->staff_list[0].get();
    go(records);
    EXPECT_FALSE(__asan_address_is_poisoned(record));
  }
}
#endif

}  // namespace
