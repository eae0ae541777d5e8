#pragma once

#include <cstddef>
#include <vector>

// Memory for the records of one load, handed out from large blocks that all go at once, kept for
// the next load (spare_blocks.h) or given back to the system. A large file holds millions of
// records: made one by one, they cost the allocator about as much as reading them does.
class record_blocks {
 public:
  record_blocks() = default;
  record_blocks(record_blocks&& other) noexcept;
  // Swaps: `other` then holds the blocks this held, and gives them back when it goes.
  record_blocks& operator=(record_blocks&& other) noexcept;
  ~record_blocks();

  // `size` bytes at a multiple of `alignment` (at most 16), valid as long as the blocks; `size` is
  // far below a block's. They hold zeros in memory fresh from the system, and whatever an earlier
  // store left in a kept block. Throws std::bad_alloc when the system gives no more memory.
  std::byte* allocate(std::size_t size, std::size_t alignment);

  // Whether the bytes at `at`, just handed out, are zeros: so they are in memory fresh from the
  // system, while a kept block holds what the store before left there.
  bool holds_zeros(const std::byte* at) const { return at >= written_end_; }

  // The bytes of the blocks taken.
  std::size_t block_bytes() const;

 private:
  void take_block();
  void release();
  // Maps in the last block's pages up to past `free_`, at most bytes_populated_at_once ahead.
  void populate_ahead();

  std::vector<std::byte*> blocks_;
  std::byte* free_ = nullptr;         // the last block's first byte not handed out
  std::byte* end_ = nullptr;          // the last block's end
  std::byte* populated_ = nullptr;    // the end of the last block's pages mapped in
  std::byte* written_end_ = nullptr;  // the end of what a store before wrote in the last block
};
