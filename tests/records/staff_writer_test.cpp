/*
 * Tests for saving a data set to a .staff file through save_data and for the backup copy made
 * before each save. Each StaffWriter test redirects the program folder into a scratch folder, then
 * loads or builds a data set and saves it with a fake locale and a fixed clock. It then checks the
 * written text, the message from get_last_error, the backup warning and exactly which files are
 * left behind. Backups land in "backup staff files" under the program folder and are named from
 * the last loaded file plus the clock's moment. Several tests use file_test_seams_guard to repeat
 * their checks along each way a backup copy can get its name.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <thread>

#include "records/last_error.h"
#include "records/program_paths.h"
#include "records/staff_backup.h"
#include "records/staff_order.h"
#include "records/staff_reader.h"
#include "records/staff_writer.h"
#include "records_test_support.h"

namespace {

// The fixed clock returns this moment, so with the dd_mm_yyyy locale every backup name here ends
// in _31_12_2012_14_05_09.
const date_time save_moment{2012, 12, 31, 14, 5, 9};

// Splits at each '\n' and drops any trailing piece with no '\n' after it, so "a\nb" gives just
// {"a"} and an empty text gives no lines; saved files end each line in '\n', so nothing of theirs
// is lost.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

// Uses status, not symlink_status, so a link reports the mode of the file it points to.
std::filesystem::perms mode_of(const std::filesystem::path& path) {
  return std::filesystem::status(path).permissions();
}

class StaffWriter : public testing::Test {
 protected:
  // Remembers the real program folder before pointing it at folder/program, so backups stay inside
  // the scratch folder; TearDown puts the remembered one back for later tests.
  void SetUp() override {
    saved_program_folder = program_folder();
    set_program_folder(folder / "program");
  }
  void TearDown() override { set_program_folder(saved_program_folder); }

  // The bool is whether the file itself was saved; a backup problem does not make it false but is
  // written into backup_warning.
  bool save(const std::filesystem::path& path, data_set& target) {
    return save_data(path.string(), target, {locale, clock}, backup_warning);
  }

  // Loads the fixture from a copy named Team.staff.
  void load_fixture() {
    // Copying leaves the shared fixture untouched and makes data.file.file_name a path inside the
    // scratch folder, which the next save backs up.
    std::filesystem::copy_file(fixture_path("every_section.staff"), folder / "Team.staff");
    ASSERT_TRUE(load_file(folder / "Team.staff", data, locale));
  }

  scratch_folder folder;
  std::filesystem::path saved_program_folder;
  fake_locale locale{"dd_mm_yyyy", '/'};
  fixed_clock clock{save_moment};
  data_set data;
  std::string backup_warning;
};

TEST_F(StaffWriter, LoadSaveLoadKeepsEveryRecordAndSecondSaveIsIdentical) {
  load_fixture();
  data_set fixture;
  ASSERT_TRUE(load_file(folder / "Team.staff", fixture, locale));

  ASSERT_TRUE(save(folder / "first.staff", data));
  data_set reloaded;
  ASSERT_TRUE(load_file(folder / "first.staff", reloaded, locale));
  EXPECT_TRUE(same_records(data.records, reloaded.records));
  // Originals go back as they came; only the staff ones are put in id order.
  sort_staff_by_id(fixture.records.staff_orig_list);
  sort_staff_by_id(fixture.records.staff_list);
  // Saving sorts data's staff lists by id, while fixture still holds the file's own order; sorting
  // fixture's two staff lists is what makes the two comparable.
  EXPECT_TRUE(same_records(fixture.records, data.records));

  // Saving the already saved set and the reloaded set must both give the same bytes as the first
  // save, so a save-load-save round trip is stable.
  ASSERT_TRUE(save(folder / "second.staff", data));
  ASSERT_TRUE(save(folder / "third.staff", reloaded));
  const std::string first = read_text_file(folder / "first.staff");
  EXPECT_EQ(read_text_file(folder / "second.staff"), first);
  EXPECT_EQ(read_text_file(folder / "third.staff"), first);
  // file_name follows the latest successful save, so the next backup copies second.staff rather
  // than Team.staff.
  EXPECT_EQ(data.file.file_name, (folder / "second.staff").string());
}

TEST_F(StaffWriter, WritesTheLeadingLinesAndStaffInIdOrder) {
  load_fixture();
  ASSERT_TRUE(save(folder / "out.staff", data));
  const std::vector<std::string> lines = lines_of(read_text_file(folder / "out.staff"));
  ASSERT_GT(lines.size(), 12u);
  // The first three lines are a sample date in the file's order and separator, a sample decimal
  // showing the file's separator, and a number; then the staff header, the staff lines sorted 5,
  // 12, 30, and the ORIG_DATA keyword before the originals.
  EXPECT_EQ(lines[0], "31/12/1999");
  EXPECT_EQ(lines[1], "8,88");
  EXPECT_EQ(lines[2], "1234");
  EXPECT_TRUE(lines[3].starts_with("[StaffID][DateUpdated];[Researcher];"));
  EXPECT_TRUE(lines[4].starts_with("\"5\";"));
  EXPECT_TRUE(lines[5].starts_with("\"12\";"));
  EXPECT_TRUE(lines[6].starts_with("\"30\";"));
  EXPECT_EQ(lines[7], "ORIG_DATA");
  EXPECT_TRUE(lines[8].starts_with("\"5\";"));
  EXPECT_EQ(lines[11], "STAFF_FAVOURITE_STAFF");
}

// Both the data set's own date order and the fake locale are set from each case; a blank separator
// and an unknown order both fall back to 31/12/1999.
TEST_F(StaffWriter, SampleDateFollowsTheLocale) {
  struct sample_case {
    const char* order;
    char separator;
    const char* line;
  };
  const sample_case cases[] = {{"yyyy_mm_dd", '.', "1999.12.31"},
                               {"mm_dd_yyyy", '-', "12-31-1999"},
                               {"dd_mm_yyyy", ' ', "31/12/1999"},  // no usable separator
                               {"", '/', "31/12/1999"}};           // no known order
  for (const auto& [order, separator, line] : cases) {
    data_set empty;
    empty.locale.locale_date_order = order;
    const fake_locale other(order, separator);
    ASSERT_TRUE(save_data((folder / "out.staff").string(), empty, {other, clock}, backup_warning));
    EXPECT_EQ(lines_of(read_text_file(folder / "out.staff"))[0], line) << order << separator;
  }
}

// A data set with no records still writes every keyword, so a reader can find each section.
TEST_F(StaffWriter, EmptyKindsStillWriteTheirKeywordsAndHeader) {
  data_set empty;
  ASSERT_TRUE(save(folder / "out.staff", empty));
  const std::vector<std::string> lines = lines_of(read_text_file(folder / "out.staff"));
  EXPECT_EQ(lines[1], "8.88");  // no separator known: '.'
  EXPECT_EQ(lines[2], "0");
  EXPECT_EQ(lines[4], "ORIG_DATA");
  EXPECT_EQ(lines[5], "STAFF_FAVOURITE_STAFF");
  EXPECT_EQ(lines[6], item_header(0));
  EXPECT_EQ(lines[7], "STAFF_FAVOURITE_STAFF_ORIG_DATA");
  EXPECT_EQ(lines.back(), "STAFF_LONG_TERM_CAREER_ORIG_DATA");
  // Five leading lines (date, decimal, count, staff header, ORIG_DATA), then each of 17 kinds
  // writes its keyword, its header and its ORIG_DATA keyword: 5 + 17 × 3 = 56 lines.
  EXPECT_EQ(lines.size(), 5u + 17u * 3u);
}

// An old-style file starts with a team name line and has no date or decimal lines; its height
// "1,85" in column 169 must come back from the new file as "1.85" under dd_mm_yyyy with '.'.
TEST_F(StaffWriter, LegacyFileIsSavedInAFormThatReadsBack) {
  write_text_file(folder / "old.staff", "Northtown Rovers\n" + staff_header() + "\n" +
                                            staff_line({{1, "4"}, {169, "1,85"}}) + "\n");
  ASSERT_TRUE(load_file(folder / "old.staff", data, locale));
  ASSERT_TRUE(save(folder / "new.staff", data));
  data_set reloaded;
  ASSERT_TRUE(load_file(folder / "new.staff", reloaded, locale));
  EXPECT_EQ(reloaded.file.file_date_order, "dd_mm_yyyy");
  EXPECT_EQ(reloaded.file.file_decimal_separator, '.');
  EXPECT_EQ(reloaded.records.staff_list[0]->StaffPlayerHeightAmountText.view(), "1.85");
  EXPECT_TRUE(same_records(data.records, reloaded.records));
}

// The save rewrites the texts from the float amounts with two decimals and the file's separator:
// 180.5 becomes "180,50", then "180.50" once the separator is '.'.
TEST_F(StaffWriter, HeightAndWeightTextsAreRewrittenWithTheFilesSeparator) {
  qor_staff* staff = data.records.staff_list.emplace_back(std::make_unique<qor_staff>()).get();
  staff->StaffPlayerHeightAmount = 180.5f;
  // 1e10 cannot fit in two-decimal form, so it is written as "1e+10" and the earlier text "heavy"
  // is dropped.
  staff->StaffPlayerWeightAmount = 1e10f;  // too wide for two decimals
  staff->StaffPlayerWeightAmountText = "heavy";
  data.file.file_decimal_separator = ',';
  ASSERT_TRUE(save(folder / "out.staff", data));
  EXPECT_EQ(staff->StaffPlayerHeightAmountText.view(), "180,50");
  EXPECT_EQ(staff->StaffPlayerWeightAmountText.view(), "1e+10");
  data.file.file_decimal_separator = '.';
  ASSERT_TRUE(save(folder / "out.staff", data));
  EXPECT_EQ(staff->StaffPlayerHeightAmountText.view(), "180.50");
}

TEST_F(StaffWriter, EveryAmountIsWrittenAsAFiniteNumberThatReadsBackToItself) {
  struct amount_case {
    const char* text;  // as the first file holds it
    const char* written;
  };
  // Worked cases: 123456789 has no exact float and is written as the float's own 123456792;
  // "1,5e-3" is 0.0015 and rounds to "0.00"; 0.126 rounds to "0.13"; "-0" keeps its sign as
  // "-0.00".
  const amount_case cases[] = {
      {"1e39", "3.403e+38"},  // beyond the float range: the largest float
      {"-1e39", "-3.4e+38"},  // "-3.40e+38" would read back as the float of "-3.4e+38"
      {"2.0001e37", "2e+37"},    {"1.0001e10", "1e+10"},
      {"1.2346e9", "1.235e+09"}, {"123456789", "123456792"},
      {"1,5e-3", "0.00"},        {"0.126", "0.13"},
      {"-0", "-0.00"},
  };
  for (const auto& [text, written] : cases) {
    write_text_file(folder / "in.staff", staff_file(staff_line({{1, "4"}, {169, text}}) + "\n"));
    ASSERT_TRUE(load_file(folder / "in.staff", data, locale));
    // Loading must already clamp out-of-range texts such as 1e39 to a finite float.
    EXPECT_TRUE(std::isfinite(data.records.staff_list[0]->StaffPlayerHeightAmount)) << text;
    ASSERT_TRUE(save(folder / "first.staff", data));
    EXPECT_EQ(data.records.staff_list[0]->StaffPlayerHeightAmountText.view(), written) << text;
    // The first save's text is the one every later save writes.
    data_set reloaded;
    ASSERT_TRUE(load_file(folder / "first.staff", reloaded, locale));
    ASSERT_TRUE(save(folder / "second.staff", reloaded));
    EXPECT_EQ(reloaded.records.staff_list[0]->StaffPlayerHeightAmountText.view(), written) << text;
    // Byte equality of the two files shows the written text reads back to the same float and is
    // written the same way again.
    EXPECT_TRUE(read_text_file(folder / "second.staff") == read_text_file(folder / "first.staff"))
        << text;
  }
  // Amounts set in memory beyond any file's reach are written within it as well.
  data.records.staff_list[0]->StaffPlayerHeightAmount = std::numeric_limits<float>::infinity();
  data.records.staff_list[0]->StaffPlayerWeightAmount = std::numeric_limits<float>::quiet_NaN();
  ASSERT_TRUE(save(folder / "out.staff", data));
  EXPECT_EQ(data.records.staff_list[0]->StaffPlayerHeightAmountText.view(), "3.403e+38");
  EXPECT_EQ(data.records.staff_list[0]->StaffPlayerWeightAmountText.view(), "0.00");
}

// Column 14 of an achievements item must be written back, so its text survives a load-save-load
// round trip.
TEST_F(StaffWriter, AchievementsKeepTheirFourteenthColumn) {
  constexpr int achievements = 11;
  write_text_file(folder / "in.staff",
                  staff_file("STAFF_ACHIEVEMENTS\n" + item_header(achievements) + "\n" +
                             item_line(achievements, {{1, "8"}, {14, "Promoted"}}) + "\n"));
  ASSERT_TRUE(load_file(folder / "in.staff", data, locale));
  ASSERT_TRUE(save(folder / "out.staff", data));
  data_set reloaded;
  ASSERT_TRUE(load_file(folder / "out.staff", reloaded, locale));
  EXPECT_EQ(
      reloaded.records.staff_achievements_list[0]->StaffAchievementsPromotionOrRelegation.view(),
      "Promoted");
}

// A double quote in any text makes the save fail before the target is touched: out.staff keeps its
// old content, no other file appears and file_name still names the loaded file.
TEST_F(StaffWriter, RecordWithAQuoteIsRefusedAndTheOldFileStaysWhole) {
  load_fixture();
  write_text_file(folder / "out.staff", "old content\n");
  data.records.staff_job_orig_list[1]->Researcher = "R. \"Quote\"";
  EXPECT_FALSE(save(folder / "out.staff", data));
  // The message names the record by its id (120) and its list by its keyword, then the column and
  // the byte it cannot hold.
  EXPECT_EQ(get_last_error(),
            "save_data - record 120 of STAFF_JOB_ORIG_DATA cannot be written: its column "
            "Researcher holds a double quote");
  EXPECT_EQ(read_text_file(folder / "out.staff"), "old content\n");
  EXPECT_EQ(files_in(folder.path()),
            (std::vector<std::string>{"Team.staff", "out.staff", "program"}));
  EXPECT_EQ(data.file.file_name, (folder / "Team.staff").string());

  data.records.staff_job_orig_list[1]->Researcher = "R.";
  // The message names the first byte the text cannot hold, in the words the pages use.
  for (const char* nick_name : {"line\nbreak", "cr\r", "a\r\"b\""}) {
    data.records.staff_list[0]->StaffNickName = nick_name;
    EXPECT_FALSE(save(folder / "out.staff", data));
    EXPECT_EQ(get_last_error(),
              "save_data - record 5 of the staff lines cannot be written: its column "
              "StaffNickName holds a line break");
  }
}

// Loading replaces each carriage return inside a text with a blank and raises one warning for all
// of them, naming the record of the first.
TEST_F(StaffWriter, CarriageReturnsInFieldsBecomeBlanksSoTheFileCanBeSaved) {
  recording_observer observer;
  ASSERT_TRUE(
      load_data(fixture_path("carriage_return_in_field.staff").string(), data, {locale, observer}));
  // Two texts in the staff line, the same two in its original and one in a job item.
  EXPECT_EQ(observer.calls.back(),
            "warning 5 texts of the file held a line break (carriage return), which a .staff "
            "file cannot store; each was replaced by a blank so that the file can be saved. The "
            "first is in the record with id 41 (staff lines).");
  EXPECT_EQ(
      std::ranges::count_if(observer.calls,
                            [](const std::string& call) { return call.starts_with("warning"); }),
      1);
  EXPECT_EQ(data.records.staff_list[0]->StaffFirstName.view(), "Anna Maria");
  EXPECT_EQ(data.records.staff_list[0]->StaffCommonName.view(), "  Anni");
  EXPECT_EQ(data.records.staff_orig_list[0]->StaffFirstName.view(), "Anna Maria");
  EXPECT_EQ(data.records.staff_job_list[0]->Researcher.view(), "R. Fixture");

  ASSERT_TRUE(save(folder / "out.staff", data));
  // The saved file holds no '\r' at all, so the replaced texts are written as blanks.
  EXPECT_EQ(read_text_file(folder / "out.staff").find('\r'), std::string::npos);
  observer.calls.clear();
  data_set reloaded;
  ASSERT_TRUE(load_data((folder / "out.staff").string(), reloaded, {locale, observer}));
  EXPECT_TRUE(same_records(data.records, reloaded.records));
  // The reload's first observer call is not a warning, since no carriage return remains.
  EXPECT_FALSE(observer.calls.front().starts_with("warning"));  // nothing left to replace
}

// Each target fails with "save_data failed to open file <path>: <reason>", the reason being the
// system's message or, for a folder or a named pipe, "it is not a regular file".
TEST_F(StaffWriter, TargetThatCannotBeWrittenFailsSayingWhyWithoutLeavingFiles) {
  write_text_file(folder / "plain_file", "x");
  std::filesystem::create_directory(folder / "a_folder.staff");
  // A named pipe as target must be refused, not written into.
  ASSERT_EQ(::mkfifo((folder / "pipe.staff").c_str(), 0600), 0);
  std::filesystem::create_symlink("loop_b.staff", folder / "loop_a.staff");
  std::filesystem::create_symlink("loop_a.staff", folder / "loop_b.staff");
  struct target_case {
    std::filesystem::path path;
    const char* reason;
  };
  const target_case cases[] = {
      {folder / "missing" / "out.staff", "No such file or directory"},
      {folder / "plain_file" / "out.staff", "Not a directory"},
      {folder / "a_folder.staff", "it is not a regular file"},
      {folder / "pipe.staff", "it is not a regular file"},
      {folder / "loop_a.staff", "Too many levels of symbolic links"},
  };
  for (const auto& [path, reason] : cases) {
    EXPECT_FALSE(save(path, data)) << path;
    EXPECT_EQ(get_last_error(), "save_data failed to open file " + path.string() + ": " + reason);
  }
  // Nothing is created, removed or overwritten: the folder stays a folder, plain_file keeps "x"
  // and no helper file is left.
  EXPECT_TRUE(std::filesystem::is_directory(folder / "a_folder.staff"));
  EXPECT_EQ(read_text_file(folder / "plain_file"), "x");
  EXPECT_EQ(files_in(folder.path()),
            (std::vector<std::string>{"a_folder.staff", "loop_a.staff", "loop_b.staff",
                                      "pipe.staff", "plain_file"}));
}

// With every permission removed from closed, opening the file inside it fails with the system's
// Permission denied.
TEST_F(StaffWriter, FolderThatCannotBeEnteredFailsSayingWhy) {
  namespace fs = std::filesystem;
  fs::permissions(folder.path(), fs::perms::all);  // reachable for the check below
  const fs::path closed = folder / "closed";
  fs::create_directory(closed);
  write_text_file(closed / "Club.staff", "old content\n");
  fs::permissions(closed, fs::perms::none);
  data.file.file_name.clear();  // no backup to make
  const std::string path = (closed / "Club.staff").string();
  // The checks run inside the lambda handed to passes_without_privileges, and the test expects
  // that call to return true.
  EXPECT_TRUE(passes_without_privileges([&] {
    return !save(path, data) &&
           get_last_error() == "save_data failed to open file " + path + ": Permission denied";
  }));
  // Permissions are given back so the old content can be read and the scratch folder removed.
  fs::permissions(closed, fs::perms::owner_all);
  EXPECT_EQ(read_text_file(path), "old content\n");
}

TEST_F(StaffWriter, FileOnlyOthersMayWriteIsRefusedSayingWhy) {
  // Only the super-user can make a file that its owner and group may write but the saving user may
  // not.
  if (::geteuid() != 0) {
    GTEST_SKIP() << "only the super-user can give a file to another user";
  }
  namespace fs = std::filesystem;
  fs::permissions(folder.path(), fs::perms::all);  // reachable for the check below
  // Its owner and group may write it; the user saving is neither.
  const fs::path path = folder / "shared.staff";
  write_text_file(path, "old content\n");
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                            fs::perms::group_write | fs::perms::others_read);
  data.file.file_name.clear();  // no backup to make
  EXPECT_TRUE(passes_without_privileges([&] {
    // Unlike the owner's own read-only file, this message also carries the system's Permission
    // denied in brackets.
    return !save(path, data) && get_last_error() == "save_data failed to open file " +
                                                        path.string() +
                                                        ": the file is read-only (Permission "
                                                        "denied)";
  }));
  EXPECT_EQ(read_text_file(path), "old content\n");
}

// The save follows a chain of two links and replaces the file at its end, leaving both links as
// links and nothing else in real.
TEST_F(StaffWriter, SavingThroughALinkWritesTheFileItPointsTo) {
  load_fixture();
  std::filesystem::create_directory(folder / "real");
  write_text_file(folder / "real" / "Club.staff", "old content\n");
  std::filesystem::create_symlink("real/Club.staff", folder / "link.staff");
  std::filesystem::create_symlink(folder / "link.staff", folder / "link_to_link.staff");
  ASSERT_TRUE(save(folder / "link_to_link.staff", data));
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "link.staff"));
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "link_to_link.staff"));
  const std::string saved = read_text_file(folder / "real" / "Club.staff");
  EXPECT_NE(saved, "old content\n");
  EXPECT_EQ(files_in(folder / "real"), std::vector<std::string>{"Club.staff"});

  // The next save backs up the file the link points to.
  ASSERT_TRUE(save(folder / "link.staff", data));
  EXPECT_EQ(read_text_file(folder / "real" / "Club.staff"), saved);
  const std::filesystem::path backup =
      folder / "program" / "backup staff files" / "link_to_link_31_12_2012_14_05_09.staff";
  // symlink_status makes sure the backup is a regular file itself, not a link to the saved file.
  ASSERT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(backup)));
  EXPECT_EQ(read_text_file(backup), saved);
}

// Replacing a file keeps its permission bits, both 0600-style and group-writable; a file its owner
// may not write is refused and keeps its content and mode.
TEST_F(StaffWriter, ReplacedFileKeepsItsModeAndAReadOnlyFileIsRefused) {
  namespace fs = std::filesystem;
  load_fixture();
  write_text_file(folder / "private.staff", "old\n");
  fs::permissions(folder / "private.staff", fs::perms::owner_read | fs::perms::owner_write);
  ASSERT_TRUE(save(folder / "private.staff", data));
  EXPECT_EQ(mode_of(folder / "private.staff"), fs::perms::owner_read | fs::perms::owner_write);

  const fs::perms shared = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                           fs::perms::group_write | fs::perms::others_read;
  fs::permissions(folder / "private.staff", shared);
  ASSERT_TRUE(save(folder / "private.staff", data));
  EXPECT_EQ(mode_of(folder / "private.staff"), shared);

  write_text_file(folder / "locked.staff", "old\n");
  const fs::perms read_only = fs::perms::owner_read | fs::perms::group_read;
  fs::permissions(folder / "locked.staff", read_only);
  const std::string path = (folder / "locked.staff").string();
  EXPECT_FALSE(save(path, data));
  // The save refuses a read-only file by its mode and names that reason.
  EXPECT_EQ(get_last_error(), "save_data failed to open file " + path + ": the file is read-only");
  EXPECT_EQ(read_text_file(path), "old\n");
  EXPECT_EQ(mode_of(path), read_only);
}

// The folder can be read and entered but not written, so the file itself is writable yet the save
// still fails; the message names the folder because saving needs a new file beside the target.
TEST_F(StaffWriter, FolderThatAllowsNoNewFileFailsNamingTheFolder) {
  namespace fs = std::filesystem;
  load_fixture();
  const fs::path closed = folder / "closed";
  fs::create_directory(closed);
  write_text_file(closed / "Club.staff", "old content\n");
  fs::permissions(folder.path(), fs::perms::all);  // reachable for the check below
  // The file gets every permission so that only the folder can be what blocks the save.
  fs::permissions(closed / "Club.staff", fs::perms::all);
  const fs::perms read_and_enter = fs::perms::owner_read | fs::perms::owner_exec |
                                   fs::perms::group_read | fs::perms::group_exec |
                                   fs::perms::others_read | fs::perms::others_exec;
  fs::permissions(closed, read_and_enter);
  data.file.file_name.clear();  // no backup to make
  const std::string path = (closed / "Club.staff").string();
  EXPECT_TRUE(passes_without_privileges([&] {
    return !save(path, data) &&
           get_last_error() == "save_data failed to open file " + path + ": the folder " +
                                   closed.string() +
                                   " allows no new file, which saving needs beside the file "
                                   "(Permission denied)";
  }));
  EXPECT_EQ(read_text_file(path), "old content\n");
  // The failed save leaves no new file in the folder.
  EXPECT_EQ(files_in(closed), std::vector<std::string>{"Club.staff"});
  fs::permissions(closed, fs::perms::owner_all);  // so that the scratch folder can go
}

TEST_F(StaffWriter, LongestFileNameStillSaves) {
  load_fixture();
  // 249 'n' plus ".staff" is 255 bytes; the save must succeed with that name and leave no other
  // file beside it.
  const std::string name = std::string(255 - 6, 'n') + ".staff";
  ASSERT_TRUE(save(folder / name, data));
  EXPECT_EQ(files_in(folder.path()), (std::vector<std::string>{"Team.staff", name, "program"}));
}

// Two threads save different data to one target 40 times each; the file left must equal one whole
// output, never a mix, and no helper file may remain.
TEST_F(StaffWriter, ConcurrentSavesLeaveOneWholeFile) {
  load_fixture();
  data_set other;
  ASSERT_TRUE(load_file(folder / "Team.staff", other, locale));
  // Without staff lines other's output differs from data's, so the final file shows which save
  // won.
  other.records.staff_list.clear();
  ASSERT_TRUE(save(folder / "a.staff", data));
  ASSERT_TRUE(save(folder / "b.staff", other));
  const std::string full = read_text_file(folder / "a.staff");
  const std::string shorter = read_text_file(folder / "b.staff");
  const std::string target = (folder / "shared.staff").string();
  const auto save_often = [&](data_set* set) {
    std::string warning;
    for (int i = 0; i < 40; ++i) {
      set->file.file_name.clear();  // no backups, which would share one name
      // The return value is not checked; only the final file and the folder's contents are.
      save_data(target, *set, {locale, clock}, warning);
    }
  };
  std::thread first(save_often, &data);
  std::thread second(save_often, &other);
  first.join();
  second.join();
  const std::string result = read_text_file(target);
  EXPECT_TRUE(result == full || result == shorter);
  EXPECT_EQ(files_in(folder.path()), (std::vector<std::string>{"Team.staff", "a.staff", "b.staff",
                                                               "program", "shared.staff"}));
}

TEST_F(StaffWriter, FailedWriteReportsItsPart) {
  // Every write to /dev/full fails with "No space left on device", which shows how
  // write_staff_file reports a failed write.
  std::FILE* full = std::fopen("/dev/full", "w");
  if (!full) {
    GTEST_SKIP() << "no /dev/full";
  }
  load_fixture();
  EXPECT_FALSE(write_staff_file(full, data, locale));
  EXPECT_EQ(get_last_error(), "save_data - write failed: No space left on device");
  std::fclose(full);
}

// The ways a backup copy gets its name, as the file system of the backup folder allows.
struct naming_way {
  // Label shown through SCOPED_TRACE, so a failure names the way that was in force.
  const char* how;
  // Applied through file_test_seams_guard for one pass; left empty, it keeps the default way.
  file_test_seams seams;
};

// Three ways: defaults, unnamed files refused, and unnamed files and exclusive naming both
// refused.
std::vector<naming_way> naming_ways() {
  return {{"unnamed, then linked", {}},
          {"named, then renamed without replacing", {.unnamed_files_refused = true}},
          // As a FUSE file system without either shows itself.
          {"named, then renamed plainly where neither renaming without replacing nor links are "
           "known",
           {.unnamed_files_refused = true, .exclusive_naming_refused = true}}};
}

// Saving elsewhere still backs up the last loaded file, creating the backup folder when it is
// absent; each way must leave exactly one copy, with the same bytes as the file that was loaded.
TEST_F(StaffWriter, BackupCopiesTheLastLoadedFileIntoANewFolder) {
  load_fixture();
  const std::filesystem::path backup =
      folder / "program" / "backup staff files" / "Team_31_12_2012_14_05_09.staff";
  for (const auto& [how, seams] : naming_ways()) {
    SCOPED_TRACE(how);
    const file_test_seams_guard way(seams);
    ASSERT_TRUE(save(folder / "elsewhere.staff", data));
    EXPECT_EQ(backup_warning, "");
    ASSERT_TRUE(std::filesystem::exists(backup));
    EXPECT_TRUE(read_text_file(backup) == read_text_file(fixture_path("every_section.staff")));
    EXPECT_EQ(files_in(backup_folder()), std::vector<std::string>{backup.filename()});
    // The folder is removed so the next way must create it again, and file_name is reset because
    // the save moved it to elsewhere.staff.
    std::filesystem::remove_all(backup_folder());
    data.file.file_name = (folder / "Team.staff").string();
  }
}

// Saving over the loaded file copies its old content into the backup before replacing it.
TEST_F(StaffWriter, PlainSaveBacksUpTheFileItReplaces) {
  load_fixture();
  const std::string before = read_text_file(folder / "Team.staff");
  data.records.staff_list[0]->StaffFirstName = "Changed";
  ASSERT_TRUE(save(folder / "Team.staff", data));
  EXPECT_EQ(backup_warning, "");
  EXPECT_EQ(
      read_text_file(folder / "program" / "backup staff files" / "Team_31_12_2012_14_05_09.staff"),
      before);
  EXPECT_NE(read_text_file(folder / "Team.staff").find("\"Changed\""), std::string::npos);
}

// A file in place of the program folder leaves no room for a backup folder; the save still
// succeeds and the warning names the file that could not be copied.
TEST_F(StaffWriter, FailedBackupIsAWarningAndTheSaveGoesOn) {
  load_fixture();
  write_text_file(folder / "program", "a file where the program folder should be");
  ASSERT_TRUE(save(folder / "out.staff", data));
  EXPECT_NE(backup_warning.find("Team.staff"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(folder / "out.staff"));
}

// The descriptors of the copy are looked at while it holds both files.
TEST_F(StaffWriter, BackupCopyHoldsItsFilesCloseOnExec) {
  namespace fs = std::filesystem;
  const fs::path source = folder / "Club.staff";
  write_text_file(source, "content");
  // The open flags of the process's descriptor of a file in `folder`: the copy there has no
  // name of its own yet.
  const auto open_flags = [&](const fs::path& folder) -> std::optional<long> {
    for (const fs::directory_entry& entry : fs::directory_iterator("/proc/self/fd")) {
      std::error_code error;
      // A failed read_symlink gives an empty path whose parent never equals the folder, so that
      // entry is skipped.
      if (fs::read_symlink(entry.path(), error).parent_path() != folder)
        continue;
      std::ifstream info("/proc/self/fdinfo/" + entry.path().filename().string());
      for (std::string line; std::getline(info, line);) {
        if (line.starts_with("flags:"))
          return std::stol(line.substr(6), nullptr, 8);
      }
    }
    return std::nullopt;
  };
  std::optional<long> source_flags, target_flags;
  // The hook runs while the copy holds both files open, which is the only moment both descriptors
  // can be seen.
  const file_test_seams_guard hook({.backup_copying = [&] {
    source_flags = open_flags(folder.path());
    target_flags = open_flags(backup_folder());
  }});

  // An empty return means the backup was made without a warning.
  EXPECT_EQ(backup_staff_file(source, locale, clock), "");
  ASSERT_TRUE(source_flags && target_flags) << "the copy was not seen holding both files";
  // Both descriptors must carry O_CLOEXEC, so a child process started meanwhile does not inherit
  // them.
  EXPECT_TRUE(*source_flags & O_CLOEXEC);
  EXPECT_TRUE(*target_flags & O_CLOEXEC);
}

// Runs `save` on a thread of its own; should it wait on the pipe at `pipe`, the pipe is read
// until the save ends, and the save is reported as having waited.
bool saves_without_waiting_on(const std::filesystem::path& pipe,
                              const std::function<void()>& save) {
  // Polls for up to 30 seconds; if the save has not ended by then it is taken to be blocked on the
  // pipe.
  std::atomic<bool> saved = false;
  std::thread saving([&] {
    save();
    saved = true;
  });
  const auto given_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!saved && std::chrono::steady_clock::now() < given_up)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  const bool waited = !saved;
  if (waited) {
    // A non-blocking open for reading succeeds even with no writer, and gives a save blocked on
    // opening the pipe the reader it waits for.
    const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    std::array<char, 1 << 16> buffer;
    // Reads are drained until the save ends, so the thread can finish and be joined.
    while (!saved)
      (void)::read(reader, buffer.data(), buffer.size());
    ::close(reader);
  }
  saving.join();
  return !waited;
}

// The backup's name is predictable; whatever else has it stays as it is, and the save goes on.
TEST_F(StaffWriter, BackupNameTakenByOtherThanAFileIsAWarningAndNothingIsWrittenThrough) {
  namespace fs = std::filesystem;
  // Each case puts something other than a regular file at the predictable backup name; the save
  // must succeed, warn with what it found, and leave that thing as it was.
  load_fixture();
  const std::string copy_name = "Team_31_12_2012_14_05_09.staff";
  const fs::path target = backup_folder() / copy_name;
  const fs::path other_file = folder / "other.staff";
  struct taken_case {
    const char* what;
    // A case whose object the system will not create is noted in not_made and skipped instead of
    // failing.
    std::function<bool()> take;  // false when the system refuses to make it
    fs::file_type left;
  };
  const taken_case cases[] = {
      {"a named pipe", [&] { return ::mkfifo(target.c_str(), 0600) == 0; }, fs::file_type::fifo},
      {"a symbolic link",
       [&] {
         write_text_file(other_file, "other");
         fs::create_symlink(other_file, target);
         return true;
       },
       fs::file_type::symlink},
      {"a folder", [&] { return fs::create_directory(target); }, fs::file_type::directory},
      {"a device", [&] { return ::mknod(target.c_str(), S_IFCHR | 0600, ::makedev(1, 3)) == 0; },
       fs::file_type::character},
  };
  std::vector<std::string> not_made;
  for (const auto& [how, seams] : naming_ways()) {
    const file_test_seams_guard way(seams);
    for (const auto& [what, take, left] : cases) {
      // The pipe is also tried with a reader already open, since then a writer would not block and
      // any bytes sent could be read at the check below.
      for (const bool with_reader : {false, true}) {
        if (with_reader && left != fs::file_type::fifo)
          continue;
        SCOPED_TRACE(std::string(what) + (with_reader ? " with a reader" : "") + ", " + how);
        // Reset on each round because the previous save moved file_name to out.staff.
        data.file.file_name = (folder / "Team.staff").string();
        fs::create_directories(backup_folder());
        if (!take()) {
          not_made.push_back(what);
          continue;
        }
        const int reader =
            with_reader ? ::open(target.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC) : -1;
        bool saved = false;
        EXPECT_TRUE(
            saves_without_waiting_on(target, [&] { saved = save(folder / "out.staff", data); }));
        EXPECT_TRUE(saved);
        EXPECT_EQ(backup_warning, "No backup copy of " + (folder / "Team.staff").string() +
                                      " could be made in " + backup_folder().string() + ": " +
                                      copy_name + " there is " + what + ", not a regular file");
        EXPECT_TRUE(fs::is_regular_file(folder / "out.staff"));
        EXPECT_EQ(fs::symlink_status(target).type(), left);
        if (reader >= 0) {
          char byte;
          // On the non-blocking reader, 0 or -1 means nothing arrived; reading a byte means the
          // copy was sent into the pipe.
          EXPECT_LE(::read(reader, &byte, 1), 0) << "the copy was written into the pipe";
          ::close(reader);
        }
        // The link's target must keep its text, so the backup was not written through the link.
        if (left == fs::file_type::symlink) {
          EXPECT_EQ(read_text_file(other_file), "other");
        }
        // Clears the backup folder and out.staff so the next case starts from nothing.
        fs::remove_all(backup_folder());
        fs::remove(folder / "out.staff");
      }
    }
  }
  // The skip comes only after every case has run, so the others are still checked.
  if (!not_made.empty()) {
    // A container may allow no device nodes; the other cases were checked all the same.
    GTEST_SKIP() << "the system refuses to make " << not_made.front()
                 << " here, so that case went unchecked";
  }
}

// An earlier copy of the same name is replaced, not written over: another name it has keeps it.
TEST_F(StaffWriter, BackupReplacesAnEarlierCopyOfItsNameAndNotItsOtherNames) {
  namespace fs = std::filesystem;
  // kept.staff is a hard link to the earlier copy; after the backup the name holds the new content
  // while kept.staff keeps "earlier copy", so a new file took the name instead of the old one
  // being overwritten.
  load_fixture();
  const fs::path target = backup_folder() / "Team_31_12_2012_14_05_09.staff";
  for (const auto& [how, seams] : naming_ways()) {
    SCOPED_TRACE(how);
    const file_test_seams_guard way(seams);
    fs::create_directories(backup_folder());
    write_text_file(target, "earlier copy");
    fs::create_hard_link(target, folder / "kept.staff");
    data.file.file_name = (folder / "Team.staff").string();
    ASSERT_TRUE(save(folder / "out.staff", data));
    EXPECT_EQ(backup_warning, "");
    EXPECT_TRUE(read_text_file(target) == read_text_file(folder / "Team.staff"));
    EXPECT_EQ(read_text_file(folder / "kept.staff"), "earlier copy");
    // Only the backup itself may remain, with no helper file beside it.
    EXPECT_EQ(files_in(backup_folder()), std::vector<std::string>{target.filename()});
    fs::remove_all(backup_folder());
    fs::remove(folder / "kept.staff");
  }
}

// Only the last extension is removed: "club.v2.staff" keeps ".v2", and a name with no extension is
// used whole; ".staff" is always added.
TEST(BackupName, StripsOnlyAnExistingExtension) {
  const fake_locale locale("dd_mm_yyyy", '/');
  EXPECT_EQ(backup_file_name("/data/Team.staff", locale, save_moment),
            "Team_31_12_2012_14_05_09.staff");
  EXPECT_EQ(backup_file_name("/data/Team", locale, save_moment), "Team_31_12_2012_14_05_09.staff");
  // The date part takes the locale's order and separator (2012-12-31), while the time part keeps
  // underscores.
  EXPECT_EQ(backup_file_name("club.v2.staff", fake_locale("yyyy_mm_dd", '-'), save_moment),
            "club.v2_2012-12-31_14_05_09.staff");
}

// Sorting is by ascending id; equal ids go by display name ignoring case, equal names keep their
// order, and null entries go last.
TEST(SortStaffById, TiesGoByDisplayNameIgnoringCaseAndNullsLast) {
  record_vector<qor_staff> staff;
  const auto add = [&](std::int32_t id, const char* second, const char* common) {
    auto& record = staff.emplace_back(std::make_unique<qor_staff>());
    record->StaffID = id;
    record->StaffSecondName = second;
    record->StaffCommonName = common;
  };
  add(5, "beta", "");
  staff.push_back(nullptr);
  add(5, "zulu", "Alpha");
  add(3, "z", "");
  add(5, "Beta", "");
  // Input ids 5, null, 5, 3, 5 give 3 first, then the three 5s, then null; "Alpha" comes first
  // among the 5s, and beta stays before Beta because they tie.
  sort_staff_by_id(staff);
  EXPECT_EQ(staff[0]->StaffID, 3);
  EXPECT_EQ(display_name(*staff[1]), "Alpha");
  EXPECT_EQ(staff[2]->StaffSecondName.view(), "beta");  // equal names keep their order
  EXPECT_EQ(staff[3]->StaffSecondName.view(), "Beta");
  EXPECT_EQ(staff[4], nullptr);
}

}  // namespace
