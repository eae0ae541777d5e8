#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string_view>
#include <vector>

#include "dates.h"
#include "derived_indices.h"
#include "load_threads.h"
#include "ordered_batch_pool.h"
#include "record_layout.h"
#include "record_line.h"

// A data line waiting to be read into its record, and what the reading gave.
struct queued_line {
  std::byte* record = nullptr;  // bytes for the reading to fill
  const record_layout* layout = nullptr;
  std::int64_t line_number = 0;  // in the file, for the message if the line is refused
  int place = 0;                 // the queuer's own note of where the line belongs
  bool zeroed = false;           // whether the record's bytes are zeros; if not, the reading zeroes
  // Set by the reading:
  std::int32_t id = 0;  // the record's id, its first field
  record_line_outcome outcome;
  // Where the line's copy lies in its batch.
  std::uint32_t text_offset = 0;
  std::uint32_t text_length = 0;
};

// The lines of a batch, copied one after the other, and what their reading gave. A batch grows
// its buffers when first filled and keeps them for the batches that take its place later.
struct line_batch {
  std::unique_ptr<char[]> text;  // the lines' copies, each followed by a line feed
  std::size_t text_used = 0;
  std::vector<queued_line> lines;
  bool out_of_memory = false;
};

// Reads a batch's lines into their records, with read_record_line, zeroing first those that are
// not. Each thread has a copy of its own, whose index finder keeps the lists it indexed.
struct line_batch_reading {
  const date_order_conversion* dates = nullptr;
  derived_index_finder indices;

  void operator()(line_batch& lines) noexcept;
};

// Reads the data lines of a load into their records, several batches at once on worker threads,
// and hands each line's outcome back in the order the lines were queued, so that what a load
// makes of the outcomes (ids, messages, warnings) is what reading them one by one would make. A
// file that fills no batch is read on the calling thread, without starting any thread; so is
// every batch of a load whose threads could not be started.
class record_line_queue {
 public:
  record_line_queue(const date_order_conversion* dates, const load_threads& threads);

  // The threads besides the caller's that suit the processors this process may use.
  static int default_workers();

  // Queues a copy of `text` to be read into `line.record`. Outcomes reach `take` (a call
  // `bool take(const queued_line&)`) in queue order, some of them during this call; false when
  // `take` refused one, after which nothing more is read or handed back. `text` is at most
  // staff_file_lines::max_line_length long (the reader refuses longer lines before queuing
  // them): a batch has room for one such line past its size, and a longer one stops the program.
  template <class Take>
  bool push(std::string_view text, const queued_line& line, Take&& take) {
    if (refused_) {
      return false;
    }
    if (!add(pool_.filling(), text, line)) {
      return true;
    }
    pool_.submit(false);
    return !pool_.full() || hand_over_oldest(take);
  }

  // Reads what is still queued and hands every outcome to `take`; false when it refused one.
  template <class Take>
  bool finish(Take&& take) {
    if (refused_) {
      return false;
    }
    if (!pool_.filling().lines.empty()) {
      pool_.submit(true);
    }
    while (pool_.in_flight() > 0) {
      if (!hand_over_oldest(take)) {
        return false;
      }
    }
    return true;
  }

 private:
  // Copies the line into the batch; true when the batch is full.
  bool add(line_batch& lines, std::string_view line_text, const queued_line& line) const;

  // Hands the outcomes of the oldest batch to `take`; throws std::bad_alloc when its reading ran
  // out of memory.
  template <class Take>
  bool hand_over_oldest(Take& take) {
    line_batch& done = pool_.oldest();
    if (done.out_of_memory) {
      throw std::bad_alloc();
    }
    for (const queued_line& line : done.lines) {
      if (!take(line)) {
        refused_ = true;
        return false;
      }
    }
    done.text_used = 0;
    done.lines.clear();
    pool_.release_oldest();
    return true;
  }

  std::size_t batch_lines_;
  std::size_t batch_bytes_;
  bool refused_ = false;  // whether `take` refused an outcome
  // Last, so that its threads stop before anything they use goes.
  ordered_batch_pool<line_batch, line_batch_reading> pool_;
};
