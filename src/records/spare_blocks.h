#pragma once

#include <cstddef>
#include <optional>

// The memory of a load's records comes from the system in blocks of this many bytes
// (record_blocks). A national export takes some seventy blocks; the pages a load never reaches
// are never mapped in, so a small file costs no more.
inline constexpr std::size_t bytes_per_record_block = std::size_t{8} << 20;

// A block of record memory, of which the first `used` bytes may have been written; the system
// has never handed out the pages beyond.
struct record_block {
  std::byte* start;
  std::size_t used;
};

// The blocks of stores that went, kept for the records of the loads to come. A File > Open reads
// the new file while the data set it replaces still lives, so without them every open takes all
// its pages afresh from the system, a fault and a zeroing each. Their pages are given back
// lazily: the system takes them whenever it needs them, and they then come back zeroed. (On some
// virtual machines the first write to a page given back lazily costs about as much as the first
// write to a fresh one, many times the write itself.) Shared by the whole process, from any thread.

// A kept block, or nothing when none is kept. Its used bytes hold what the store before wrote.
std::optional<record_block> take_spare_block();

// Keeps the block, as long as the kept blocks stay within the bound; else gives it back to the
// system.
void keep_spare_block(record_block block);

// The bound: what the data set a load leaves in place took. Blocks kept beyond it go back to the
// system now. Until it is first set, no block is kept. Once a bound is set, memory the program
// asks for in vain (operator new) is first sought by giving back every kept block.
void keep_spare_blocks_up_to(std::size_t bytes);

// Gives every kept block back to the system and keeps none until the bound is set again; false
// when none was kept.
bool give_back_spare_blocks();

// The bytes of the blocks kept.
std::size_t spare_block_bytes();
