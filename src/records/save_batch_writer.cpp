#include "save_batch_writer.h"

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>

#include "last_error.h"
#include "usable_processors.h"

namespace {

// Measured at 30,000 staff: with two workers the caller hardly formats any more and only writes;
// a third gains next to nothing.
constexpr int most_workers = 2;

// The threads besides the caller's that suit the processors this process may use.
int default_save_workers() {
  return std::clamp(usable_processors() - 1, 0, most_workers);
}

struct formatted_batch {
  std::unique_ptr<char[]> bytes;
  std::size_t size = 0;
  const field_descriptor* refused = nullptr;  // the column of the record that stopped it
  std::int32_t refused_id = 0;
  bool done = false;  // formatted and not yet written; guarded by the mutex once threads run
};

void format(const save_batch& batch, formatted_batch& into) {
  char* out = std::copy(batch.lines.begin(), batch.lines.end(), into.bytes.get());
  into.refused = batch.run.format ? batch.run.format(batch.run, out, into.refused_id) : nullptr;
  into.size = static_cast<std::size_t>(out - into.bytes.get());
}

std::string refusal_message(const save_batch& batch, const formatted_batch& formatted) {
  return "save_data - record " + std::to_string(formatted.refused_id) + " of " +
         std::string(batch.run.section) + " cannot be written: its column " +
         std::string(formatted.refused->name) +
         " holds a double quote, carriage return or line feed";
}

// The writes of the file. A part is flushed at its end and checked for every write since the
// last part ended, so a failed write is reported with the message of the part it happened in.
class part_writes {
 public:
  explicit part_writes(std::FILE* out) : out_(out) {}

  void write(const char* bytes, std::size_t size) {
    errno = 0;
    if (!failed_ && std::fwrite(bytes, 1, size, out_) != size) {
      fail();
    }
    written_ += size;
    if (!failed_ && written_ - handed_to_disk_ >= writeback_step) {
      start_writeback();
    }
  }

  // The message ends with the system's reason for the first write that failed.
  bool end_part(std::string_view failure_message) {
    errno = 0;
    if (!failed_ && std::fflush(out_) != 0) {
      fail();
    }
    if (!failed_) {
      return true;
    }
    set_last_error(failure_reason_ != 0
                       ? std::string(failure_message) + ": " + system_reason(failure_reason_)
                       : failure_message);
    return false;
  }

 private:
  // Has the system start putting what was written so far on disk, while the save goes on, so
  // that the commit's sync waits for the last few megabytes rather than for the whole file. A
  // hint only: a stream that cannot take it (a pipe, a device) is written all the same.
  void start_writeback() {
    ::sync_file_range(::fileno(out_), static_cast<off_t>(handed_to_disk_),
                      static_cast<off_t>(written_ - handed_to_disk_), SYNC_FILE_RANGE_WRITE);
    handed_to_disk_ = written_;
  }

  // Keeps the system's reason for the first failed write; the part's later writes are skipped.
  void fail() {
    failed_ = true;
    failure_reason_ = errno;
  }

  static constexpr std::size_t writeback_step = 8 << 20;

  std::FILE* out_;
  std::size_t written_ = 0;         // bytes given to the stream
  std::size_t handed_to_disk_ = 0;  // of those, the ones whose disk writing was started
  bool failed_ = false;
  int failure_reason_ = 0;  // errno of the failed write, 0 when it gave none
};

// Formats the batches into a ring of buffers, on workers when there are any. Batch i goes to
// buffer i modulo the ring's size, which is free once batch i minus that size is written.
class batch_formatting {
 public:
  batch_formatting(const std::vector<save_batch>& batches, const save_threads& threads)
      : batches_(batches) {
    const int wanted = threads.workers ? std::max(*threads.workers, 0) : default_save_workers();
    std::size_t total_room = 0;
    std::size_t most_room = 0;
    for (const save_batch& batch : batches) {
      total_room += batch.room();
      most_room = std::max(most_room, batch.room());
    }
    const bool threaded = wanted > 0 && total_room > threads.batch_bytes;
    // Each thread, the caller's included, can be formatting a batch while the caller writes.
    ring_.resize(std::min(threaded ? 2 * static_cast<std::size_t>(wanted) + 2 : 1,
                          std::max<std::size_t>(batches.size(), 1)));
    for (formatted_batch& buffer : ring_) {
      buffer.bytes = std::make_unique_for_overwrite<char[]>(most_room);
    }
    if (threaded) {
      start_workers(wanted);
    }
  }

