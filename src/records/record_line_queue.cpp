#include "record_line_queue.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "record_line.h"
#include "staff_file_lines.h"
#include "usable_processors.h"

namespace {

// Room past a full batch's text for one more line of the longest with its line feed, and the
// bytes that may be read after it.
constexpr std::size_t room_past_batch =
    staff_file_lines::max_line_length + 1 + staff_file_lines::readable_after_line;
// More threads than this only wait on the memory the records go to: measured at 30,000 staff, a
// fourth worker or more gains nothing.
constexpr int most_workers = 3;

// A line longer than a batch's room past its size would be copied beyond its buffer. The reader
// refuses such lines before they are queued, so this is a fault of the caller's: the program
// stops rather than write over memory. The check stays in release builds, one comparison a line.
[[noreturn]] [[gnu::cold]] [[gnu::noinline]] void line_too_long(std::size_t length) {
  std::fprintf(stderr, "record_line_queue: a line of %zu bytes is longer than the longest %zu\n",
               length, staff_file_lines::max_line_length);
  std::abort();
}

}  // namespace

record_line_queue::record_line_queue(const date_order_conversion* dates,
                                     const load_threads& threads)
    : batch_lines_(std::max<std::size_t>(threads.batch_lines, 1)),
      batch_bytes_(std::max<std::size_t>(threads.batch_bytes, 1)),
      pool_(threads.workers ? *threads.workers : default_workers(),
            {.dates = dates, .indices = {}}) {}

int record_line_queue::default_workers() {
  return std::clamp(usable_processors() - 1, 0, most_workers);
}

bool record_line_queue::add(line_batch& lines, std::string_view line_text,
                            const queued_line& line) const {
  if (line_text.size() > staff_file_lines::max_line_length) [[unlikely]] {
    line_too_long(line_text.size());
  }
  if (!lines.text) {
    lines.text = std::make_unique<char[]>(batch_bytes_ + room_past_batch);
    lines.lines.reserve(batch_lines_);
  }
  queued_line& added = lines.lines.emplace_back(line);
  added.text_offset = static_cast<std::uint32_t>(lines.text_used);
  added.text_length = static_cast<std::uint32_t>(line_text.size());
  std::memcpy(lines.text.get() + lines.text_used, line_text.data(), line_text.size());
  lines.text_used += line_text.size();
  lines.text[lines.text_used++] = '\n';
  return lines.lines.size() >= batch_lines_ || lines.text_used >= batch_bytes_;
}

void line_batch_reading::operator()(line_batch& lines) noexcept {
  try {
    for (queued_line& line : lines.lines) {
      // Here rather than where the record was made: the first write to a page can cost many times
      // the write itself, and here the load's threads share it.
      if (!line.zeroed) {
        std::memset(line.record, 0, line.layout->record_bytes);
      }
      line.outcome =
          read_record_line({lines.text.get() + line.text_offset, line.text_length}, *line.layout,
                           line.record, dates, staff_file_lines::readable_after_line);
      if (!line.outcome.read()) {
        return;  // the load ends at this line: those after it are never handed over
      }
      std::memcpy(&line.id, line.record, sizeof line.id);  // every record begins with its id
      if (!line.layout->derived_indices.empty()) {
        indices.derive(line.record, *line.layout);
      }
    }
  } catch (const std::bad_alloc&) {
    // Only the finder's first index of a list takes memory; the caller reports it.
    lines.out_of_memory = true;
  }
}
