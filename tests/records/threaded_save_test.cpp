#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "records/item_kinds.h"
#include "records/item_vectors.h"
#include "records/last_error.h"
#include "records/record_ids.h"
#include "records/staff_writer.h"
#include "records_test_support.h"

// A save formats its record lines in batches on worker threads while the caller writes the
// batches before; what it writes, and what it reports when it fails, must be what formatting and
// writing them one after the other gives. Each test runs with the formatting on the caller
// alone, on one worker and on three, with batches small enough to keep several in flight,
// whatever processors the machine running the tests has.

namespace {

// A record made unwritable, as the message of its refusal names it.
struct broken_record {
  std::int32_t id = 0;
  std::string section;
  std::string column;
};

// Puts a double quote in the record's first text column, which the writer refuses.
template <class Record>
broken_record break_record(Record& record, const record_layout& layout, std::string_view section) {
  for (std::size_t column = 0; column < layout.steps.size(); ++column) {
    const column_step& step = layout.steps[column];
    if (step.text_capacity >= 4) {
      std::memcpy(record_bytes(record) + step.text_offset, "a\"b", 4);
      return {record_id(record), std::string(section), std::string(layout.columns[column]->name)};
    }
  }
  ADD_FAILURE() << "no text column in " << section;
  return {};
}

std::string refusal_message(const broken_record& record) {
  return "save_data - record " + std::to_string(record.id) + " of " + record.section +
         " cannot be written: its column " + record.column + " holds a double quote";
}

// Makes every write of this process past `bytes` of a file fail with EFBIG rather than stop
// the process, for as long as the object lives.
class file_size_limit {
 public:
  explicit file_size_limit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    saved_handler_ = std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{bytes, saved_.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~file_size_limit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, saved_handler_);
  }
  file_size_limit(const file_size_limit&) = delete;
  file_size_limit& operator=(const file_size_limit&) = delete;

 private:
  rlimit saved_{};
  void (*saved_handler_)(int) = SIG_DFL;
};

class ThreadedSave : public testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    write_text_file(folder / "in.staff", many_batch_file(5));
    ASSERT_TRUE(load_file(folder / "in.staff", data, locale));
    ASSERT_TRUE(save(folder / "alone.staff", data, {.workers = 0}));
    alone = read_text_file(folder / "alone.staff");
    std::filesystem::remove(folder / "alone.staff");
  }

  bool save(const std::filesystem::path& path, data_set& saved, const save_threads& threads) {
    // A save names the data set after the file it wrote, whose copy the next save would back up
    // below the program's folder, outside the test's own.
    saved.file.file_name.clear();
    bool written = false;
    const std::string name =
        "a save on " + std::to_string(threads.workers.value_or(-1)) + " workers";
    finish_within(hang_limit, name, [&] {
      std::string backup_warning;
      written = save_data(path.string(), saved, {locale, clock, threads}, backup_warning);
    });
    return written;
  }

  save_threads small_batches(std::size_t batch_bytes = 16 * 1024) const {
    return {.workers = GetParam(), .batch_bytes = batch_bytes};
  }

  // The message of a failed write in the part of the file `offset` of the lone save lies in.
  std::string write_failure_at(std::size_t offset) const {
    std::string message = "save_data - write failed";
    for (const item_kind_info& info : item_kind_infos()) {
      const std::size_t start = alone.find("\n" + std::string(info.keyword) + "\n");
      if (start != std::string::npos && start + 1 <= offset) {
        message = std::string(info.save_error);
      }
    }
    return message + ": " + std::strerror(EFBIG);
  }

  scratch_folder folder;
  fake_locale locale;
  fixed_clock clock{{2012, 12, 31, 14, 5, 9}};
  data_set data;
  std::string alone;  // the file saved with the formatting on the caller alone
};