  ~batch_formatting() {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    work_waiting_.notify_all();
    workers_.clear();  // joins them
  }

  batch_formatting(const batch_formatting&) = delete;
  batch_formatting& operator=(const batch_formatting&) = delete;

  // Batch `index`, the one after the last released: formatted by a worker or, rather than
  // wait, by the caller, which meanwhile formats batches no worker has taken yet.
  const formatted_batch& formatted(std::size_t index) {
    formatted_batch& wanted = buffer_of(index);
    if (workers_.empty()) {
      format(batches_[index], wanted);
      return wanted;
    }
    std::unique_lock lock(mutex_);
    while (!wanted.done) {
      if (!untaken_batch_fits()) {
        batch_done_.wait(lock);
        continue;
      }
      const std::size_t taken = next_++;
      lock.unlock();
      format(batches_[taken], buffer_of(taken));
      lock.lock();
      buffer_of(taken).done = true;
    }
    return wanted;
  }

  // Batch `index` is written: its buffer takes the batch a ring's length later.
  void release(std::size_t index) {
    if (workers_.empty()) {
      return;
    }
    {
      const std::lock_guard lock(mutex_);
      buffer_of(index).done = false;
      written_ = index + 1;
    }
    work_waiting_.notify_one();
  }

 private:
  formatted_batch& buffer_of(std::size_t index) { return ring_[index % ring_.size()]; }

  // Whether a batch no thread has taken yet has its buffer free.
  bool untaken_batch_fits() const {
    return next_ < batches_.size() && next_ < written_ + ring_.size();
  }

  void start_workers(int count) {
    try {
      for (int i = 0; i < count; ++i) {
        workers_.emplace_back([this] { work(); });
      }
    } catch (const std::system_error&) {
      // The threads that did start share the work; with none the caller formats every batch.
    }
  }

  void work() {
    for (;;) {
      std::size_t taken = 0;
      {
        std::unique_lock lock(mutex_);
        work_waiting_.wait(lock, [&] { return stopping_ || untaken_batch_fits(); });
        if (stopping_) {
          return;
        }
        taken = next_++;
      }
      format(batches_[taken], buffer_of(taken));
      {
        const std::lock_guard lock(mutex_);
        buffer_of(taken).done = true;
      }
      batch_done_.notify_one();
    }
  }

  const std::vector<save_batch>& batches_;
  std::vector<formatted_batch> ring_;

  std::mutex mutex_;
  std::condition_variable work_waiting_;
  std::condition_variable batch_done_;
  std::size_t next_ = 0;     // the first batch no thread has taken
  std::size_t written_ = 0;  // batches written and released
  bool stopping_ = false;
  // Last, so that the threads are stopped before anything they use goes.
  std::vector<std::jthread> workers_;
};

}  // namespace

bool write_save_batches(std::FILE* out, const std::vector<save_batch>& batches,
                        const save_threads& threads) {
  batch_formatting formatting(batches, threads);
  part_writes writes(out);
  for (std::size_t i = 0; i < batches.size(); ++i) {
    const formatted_batch& formatted = formatting.formatted(i);
    if (formatted.refused) {
      set_last_error(refusal_message(batches[i], formatted));
      return false;
    }
    writes.write(formatted.bytes.get(), formatted.size);
    formatting.release(i);
    if (!batches[i].ends_part.empty() && !writes.end_part(batches[i].ends_part)) {
      return false;
    }
  }
  return true;
}
