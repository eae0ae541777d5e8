#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <functional>
#include <new>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

#include "records/record_blocks.h"
#include "records/record_store.h"
#include "records/spare_blocks.h"
#include "records_test_support.h"

namespace {

void add_block_staff(record_store& records, std::int32_t id) {
  records.staff_list.push_back(unfilled_block_record<qor_staff>(records.blocks));
  *records.staff_list.back() = qor_staff{};
  records.staff_list.back()->StaffID = id;
}

void delete_staff(record_store& records, std::int32_t id) {
  std::erase_if(records.staff_list, [id](const auto& staff) { return staff->StaffID == id; });
}

// The records of these tests; a block holds some thirty thousand.
constexpr std::size_t record_size = 300;

// The blocks a store leaves are kept for the next as far as the bound allows: the spares of other
// tests are given back first, and the bound is put back to none after the test.
class spare_bound {
 public:
  explicit spare_bound(std::size_t blocks) {
    give_back_spare_blocks();
    keep_spare_blocks_up_to(blocks * bytes_per_record_block);
  }
  ~spare_bound() { give_back_spare_blocks(); }
  spare_bound(const spare_bound&) = delete;
  spare_bound& operator=(const spare_bound&) = delete;
};

// The value of a field ("VmFlags: rd wr mr mw me ac", "LazyFree: 0 kB") that /proc/self/smaps
// shows for the mapping that holds `address`, followed by a blank, or an empty text.
std::string mapping_field(const void* address, const std::string& field) {
  const auto wanted = reinterpret_cast<std::uintptr_t>(address);
  std::ifstream smaps("/proc/self/smaps");
  bool inside = false;
  for (std::string line; std::getline(smaps, line);) {
    std::uintptr_t start = 0, end = 0;
    char dash = 0;
    std::istringstream range(line);
    if (range >> std::hex >> start >> dash >> end && dash == '-') {
      inside = start <= wanted && wanted < end;
    } else if (inside && line.rfind(field + ":", 0) == 0) {
      return line.substr(field.size() + 1) + " ";
    }
  }
  return {};
}

std::size_t lazily_free_kib(const void* address) {
  return std::stoul(mapping_field(address, "LazyFree"));
}

// Blocks are kept as far as the bound allows, the rest go back to the system; a lower bound gives
// back at once what lies beyond it, and so does a shortage of memory. The system may take the
// pages of a kept block whenever it needs them.
TEST(RecordBlocks, BlocksOfAStoreThatWentAreKeptWithinTheBoundAndGivenBackLazily) {
  const spare_bound bound(2);
  std::vector<const std::byte*> block_starts;
  {
    record_blocks first;
    // Three blocks, the last with a megabyte of records.
    std::size_t in_last_block = 0;
    while (block_starts.size() < 3 || in_last_block < (std::size_t{1} << 20)) {
      const std::size_t before = first.block_bytes();
      const std::byte* record = first.allocate(record_size, 4);
      if (first.block_bytes() != before) {
        block_starts.push_back(record);
        in_last_block = 0;
      }
      in_last_block += record_size;
    }
    EXPECT_EQ(lazily_free_kib(block_starts.front()), 0u);
  }
  EXPECT_EQ(spare_block_bytes(), 2 * bytes_per_record_block);
  EXPECT_EQ(std::ranges::count_if(block_starts, page_mapped), 2);
  for (const std::byte* start : block_starts) {
    if (page_mapped(start)) {
      EXPECT_GE(lazily_free_kib(start), 1024u) << "the kept pages were not given back";
    }
  }

  keep_spare_blocks_up_to(bytes_per_record_block);
  EXPECT_EQ(spare_block_bytes(), bytes_per_record_block);
  EXPECT_EQ(std::ranges::count_if(block_starts, page_mapped), 1);

  // What operator new cannot have from the system is sought first among the kept blocks.
  std::new_handler on_shortage = std::get_new_handler();
  ASSERT_NE(on_shortage, nullptr);
  on_shortage();
  EXPECT_EQ(spare_block_bytes(), 0u);
  EXPECT_EQ(std::ranges::count_if(block_starts, page_mapped), 0);
  EXPECT_FALSE(give_back_spare_blocks());
}

// Large pages made loads several times slower on virtual machines whose host takes back the
// guest's free large blocks: no block, fresh or kept, asks for them ("hg" among its mapping's
// flags).
TEST(RecordBlocks, BlocksStayInSmallPages) {
  const spare_bound bound(1);
  std::string fresh_flags;
  {
    record_blocks first;
    const std::byte* record = first.allocate(record_size, 4);
    fresh_flags = mapping_field(record, "VmFlags");
  }
  record_blocks second;
  const std::byte* reused = second.allocate(record_size, 4);
  ASSERT_EQ(spare_block_bytes(), 0u) << "the kept block was not used";
  for (const std::string& flags : {fresh_flags, mapping_field(reused, "VmFlags")}) {
    ASSERT_FALSE(flags.empty());
    EXPECT_EQ(flags.find(" hg "), std::string::npos) << flags;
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
// whose reads were then reported as reads of deleted records. While a block is kept for the next
// store, no record of the store that went may be read.
TEST(RecordBlocks, MemoryOfAStoreThatWentIsMarkedOnlyWhileKept) {
  using store = std::optional<record_store>;
  const std::pair<const char*, std::function<void(store&)>> ways_to_go[] = {
      {"assigned over", [](store& records) { *records = record_store{}; }},
      {"emptied", [](store& records) { delete_all_records(*records); }},
      {"destroyed", [](store& records) { records.reset(); }},
  };
  for (const std::size_t kept : {0, 1}) {
    for (const auto& [way, go] : ways_to_go) {
      SCOPED_TRACE(std::string(way) + ", " + std::to_string(kept) + " blocks kept");
      const spare_bound bound(kept);
      store records(std::in_place);
      add_block_staff(*records, 1);
      const void* record = records->staff_list[0].get();
      go(records);
      EXPECT_EQ(__asan_address_is_poisoned(record), kept > 0);
      give_back_spare_blocks();
      EXPECT_FALSE(__asan_address_is_poisoned(record));
    }
  }
}
#endif

}  // namespace