TEST_P(ThreadedSave, WritesTheSameBytesAsFormattingOnTheCallerAlone) {
  // One record a batch, small batches, and the default ones of which the file fills several.
  for (const std::size_t batch_bytes :
       {std::size_t{1}, std::size_t{16 * 1024}, save_threads{}.batch_bytes}) {
    ASSERT_TRUE(save(folder / "out.staff", data, small_batches(batch_bytes))) << get_last_error();
    EXPECT_TRUE(read_text_file(folder / "out.staff") == alone) << batch_bytes << " bytes a batch";
  }
  data_set reloaded;
  ASSERT_TRUE(load_file(folder / "out.staff", reloaded, locale));
  EXPECT_TRUE(same_records(data.records, reloaded.records));
}

TEST_P(ThreadedSave, FailureReportsTheFirstFaultStopsEveryWorkerAndLeavesTheOldFile) {
  data_set* broken_data = nullptr;  // the data set of the case
  // The middle record of the staff lines, or of the current or original items of a kind.
  const auto break_staff = [&] {
    auto& staff = broken_data->records.staff_list;
    return break_record(*staff[staff.size() / 2], staff_layout(), "the staff lines");
  };
  const auto break_item = [&](std::size_t kind_index, bool original) {
    broken_record broken;
    std::size_t at = 0;
    for_each_item_kind(broken_data->records, [&](auto kind, auto& current, auto& originals) {
      if (at++ != kind_index) {
        return;
      }
      auto& items = original ? originals : current;
      const item_kind_info& info = info_of(kind);
      broken = break_record(*items[items.size() / 2], item_layout(kind),
                            original ? info.orig_keyword : info.keyword);
    });
    return broken;
  };
  const std::size_t last_kind = item_kind_infos().size() - 1;
  const std::size_t early_byte = alone.size() * 3 / 10, late_byte = alone.size() * 7 / 10;

  struct failure_case {
    const char* name;
    std::function<std::string()> set_up;  // breaks the data and gives the expected message
    std::optional<std::size_t> writable_bytes;
  };
  const failure_case cases[] = {
      {"a record refused late", [&] { return refusal_message(break_item(last_kind, true)); },
       std::nullopt},
      {"a record refused early before one refused late",
       [&] {
         const broken_record early = break_staff();
         break_item(last_kind, true);
         return refusal_message(early);
       },
       std::nullopt},
      {"an item refused before one refused later",
       [&] {
         const broken_record early = break_item(0, false);
         break_item(last_kind, false);
         return refusal_message(early);
       },
       std::nullopt},
      {"a write failing early", [&] { return write_failure_at(early_byte); }, early_byte},
      {"a write failing late", [&] { return write_failure_at(late_byte); }, late_byte},
      {"a write failing before a record refused late",
       [&] {
         break_item(last_kind, true);
         return write_failure_at(early_byte);
       },
       early_byte},
  };
  for (const failure_case& c : cases) {
    data_set case_data;
    ASSERT_TRUE(load_file(folder / "in.staff", case_data, locale));
    broken_data = &case_data;
    const std::string expected = c.set_up();
    write_text_file(folder / "out.staff", "old content\n");
    const std::size_t threads_before = thread_count();
    bool saved = true;
    {
      std::optional<file_size_limit> limit;
      if (c.writable_bytes) {
        limit.emplace(*c.writable_bytes);
      }
      saved = save(folder / "out.staff", case_data, small_batches());
    }
    EXPECT_FALSE(saved) << c.name;
    EXPECT_EQ(get_last_error(), expected) << c.name;
    EXPECT_TRUE(threads_back_to(threads_before)) << c.name << ": a worker still runs";
    EXPECT_EQ(read_text_file(folder / "out.staff"), "old content\n") << c.name;
    EXPECT_EQ(files_in(folder.path()), (std::vector<std::string>{"in.staff", "out.staff"}))
        << c.name;
  }
}

INSTANTIATE_TEST_SUITE_P(Workers, ThreadedSave, testing::Values(0, 1, 3),
                         [](const testing::TestParamInfo<int>& info) {
                           return std::to_string(info.param) + "_workers";
                         });

}  // namespace
