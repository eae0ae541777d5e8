#include "save_batch_writer.h"

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <memory>
#include <string>

#include "field_text.h"
#include "last_error.h"
#include "ordered_batch_pool.h"
#include "usable_processors.h"

namespace {

// Measured at 30,000 staff: with two workers the caller hardly formats any more and only writes;
// a third gains next to nothing.
constexpr int most_workers = 2;

// The threads besides the caller's that suit the processors this process may use.
int default_save_workers() {
  return std::clamp(usable_processors() - 1, 0, most_workers);
}

// A batch's lines as formatted, in a buffer that serves batch after batch.
struct formatted_batch {
  const save_batch* source = nullptr;
  std::unique_ptr<char[]> bytes;
  std::size_t size = 0;
  const field_descriptor* refused = nullptr;  // the column of the record that stopped it
  record_refusal refusal;
};

struct batch_formatting {
  void operator()(formatted_batch& into) const noexcept {
    const save_batch& batch = *into.source;
    char* out = std::copy(batch.lines.begin(), batch.lines.end(), into.bytes.get());
    into.refused = batch.run.format ? batch.run.format(batch.run, out, into.refusal) : nullptr;
    into.size = static_cast<std::size_t>(out - into.bytes.get());
  }
};

// The words the user is told for the first byte of the text that no field text holds.
std::string_view unheld_byte_name(std::string_view text) {
  for (const char byte : text) {
    for (const byte_no_field_text_holds& unheld : bytes_no_field_text_holds) {
      if (unheld.byte == byte) {
        return unheld.name;
      }
    }
  }
  return {};
}

std::string refusal_message(const save_batch& batch, const formatted_batch& formatted) {
  return "save_data - record " + std::to_string(formatted.refusal.id) + " of " +
         std::string(batch.run.section) + " cannot be written: its column " +
         std::string(formatted.refused->name) + " holds " +
         std::string(unheld_byte_name(formatted.refusal.text));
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

}  // namespace

bool write_save_batches(std::FILE* out, const std::vector<save_batch>& batches,
                        const save_threads& threads) {
  std::size_t total_room = 0;
  std::size_t most_room = 0;
  for (const save_batch& batch : batches) {
    total_room += batch.room();
    most_room = std::max(most_room, batch.room());
  }
  const int wanted = threads.workers ? *threads.workers : default_save_workers();
  ordered_batch_pool<formatted_batch, batch_formatting> formatting(
      total_room > threads.batch_bytes ? wanted : 0, {});
  part_writes writes(out);
  std::size_t submitted = 0;
  for (std::size_t i = 0; i < batches.size(); ++i) {
    // Every batch of the ring is kept formatting while the caller writes.
    while (submitted < batches.size() && !formatting.full()) {
      formatted_batch& next = formatting.filling();
      if (!next.bytes) {
        next.bytes = std::make_unique_for_overwrite<char[]>(most_room);
      }
      next.source = &batches[submitted++];
      formatting.submit(submitted == batches.size());
    }
    const formatted_batch& formatted = formatting.oldest();
    if (formatted.refused) {
      set_last_error(refusal_message(batches[i], formatted));
      return false;
    }
    writes.write(formatted.bytes.get(), formatted.size);
    formatting.release_oldest();
    if (!batches[i].ends_part.empty() && !writes.end_part(batches[i].ends_part)) {
      return false;
    }
  }
  return true;
}
