#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "records/item_vectors.h"
#include "records/spare_blocks.h"
#include "records/staff_reader.h"
#include "records_test_support.h"
#include "staff_file_generator.h"

namespace {

// How many of the records' pages are still mapped.
int mapped_count(const std::vector<const void*>& records) {
  int count = 0;
  for (const void* record : records)
    count += page_mapped(record) ? 1 : 0;
  return count;
}

// The staff records and the items, current and original.
std::vector<const void*> all_records(const data_set& data) {
  std::vector<const void*> records;
  for (const auto* list : {&data.records.staff_list, &data.records.staff_orig_list}) {
    for (const auto& staff : *list)
      records.push_back(staff.get());
  }
  for_each_item_kind(data.records, [&](auto, const auto& current, const auto& original) {
    for (const auto* list : {&current, &original}) {
      for (const auto& item : *list)
        records.push_back(item.get());
    }
  });
  return records;
}

// A file in the writer's own forms whose records take several blocks.
std::string file_of_blocks(int staff_count, std::uint64_t seed) {
  staff_file_options options;
  options.seed = seed;
  options.staff_count = staff_count;
  options.variations = false;
  return generate_staff_file(options);
}

// The records of the file open stay until another file has been read. Of the blocks of a
// replaced file, only as many as the data set that stays took are kept for the next load; the
// rest go back to the system, as do those of a refused file.
TEST(ReplacedDataMemory, BlocksKeptAfterALoadAreNoMoreThanTheDataSetThatStaysTook) {
  const scratch_folder folder;
  const std::string first_text = file_of_blocks(1000, 1);
  write_text_file(folder / "first.staff", first_text);
  write_text_file(folder / "refused.staff", first_text + "\"1\";\"2\"\n");
  write_text_file(folder / "small.staff", staff_file(staff_line({{1, "1"}}) + "\n"));
  give_back_spare_blocks();
  data_set data;
  ASSERT_TRUE(load_file(folder / "first.staff", data));
  const std::vector<const void*> first = all_records(data);
  ASSERT_GT(data.records.blocks.block_bytes(), 2 * bytes_per_record_block) << "several blocks";

  ASSERT_FALSE(load_file(folder / "refused.staff", data));
  EXPECT_EQ(all_records(data), first);
  EXPECT_EQ(mapped_count(first), static_cast<int>(first.size()));
  EXPECT_EQ(spare_block_bytes(), 0u);

  ASSERT_TRUE(load_file(folder / "small.staff", data));
  ASSERT_EQ(data.records.staff_list.size(), 1u);
  EXPECT_EQ(spare_block_bytes(), data.records.blocks.block_bytes());
  EXPECT_LT(mapped_count(first), static_cast<int>(first.size()) / 2);
  give_back_spare_blocks();
}

// The records of a file read into the blocks of the file it replaced hold nothing of that file.
TEST(ReplacedDataMemory, RecordsReadIntoTheBlocksOfAReplacedFileAreThoseOfAFreshLoad) {
  const scratch_folder folder;
  write_text_file(folder / "first.staff", many_batch_file(1));
  write_text_file(folder / "second.staff", many_batch_file(2));
  give_back_spare_blocks();
  data_set fresh;
  ASSERT_TRUE(load_file(folder / "second.staff", fresh));
  data_set reused;
  ASSERT_TRUE(load_file(folder / "first.staff", reused));
  std::set<std::uintptr_t> first_pages;
  for (const void* record : all_records(reused))
    first_pages.insert(reinterpret_cast<std::uintptr_t>(record) / 4096);
  ASSERT_TRUE(load_file(folder / "first.staff", reused));  // the blocks of the first load are kept
  ASSERT_TRUE(load_file(folder / "second.staff", reused));
  ASSERT_TRUE(std::ranges::any_of(all_records(reused), [&](const void* record) {
    return first_pages.contains(reinterpret_cast<std::uintptr_t>(record) / 4096);
  })) << "the kept blocks did not serve the load";
  EXPECT_TRUE(same_records(reused.records, fresh.records));
  give_back_spare_blocks();
}

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
TEST(ReplacedDataMemory, ALoadWithinALimitOnAddressSpaceFindsTheRoomOfTheKeptBlocks) {
  GTEST_SKIP() << "the sanitizer maps terabytes of shadow memory, beyond any limit";
}
#else
// The address space the process has mapped.
std::size_t address_space_bytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmSize:", 0) == 0)
      return std::stoul(line.substr(7)) * 1024;
  }
  return 0;
}

// Asks for memory while the loading view shows, as a window drawing its progress does.
class allocating_observer : public silent_load_observer {
 public:
  explicit allocating_observer(std::size_t bytes) : bytes_(bytes) {}
  void show_loading_view(const std::string&) override { memory_.reserve(bytes_); }

 private:
  std::size_t bytes_;
  std::vector<char> memory_;
};

// More than the heap holds free, so that the system must give it.
constexpr std::size_t asked_by_window = std::size_t{64} << 20;
// The room beyond what the process holds for the large file: the window's memory, a block for the
// small file's records and some for the heap.
constexpr std::size_t room = asked_by_window + bytes_per_record_block + (std::size_t{8} << 20);

// Loads a large file twice, which leaves the blocks of the first kept, then limits the address
// space to what the process holds but those blocks, with `room` more, and loads a small file.
// Ends the process: 0 when the small file was loaded.
[[noreturn]] void load_small_file_within_limit() {
  const scratch_folder folder;
  staff_file_options large;
  large.staff_count = 2000;
  large.variations = false;
  if (!write_generated_staff_file(folder / "large.staff", large))
    std::_Exit(2);
  write_text_file(folder / "small.staff", staff_file(staff_line({{1, "1"}}) + "\n"));
  const load_threads caller_alone{.workers = 0};
  silent_load_observer silent;
  data_set data;
  for (int round = 0; round < 2; ++round) {
    if (!load_data((folder / "large.staff").string(), data, {fake_locale(), silent, caller_alone}))
      std::_Exit(3);
  }
  if (spare_block_bytes() < 2 * (room - asked_by_window))
    std::_Exit(4);  // too few kept to stand in the window's way
  const rlimit limit{address_space_bytes() - spare_block_bytes() + room, RLIM_INFINITY};
  if (::setrlimit(RLIMIT_AS, &limit) != 0)
    std::_Exit(5);
  allocating_observer window(asked_by_window);
  std::_Exit(
      load_data((folder / "small.staff").string(), data, {fake_locale(), window, caller_alone})
          ? 0
          : 1);
}

// A process whose address space is limited: a load that finds room within the limit without
// kept blocks (as when none were kept) finds it with them too, since they are given back when
// memory runs short.
TEST(ReplacedDataMemory, ALoadWithinALimitOnAddressSpaceFindsTheRoomOfTheKeptBlocks) {
  // A fresh process, whose heap holds only what this test leaves in it.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(load_small_file_within_limit(), testing::ExitedWithCode(0), "");
}
#endif

}  // namespace
