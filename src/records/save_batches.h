#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "fetch_ahead.h"
#include "field_descriptor.h"
#include "record_ids.h"
#include "record_layout.h"
#include "record_line.h"
#include "record_store.h"

// A record that cannot be written: its id and the text of its column that holds a byte no field
// text holds.
struct record_refusal {
  std::int32_t id = 0;
  std::string_view text;
};

// Records of one vector, from `begin` to `end`, to be written as their lines.
struct record_run {
  // Writes the lines from `out` on, which has `room` bytes, moving `out` past them; the refused
  // record's column, with the record in `refusal`, when a record cannot be written.
  using format_function = const field_descriptor* (*)(const record_run& run, char*& out,
                                                      record_refusal& refusal);

  format_function format = nullptr;
  const void* records = nullptr;  // the record_vector the function was made for
  std::size_t begin = 0;
  std::size_t end = 0;
  const record_layout* layout = nullptr;
  std::string_view section;  // names the records in the message of a refusal
  std::size_t room = 0;      // the most bytes the lines take
};

// A piece of the saved file: lines written as they are (keywords, headers), then a run of
// records. Formatting a batch needs nothing from any other, so batches can be formatted on
// several threads at once and written in their order.
struct save_batch {
  std::string lines;
  record_run run;
  // The message of a failed write in the part of the file this batch ends; empty when the
  // batch ends none. Each part is flushed at its end and answers for every write it made.
  std::string_view ends_part;

  std::size_t room() const { return lines.size() + run.room; }
};

// Cuts the file, given part by part in its order, into batches of about `batch_bytes` of room.
class save_batch_list {
 public:
  explicit save_batch_list(std::size_t batch_bytes) : batch_bytes_(batch_bytes) {}

  // Short lines: the longest, a header, has a few thousand characters.
  void line(std::string_view text) {
    pending_lines_.append(text);
    pending_lines_ += '\n';
  }

  template <class Record>
  void records(const record_vector<Record>& records, const record_layout& layout,
               std::string_view section) {
    const std::size_t line_room = record_line_room(layout);
    const std::size_t per_batch = std::max<std::size_t>(batch_bytes_ / line_room, 1);
    for (std::size_t begin = 0; begin < records.size(); begin += per_batch) {
      const std::size_t end = std::min(begin + per_batch, records.size());
      save_batch& batch = batches_.emplace_back();
      batch.lines = std::move(pending_lines_);
      pending_lines_.clear();
      batch.run = {.format = format_run<Record>,
                   .records = &records,
                   .begin = begin,
                   .end = end,
                   .layout = &layout,
                   .section = section,
                   .room = (end - begin) * line_room};
    }
  }

  // Ends a part with the lines given since its last records.
  void end_part(std::string_view failure_message) {
    if (batches_.empty() || !pending_lines_.empty() || !batches_.back().ends_part.empty()) {
      batches_.emplace_back().lines = std::move(pending_lines_);
      pending_lines_.clear();
    }
    batches_.back().ends_part = failure_message;
  }

  const std::vector<save_batch>& batches() const { return batches_; }

 private:
  template <class Record>
  static const field_descriptor* format_run(const record_run& run, char*& out,
                                            record_refusal& refusal) {
    const auto& records = *static_cast<const record_vector<Record>*>(run.records);
    for (std::size_t i = run.begin; i < run.end; ++i) {
      fetch_ahead(records, i, sizeof(Record));
      const Record* record = records[i].get();
      if (!record) {
        continue;
      }
      if (const field_descriptor* refused =
              write_record_line(out, record_bytes(*record), sizeof(Record), *run.layout)) {
        const auto text =
            reinterpret_cast<const char*>(record_bytes(*record)) + refused->file_text_offset();
        refusal = {record_id(*record),
                   std::string_view(text, ::strnlen(text, refused->file_text_size()))};
        return refused;
      }
    }
    return nullptr;
  }

  std::size_t batch_bytes_;
  std::vector<save_batch> batches_;
  std::string pending_lines_;  // for the next batch
};
