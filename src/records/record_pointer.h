#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

// Owns a record as std::unique_ptr does, in one word. A record made on its own, as make_unique
// makes it, is deleted with its pointer. A record of a load's blocks (record_blocks) goes with
// its blocks instead, so deleting it frees nothing; the address checker is told its bytes are
// gone, so that a pointer kept to it shows when it is used. Which of the two a record is lies in
// the lowest bit of its address, always clear since records begin with a 32-bit id: a large
// file's vectors hold millions of these pointers, and a second word each cost tens of megabytes.
template <class Record>
class record_pointer {
  static_assert(alignof(Record) >= 2);

 public:
  using element_type = Record;

  record_pointer() noexcept = default;
  record_pointer(std::nullptr_t) noexcept {}  // NOLINT: as unique_ptr, from nullptr
  // Records from make_unique join as they are.
  record_pointer(std::unique_ptr<Record> record) noexcept  // NOLINT
      : bits_(reinterpret_cast<std::uintptr_t>(record.release())) {}

  // A record of a load's blocks.
  static record_pointer in_block(Record* record) noexcept {
    record_pointer pointer;
    pointer.bits_ = reinterpret_cast<std::uintptr_t>(record) | in_block_bit;
    return pointer;
  }

  record_pointer(record_pointer&& other) noexcept : bits_(std::exchange(other.bits_, 0)) {}
  record_pointer& operator=(record_pointer&& other) noexcept {
    if (this != &other) {
      reset();
      bits_ = std::exchange(other.bits_, 0);
    }
    return *this;
  }
  record_pointer& operator=(std::nullptr_t) noexcept {
    reset();
    return *this;
  }
  ~record_pointer() { reset(); }

  Record* get() const noexcept { return reinterpret_cast<Record*>(bits_ & ~in_block_bit); }
  Record& operator*() const noexcept { return *get(); }
  Record* operator->() const noexcept { return get(); }
  explicit operator bool() const noexcept { return bits_ != 0; }

  void reset() noexcept {
    Record* record = get();
    const bool in_block = (bits_ & in_block_bit) != 0;
    bits_ = 0;
    if (!in_block) {
      delete record;
      return;
    }
#if defined(__SANITIZE_ADDRESS__)
    ASAN_POISON_MEMORY_REGION(record, sizeof(Record));
#endif
  }

  friend bool operator==(const record_pointer& pointer, std::nullptr_t) noexcept {
    return !pointer;
  }

 private:
  static constexpr std::uintptr_t in_block_bit = 1;

  std::uintptr_t bits_ = 0;
};
