#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <future>
#include <string>
#include <vector>

#include "records/staff_file_lines.h"
#include "records_test_support.h"

// The reader takes its lines block by block; lines that straddle two blocks must come out whole.

namespace {

std::vector<std::string> lines_of(const std::filesystem::path& path) {
  staff_file_lines lines;
  EXPECT_EQ(lines.open(path.string()), staff_file_lines::open_outcome::opened);
  std::vector<std::string> result;
  std::string_view line;
  while (lines.next(line)) {
    result.emplace_back(line);
    EXPECT_EQ(lines.line_number(), static_cast<int>(result.size()));
  }
  EXPECT_FALSE(lines.failed());
  return result;
}

TEST(StaffFileLines, LinesAcrossBlocksComeOutWholeWithoutTheirLineEnds) {
  const scratch_folder folder;
  std::string text;
  std::vector<std::string> expected;
  // About 3 MB of lines of every length up to the longest allowed, so that block ends fall in
  // the middle of lines and between a carriage return and its line feed.
  for (std::size_t i = 0; text.size() < 3'000'000; ++i) {
    std::string line(i * 7919 % staff_file_lines::max_line_length, static_cast<char>('a' + i % 26));
    text += line + (i % 3 == 0 ? "\r\n" : "\n");
    expected.push_back(std::move(line));
  }
  text += "last line without a line feed";
  expected.emplace_back("last line without a line feed");
  write_text_file(folder / "blocks.staff", text);
  EXPECT_EQ(lines_of(folder / "blocks.staff"), expected);
}

// The lines of a text as the reader must give them.
std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t feed = std::min(text.find('\n', start), text.size());
    std::string line = text.substr(start, feed - start);
    if (!line.empty() && line.back() == '\r') {
      line.pop_back();
    }
    lines.push_back(std::move(line));
    start = feed + 1;
  }
  return lines;
}

TEST(StaffFileLines, ShortLinesComeOutWholeWhereverTheirLineFeedsFall) {
  const scratch_folder folder;
  // Empty lines and lines of up to 200 characters, several line feeds to each 64 bytes the
  // line feeds are looked for in, and as many lines across them and across the buffer's end.
  std::string text;
  for (std::size_t i = 0; text.size() < 300'000; ++i) {
    const std::string line(i * 37 % 201 * (i % 5 != 0), static_cast<char>('a' + i % 26));
    text += line + (i % 4 == 0 ? "\r\n" : "\n");
  }
  // Files that end at various places of their last 64 bytes, after what the buffer held before.
  for (const std::size_t size : {100'000, 150'001, 200'033, 250'017, 300'000}) {
    const std::string cut = text.substr(0, size);
    write_text_file(folder / "short.staff", cut);
    EXPECT_EQ(lines_of(folder / "short.staff"), split_lines(cut)) << size;
  }
}

TEST(StaffFileLines, ALineLongerThanABlockComesBackTooLongToBeAccepted) {
  const scratch_folder folder;
  write_text_file(folder / "long.staff", "first\n" + std::string(3'000'000, 'x') + "\nlast\n");
  const std::vector<std::string> lines = lines_of(folder / "long.staff");
  ASSERT_GE(lines.size(), 2U);
  EXPECT_EQ(lines[0], "first");
  EXPECT_GT(lines[1].size(), staff_file_lines::max_line_length);
}

using open_outcome = staff_file_lines::open_outcome;

// Opens `path` on another thread. An open stuck on a pipe without a writer is freed by opening
// the pipe's other end, so that such a fault fails the test rather than hangs the suite.
open_outcome open_with_watchdog(staff_file_lines& lines, const std::filesystem::path& path) {
  auto opening = std::async(std::launch::async, [&] { return lines.open(path.string()); });
  if (opening.wait_for(std::chrono::seconds(5)) == std::future_status::timeout) {
    ADD_FAILURE() << "opening " << path << " blocked";
    const int writer = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    opening.wait();
    if (writer >= 0) {
      ::close(writer);
    }
  }
  return opening.get();
}

TEST(StaffFileLines, OnlyARegularFileIsOpenedAndNothingWaits) {
  const scratch_folder folder;
  write_text_file(folder / "empty.staff", "");
  ASSERT_EQ(::mkfifo((folder / "pipe.staff").c_str(), 0600), 0);
  struct open_case {
    std::filesystem::path path;
    open_outcome outcome;
    int error;
  };
  const open_case cases[] = {
      {folder / "empty.staff", open_outcome::opened, 0},
      {folder / "missing.staff", open_outcome::failed, ENOENT},
      // A pipe without a writer: opening it to read would wait for one.
      {folder / "pipe.staff", open_outcome::not_a_regular_file, 0},
      {folder.path(), open_outcome::not_a_regular_file, 0},
  };
  for (const auto& [path, outcome, error] : cases) {
    SCOPED_TRACE(path);
    staff_file_lines lines;
    EXPECT_EQ(open_with_watchdog(lines, path), outcome);
    EXPECT_EQ(lines.error(), error);
    std::string_view line;
    EXPECT_FALSE(lines.next(line));
    EXPECT_FALSE(lines.failed());
  }
}

}  // namespace
