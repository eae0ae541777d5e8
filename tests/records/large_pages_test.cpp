/*
 * Checks two large-page helpers on hand-made inputs. count_free_large_pages reads text laid out
 * like the kernel's buddyinfo and, over every zone line, adds up the free blocks of the large-page
 * order or above, counted in large pages. large_pages_to_ask_for decides from a block's size, the
 * large-page size and that count whether to ask for large pages.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "records/large_pages.h"

// A load's record blocks ask for large pages only while the system holds them free: a request
// the free memory cannot serve makes every fault wait for compaction.

namespace {

constexpr int large_page_order = 9;  // 2 MiB in pages of 4 KiB
constexpr std::size_t large_page = std::size_t{2} << 20;

TEST(FreeLargePages, CountsTheFreeBlocksOfALargePageOrMoreOverEveryZone) {
  struct buddyinfo_case {
    const char* name;
    std::string text;
    std::size_t large_pages;
  };
  // Each order above the large-page order doubles a block's worth: in the case with more orders,
  // counts of 1 at orders 9 to 12 give 1 + 2 + 4 + 8 = 15. Empty text and lines that are no zone's
  // count nothing.
  const buddyinfo_case cases[] = {
      {"a machine with memory to spare",
       "Node 0, zone      DMA      0      0      0      0      0      0      0      0      1      1"
       "      3 \n"
       "Node 0, zone    DMA32      2      2      3      1      4      4      1      1      3      1"
       "    752 \n"
       "Node 0, zone   Normal   2131  15756  27475  36245  18054   5757    598    252     57     71"
       "    378 \n",
       // order 9 counts once, order 10 twice
       (1 + 2 * 3) + (1 + 2 * 752) + (71 + 2 * 378)},
      {"memory cut into small blocks",
       "Node 0, zone   Normal  90210  50222  22250  21365  16158   4852    251     41     15      0"
       "      0 \n",
       0},
      {"two nodes",
       "Node 0, zone   Normal 1 1 1 1 1 1 1 1 1 4 0\n"
       "Node 1, zone   Normal 1 1 1 1 1 1 1 1 1 0 5\n",
       4 + 10},
      {"a kernel with more orders", "Node 0, zone   Normal 0 0 0 0 0 0 0 0 0 1 1 1 1\n",
       1 + 2 + 4 + 8},
      {"nothing readable", "", 0},
      {"lines that are no zone's", "Node 0, something else 5 5 5 5 5 5 5 5 5 5 5\n", 0},
  };
  for (const buddyinfo_case& c : cases) {
    EXPECT_EQ(count_free_large_pages(c.text, large_page_order), c.large_pages) << c.name;
  }
}

TEST(FreeLargePages, AreAskedForOnlyWithManyMoreFreeThanTheBlockTakes) {
  constexpr std::size_t block = 8 * (std::size_t{1} << 20);  // four large pages
  struct decision_case {
    std::size_t free_large_pages;
    bool asked;
  };
  // Four free pages are exactly what the block takes, and 64 are still refused while 1000 are
  // enough, so the cut lies somewhere between 64 and 1000.
  const decision_case cases[] = {
      {0, false}, {4, false}, {64, false}, {1000, true}, {5000, true},
  };
  for (const decision_case& c : cases) {
    EXPECT_EQ(large_pages_to_ask_for(block, large_page, c.free_large_pages), c.asked)
        << c.free_large_pages << " large pages free";
  }
  // A large-page size of zero refuses even with 5000 free.
  EXPECT_FALSE(large_pages_to_ask_for(block, 0, 5000)) << "a system without large pages";
}

}  // namespace
