#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "records/item_kinds.h"
#include "records/last_error.h"
#include "records/staff_reader.h"
#include "records_test_support.h"

// A large file's lines are read several batches at a time; a fault is still reported as the
// first one in the file, however far the reading had gone on when it was found. Each test runs
// with the reading on the caller alone, on one thread and on three, with batches small enough to
// keep several in flight, whatever processors the machine running the tests has.

namespace {

class LargeFileFaults : public testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    std::istringstream in(many_batch_file(3));
    for (std::string line; std::getline(in, line);) {
      lines.push_back(line);
    }
    ASSERT_GT(lines.size(), 10000u) << "several batches of lines";
  }

  // The index of the data line at about `share` of the file.
  std::size_t data_line_near(double share) const {
    std::size_t at = static_cast<std::size_t>(share * static_cast<double>(lines.size()));
    while (!lines.at(at).starts_with('"')) {
      ++at;
    }
    return at;
  }

  // The first keyword line after `after` whose next line is its section's header.
  std::size_t keyword_after(std::size_t after) const {
    for (std::size_t at = after + 1; at + 1 < lines.size(); ++at) {
      for (const item_kind_info& info : item_kind_infos()) {
        if (lines[at] == info.keyword) {
          return at;
        }
      }
    }
    ADD_FAILURE() << "no item section after line " << after + 1;
    return 0;
  }

  // The keyword line of the section the line stands in; none for the staff lines.
  std::optional<std::size_t> keyword_line_before(std::size_t at) const {
    for (std::size_t before = at; before-- > 0;) {
      if (lines[before].ends_with("ORIG_DATA") || lines[before].starts_with("STAFF_")) {
        return before;
      }
    }
    return std::nullopt;
  }

  // The item section the line stands in; null for a staff line.
  const item_kind_info* section_of(std::size_t at) const {
    if (const std::optional<std::size_t> keyword = keyword_line_before(at)) {
      for (const item_kind_info& info : item_kind_infos()) {
        if (lines[*keyword] == info.keyword || lines[*keyword] == info.orig_keyword) {
          return &info;
        }
      }
    }
    return nullptr;
  }

  // The invalid-format message of the section the line stands in, with the line's number and
  // the reason.
  std::string message_for(std::size_t at, const std::string& path,
                          const std::string& reason) const {
    const item_kind_info* section = section_of(at);
    return (section ? std::string(section->load_error)
                    : "load_data: Invalid format of file (staff)") +
           path + " (line " + std::to_string(at + 1) + "): " + reason;
  }

  // The name a load's warning gives the section the line stands in.
  std::string warning_name_of(std::size_t at) const {
    const item_kind_info* section = section_of(at);
    const std::optional<std::size_t> keyword = keyword_line_before(at);
    const bool original = keyword && lines[*keyword].ends_with("ORIG_DATA");
    return std::string(section ? (original ? section->orig_keyword : section->keyword)
                               : (original ? "ORIG_DATA" : "staff lines"));
  }

  std::string file_text() const {
    std::string text;
    for (const std::string& line : lines) {
      text += line + "\n";
    }
    return text;
  }

  // Loads the lines as a file, which must load; what the load said last.
  std::string last_call_of_load() const {
    const std::filesystem::path path = folder / "loaded.staff";
    write_text_file(path, file_text());
    recording_observer observer;
    data_set data;
    EXPECT_TRUE(load(path, data, observer)) << get_last_error();
    return observer.calls.empty() ? std::string() : observer.calls.back();
  }

  load_threads threads() const {
    return {.workers = GetParam(), .batch_lines = 64, .batch_bytes = 16 * 1024};
  }

  bool load(const std::filesystem::path& path, data_set& data, load_observer& observer) const {
    return load_data(path.string(), data, {fake_locale(), observer, threads()});
  }

  std::vector<std::string> lines;
  scratch_folder folder;
};

TEST_P(LargeFileFaults, TheFirstFaultOfTheFileIsTheOneReported) {
  const std::size_t early = data_line_near(0.2), late = data_line_near(0.9);
  const std::string short_line = "\"1\";\"2\"", long_line = "#" + std::string(9999, 'x');
  const std::string too_few = "the line has fewer fields than its section has columns",
                    too_long = "the line is longer than 9999 characters";
  struct fault_case {
    const char* name;
    std::vector<std::pair<std::size_t, std::string>> edits;
    std::size_t reported;
    std::string reason;
  };
  const std::size_t header_after_late = keyword_after(late) + 1;
  const fault_case cases[] = {
      {"a short line alone", {{late, short_line}}, late, too_few},
      {"a line too long alone", {{late, long_line}}, late, too_long},
      {"a short line before a line too long",
       {{late, short_line}, {late + 40, long_line}},
       late,
       too_few},
      {"a short line before a wrong header",
       {{late, short_line}, {header_after_late, "[nothing]"}},
       late,
       too_few},
      {"two short lines far apart", {{early, short_line}, {late, short_line}}, early, too_few},
      {"a line too long before a short line",
       {{early, long_line}, {late, short_line}},
       early,
       too_long},
  };
  const std::vector<std::string> whole = lines;
  for (const fault_case& c : cases) {
    lines = whole;
    for (const auto& [at, text] : c.edits) {
      lines.at(at) = text;
    }
    const std::filesystem::path path = folder / "faulty.staff";
    write_text_file(path, file_text());
    data_set data;
    silent_load_observer observer;
    EXPECT_FALSE(load(path, data, observer)) << c.name;
    EXPECT_EQ(get_last_error(), message_for(c.reported, path.string(), c.reason)) << c.name;
  }
}

TEST_P(LargeFileFaults, TheReplacedTextsWarningNamesTheFirstInTheFile) {
  std::vector<std::size_t> broken;
  for (const double share : {0.35, 0.6, 0.95}) {
    const std::size_t at = data_line_near(share);
    const item_kind_info* section = section_of(at);
    insert_carriage_return_in_first_text(lines[at],
                                         section ? item_layout(section->kind) : staff_layout());
    broken.push_back(at);
  }
  const std::string warning = last_call_of_load();
  const std::string& first = lines[broken.front()];
  const std::string id = first.substr(1, first.find('"', 1) - 1);
  const std::string expected_end =
      "The first is in the record with id " + id + " (" + warning_name_of(broken.front()) + ").";
  EXPECT_TRUE(warning.starts_with("warning 3 texts of the file held a line break")) << warning;
  EXPECT_TRUE(warning.ends_with(expected_end)) << warning << "\nexpected the end " << expected_end;
}

TEST_P(LargeFileFaults, TheIgnoredFieldsWarningNamesTheFirstLineInTheFile) {
  std::vector<std::size_t> extended;
  for (const double share : {0.4, 0.7, 0.97}) {
    const std::size_t at = data_line_near(share);
    lines[at] += ";\"a field past the last column\"";
    extended.push_back(at);
  }
  const std::string warning = last_call_of_load();
  const std::string expected_start =
      "warning 3 lines of the file have more fields than their sections have columns; the first "
      "is line " +
      std::to_string(extended.front() + 1) + " (" + warning_name_of(extended.front()) + ").";
  EXPECT_TRUE(warning.starts_with(expected_start))
      << warning << "\nexpected the start " << expected_start;
}

INSTANTIATE_TEST_SUITE_P(Workers, LargeFileFaults, testing::Values(0, 1, 3),
                         [](const testing::TestParamInfo<int>& info) {
                           return std::to_string(info.param) + "_workers";
                         });

}  // namespace
