#include "spare_blocks.h"

#include <sys/mman.h>
#include <unistd.h>

#include <mutex>
#include <new>
#include <utility>
#include <vector>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace {

std::size_t page_bytes() {
  static const auto bytes = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
  return bytes;
}

void give_back_to_system(const record_block& block) {
#if defined(__SANITIZE_ADDRESS__)
  ASAN_UNPOISON_MEMORY_REGION(block.start, bytes_per_record_block);  // may serve other memory
#endif
  ::munmap(block.start, bytes_per_record_block);
}

// Nothing is allocated while the mutex is held, so that the new-handler, which takes it, can run
// in any allocation, on any thread.
class spare_pool {
 public:
  std::optional<record_block> take() {
    const std::lock_guard lock(mutex_);
    if (blocks_.empty()) {
      return std::nullopt;
    }
    const record_block block = blocks_.back();
    blocks_.pop_back();
    return block;
  }

  void keep(const record_block& block) {
    const std::lock_guard lock(mutex_);
    if (blocks_.size() >= bound_) {
      give_back_to_system(block);
      return;
    }
    // Whatever the pages hold may go: the next store zeroes what it finds. The address checker
    // still holds every record of the store that went for deleted.
    ::madvise(block.start, (block.used + page_bytes() - 1) / page_bytes() * page_bytes(),
              MADV_FREE);
    blocks_.push_back(block);
  }

  void set_bound(std::size_t blocks) {
    std::vector<record_block> room;
    room.reserve(blocks);
    const std::lock_guard lock(mutex_);
    bound_ = blocks;
    while (blocks_.size() > bound_) {
      give_back_to_system(blocks_.back());
      blocks_.pop_back();
    }
    if (blocks_.capacity() < bound_) {
      room.assign(blocks_.begin(), blocks_.end());
      blocks_.swap(room);  // the old storage is freed with `room`, after the lock
    }
  }

  bool give_back_all() {
    const std::lock_guard lock(mutex_);
    bound_ = 0;
    for (const record_block& block : blocks_) {
      give_back_to_system(block);
    }
    return !std::exchange(blocks_, {}).empty();
  }

  std::size_t bytes() {
    const std::lock_guard lock(mutex_);
    return blocks_.size() * bytes_per_record_block;
  }

 private:
  std::mutex mutex_;
  std::vector<record_block> blocks_;  // its capacity holds the bound
  std::size_t bound_ = 0;             // in blocks
};

// Never destroyed: a store may go after the static objects, and its blocks with it.
spare_pool& pool() {
  static auto* const spares = new spare_pool;
  return *spares;
}

std::new_handler handler_before = nullptr;

// Gives the kept blocks back, so that operator new asks the system again; with none kept, does
// what was done before.
void give_back_for_memory() {
  if (pool().give_back_all()) {
    return;
  }
  if (handler_before != nullptr) {
    handler_before();
    return;
  }
  throw std::bad_alloc();
}

}  // namespace

std::optional<record_block> take_spare_block() {
  return pool().take();
}

void keep_spare_block(record_block block) {
  pool().keep(block);
}

void keep_spare_blocks_up_to(std::size_t bytes) {
  spare_pool& spares = pool();  // made before the handler that uses it
  static std::once_flag handler_set;
  std::call_once(handler_set, [] { handler_before = std::set_new_handler(give_back_for_memory); });
  spares.set_bound((bytes + bytes_per_record_block - 1) / bytes_per_record_block);
}

bool give_back_spare_blocks() {
  return pool().give_back_all();
}

std::size_t spare_block_bytes() {
  return pool().bytes();
}
