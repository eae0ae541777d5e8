#include "record_line_queue.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>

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

record_line_queue::batch::batch(std::size_t most_lines, std::size_t most_text_bytes)
    : most_lines(most_lines),
      most_text_bytes(most_text_bytes),
      text(std::make_unique<char[]>(most_text_bytes + room_past_batch)) {
  lines.reserve(most_lines);
}

bool record_line_queue::batch::add(std::string_view line_text, const queued_line& line) {
  if (line_text.size() > staff_file_lines::max_line_length) [[unlikely]] {
    line_too_long(line_text.size());
  }
  queued_line& added = lines.emplace_back(line);
  added.text_offset = static_cast<std::uint32_t>(text_used);
  added.text_length = static_cast<std::uint32_t>(line_text.size());
  std::memcpy(text.get() + text_used, line_text.data(), line_text.size());
  text_used += line_text.size();
  text[text_used++] = '\n';
  return lines.size() >= most_lines || text_used >= most_text_bytes;
}

void record_line_queue::batch::clear() {
  text_used = 0;
  lines.clear();
  done = out_of_memory = false;
}

record_line_queue::record_line_queue(const date_order_conversion* dates,
                                     const load_threads& threads)
    : dates_(dates),
      wanted_workers_(threads.workers ? std::max(*threads.workers, 0) : default_workers()),
      batch_lines_(std::max<std::size_t>(threads.batch_lines, 1)),
      batch_bytes_(std::max<std::size_t>(threads.batch_bytes, 1)) {
  // Each thread, the caller's included, can be reading a batch while the caller fills two more.
  ring_.resize(2 * static_cast<std::size_t>(wanted_workers_) + 2);
}

record_line_queue::~record_line_queue() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  work_waiting_.notify_all();
  workers_.clear();  // joins them
}

int record_line_queue::default_workers() {
  return std::clamp(usable_processors() - 1, 0, most_workers);
}

void record_line_queue::submit_filling(bool last) {
  batch& submitted = filling();
  if (!workers_tried_ && !last && wanted_workers_ > 0) {
    workers_tried_ = true;
    start_workers();
  }
  if (workers_.empty()) {
    read(submitted, indices_);
    submitted.done = true;
  } else {
    {
      const std::lock_guard lock(mutex_);
      waiting_.push_back(&submitted);
    }
    work_waiting_.notify_one();
  }
  ++in_flight_;
}

void record_line_queue::start_workers() {
  try {
    for (int i = 0; i < wanted_workers_; ++i) {
      workers_.emplace_back([this] { work(); });
    }
  } catch (const std::system_error&) {
    // The threads that did start share the work; with none the caller reads every batch.
  }
}

void record_line_queue::work() {
  derived_index_finder indices;
  for (;;) {
    batch* next = nullptr;
    {
      std::unique_lock lock(mutex_);
      work_waiting_.wait(lock, [&] { return stopping_ || !waiting_.empty(); });
      if (stopping_) {
        return;
      }
      next = waiting_.front();
      waiting_.pop_front();
    }
    read(*next, indices);
    {
      const std::lock_guard lock(mutex_);
      next->done = true;
    }
    batch_done_.notify_all();
  }
}

record_line_queue::batch& record_line_queue::wait_for_oldest() {
  batch& oldest = *ring_[oldest_];
  std::unique_lock lock(mutex_);
  while (!oldest.done) {
    if (waiting_.empty()) {
      batch_done_.wait(lock);
      continue;
    }
    // Rather than wait, the caller reads a batch no thread has taken yet.
    batch* next = waiting_.front();
    waiting_.pop_front();
    lock.unlock();
    read(*next, indices_);
    lock.lock();
    next->done = true;
  }
  if (oldest.out_of_memory) {
    throw std::bad_alloc();
  }
  return oldest;
}

void record_line_queue::read(batch& lines, derived_index_finder& indices) const {
  try {
    for (queued_line& line : lines.lines) {
      const std::optional<int> replaced =
          read_record_line({lines.text.get() + line.text_offset, line.text_length}, *line.layout,
                           line.record, dates_, staff_file_lines::readable_after_line);
      if (!replaced) {
        line.replaced = -1;
        return;  // the load ends at this line: those after it are never handed over
      }
      line.replaced = *replaced;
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
