#include "record_blocks.h"

#include <sys/mman.h>

#include <cstdint>
#include <new>
#include <utility>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

#include "large_pages.h"

namespace {

// A national export takes some seventy blocks; the pages a load never reaches are never
// touched, so a small file costs no more.
constexpr std::size_t bytes_per_block = std::size_t{8} << 20;

// The usual size of the system's large pages. Every page of a block is new to the process and
// costs a fault, in which the system hands it out zeroed; in pages of 4 KiB the faults of a large
// file's records can take several times as long as reading them, in large pages a fiftieth of it.
constexpr std::size_t large_page_bytes = std::size_t{2} << 20;

#if defined(__SANITIZE_ADDRESS__)
// Bytes left unused after each record, so that the address checker sees a record overrun as it
// would between records allocated one by one.
constexpr std::size_t overrun_gap = 16;
#else
constexpr std::size_t overrun_gap = 0;
#endif

// A block at a multiple of the large page size, which the system is asked to back with large
// pages while it has them free (large_pages.h); null when the system gives no more memory.
std::byte* map_block() {
  const std::size_t mapped = bytes_per_block + large_page_bytes;
  void* memory =
      ::mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) {
    return nullptr;
  }
  // The bytes before the first large page boundary and those after the block go back.
  const auto start = reinterpret_cast<std::uintptr_t>(memory);
  const std::uintptr_t block = (start + large_page_bytes - 1) / large_page_bytes * large_page_bytes;
  if (block != start) {
    ::munmap(memory, block - start);
  }
  if (const std::uintptr_t tail = start + mapped - (block + bytes_per_block); tail != 0) {
    ::munmap(reinterpret_cast<void*>(block + bytes_per_block), tail);
  }
  if (system_has_large_pages_for(bytes_per_block)) {
    ::madvise(reinterpret_cast<void*>(block), bytes_per_block, MADV_HUGEPAGE);
  }
  return reinterpret_cast<std::byte*>(block);
}

}  // namespace

record_blocks::record_blocks(record_blocks&& other) noexcept
    : blocks_(std::exchange(other.blocks_, {})),
      free_(std::exchange(other.free_, nullptr)),
      end_(std::exchange(other.end_, nullptr)) {}

// The blocks taken over go with `other`, not here: a store assigned over releases its members in
// order, the blocks first, and the records of its vectors must still lie in mapped memory when
// they are released after them.
record_blocks& record_blocks::operator=(record_blocks&& other) noexcept {
  std::swap(blocks_, other.blocks_);
  std::swap(free_, other.free_);
  std::swap(end_, other.end_);
  return *this;
}

record_blocks::~record_blocks() {
  release();
}

void record_blocks::release() {
  for (std::byte* block : std::exchange(blocks_, {})) {
#if defined(__SANITIZE_ADDRESS__)
    ASAN_UNPOISON_MEMORY_REGION(block, bytes_per_block);  // the addresses may serve other memory
#endif
    ::munmap(block, bytes_per_block);
  }
  free_ = end_ = nullptr;
}

void record_blocks::take_block() {
  blocks_.reserve(blocks_.size() + 1);  // so that a block taken is never lost
  std::byte* block = map_block();
  if (block == nullptr) {
    throw std::bad_alloc();
  }
  blocks_.push_back(block);
  free_ = block;
  end_ = block + bytes_per_block;
#if defined(__SANITIZE_ADDRESS__)
  ASAN_POISON_MEMORY_REGION(block, bytes_per_block);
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
#if defined(__SANITIZE_ADDRESS__)
  ASAN_UNPOISON_MEMORY_REGION(record, size);
#endif
  // The system hands out a block's pages zeroed, and no byte of a block is handed out twice.
  return record;
}

std::size_t record_blocks::block_bytes() const {
  return blocks_.size() * bytes_per_block;
}
