#include "record_blocks.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <new>
#include <optional>
#include <utility>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

#include "spare_blocks.h"

namespace {

// A block's pages are mapped in ahead of its records, this many bytes by one call: a fault for
// each page, taken as a load's threads first write its records, costs several times as much,
// most of all on a virtual machine.
constexpr std::size_t bytes_populated_at_once = std::size_t{1} << 20;

#if defined(__SANITIZE_ADDRESS__)
// Bytes left unused after each record, so that the address checker sees a record overrun as it
// would between records allocated one by one.
constexpr std::size_t overrun_gap = 16;
#else
constexpr std::size_t overrun_gap = 0;
#endif

}  // namespace

record_blocks::record_blocks(record_blocks&& other) noexcept
    : blocks_(std::exchange(other.blocks_, {})),
      free_(std::exchange(other.free_, nullptr)),
      end_(std::exchange(other.end_, nullptr)),
      populated_(std::exchange(other.populated_, nullptr)),
      written_end_(std::exchange(other.written_end_, nullptr)) {}

// The blocks taken over go with `other`, not here: a store assigned over releases its members in
// order, the blocks first, and the records of its vectors must still lie in mapped memory when
// they are released after them.
record_blocks& record_blocks::operator=(record_blocks&& other) noexcept {
  std::swap(blocks_, other.blocks_);
  std::swap(free_, other.free_);
  std::swap(end_, other.end_);
  std::swap(populated_, other.populated_);
  std::swap(written_end_, other.written_end_);
  return *this;
}

record_blocks::~record_blocks() {
  release();
}

void record_blocks::release() {
  for (std::byte* block : std::exchange(blocks_, {})) {
    // Only the last block's pages may not all have been mapped in.
    keep_spare_block({block, block == end_ - bytes_per_record_block
                                 ? static_cast<std::size_t>(populated_ - block)
                                 : bytes_per_record_block});
  }
  free_ = end_ = populated_ = written_end_ = nullptr;
}

void record_blocks::take_block() {
  blocks_.reserve(blocks_.size() + 1);  // so that a block taken is never lost
  std::byte* block = nullptr;
  std::size_t written = 0;
  if (const std::optional<record_block> spare = take_spare_block()) {
    block = spare->start;
    written = spare->used;
  } else {
    // The system's own small pages. Asking for large pages made loads up to several times slower
    // on virtual machines whose host takes back the guest's free large blocks, which cannot be
    // told from inside.
    void* memory = ::mmap(nullptr, bytes_per_record_block, PROT_READ | PROT_WRITE,
                          MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) {
      throw std::bad_alloc();
    }
    block = static_cast<std::byte*>(memory);
  }
  blocks_.push_back(block);
  free_ = block;
  end_ = block + bytes_per_record_block;
  populated_ = written_end_ = block + written;
#if defined(__SANITIZE_ADDRESS__)
  ASAN_POISON_MEMORY_REGION(block, bytes_per_record_block);
#endif
}

std::byte* record_blocks::allocate(std::size_t size, std::size_t alignment) {
  const auto aligned = [&](std::byte* at) {
    return at + (alignment - reinterpret_cast<std::uintptr_t>(at) % alignment) % alignment;
  };
  std::byte* record = aligned(free_);
  if (free_ == nullptr || end_ - record < static_cast<std::ptrdiff_t>(size + overrun_gap)) {
    take_block();
    record = free_;
  }
  free_ = record + size + overrun_gap;
  if (free_ > populated_) {
    populate_ahead();
  }
#if defined(__SANITIZE_ADDRESS__)
  ASAN_UNPOISON_MEMORY_REGION(record, size);
#endif
  return record;
}

void record_blocks::populate_ahead() {
  std::byte* const from = populated_;
  populated_ = std::min(end_, from + (free_ - from + bytes_populated_at_once - 1) /
                                         bytes_populated_at_once * bytes_populated_at_once);
  // Where the system cannot, the pages are mapped in as they are first written.
  ::madvise(from, static_cast<std::size_t>(populated_ - from), MADV_POPULATE_WRITE);
}

std::size_t record_blocks::block_bytes() const {
  return blocks_.size() * bytes_per_record_block;
}
