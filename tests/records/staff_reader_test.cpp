/*
 * Tests load_data, which reads a staff file into a data_set. It covers the leading lines (an
 * optional IMPORTED marker, a sample date or a title, the decimal separator and the club id), the
 * staff header, the staff lines, and the keyword sections with their original copies. The
 * StaffReader fixture writes text into a scratch folder and loads it with a fake locale and a
 * recording_observer, whose calls stand for the loading view and its warnings. FailedLoad first
 * loads the every_section fixture. Each refused load must then set get_last_error to a message
 * naming the path, and for a refused line its number and reason. The records and settings must
 * stay equal to a fresh load of that fixture.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <iterator>
#include <new>
#include <string>
#include <vector>

#include "records/dates.h"
#include "records/last_error.h"
#include "records/lookup_lists.h"
#include "records/staff_reader.h"
#include "records_test_support.h"

namespace {

// Section kinds as item_header and item_line number them. In the table of
// EveryHeaderFailureNamesItsSection, which counts kinds from 0 in its own order, STAFF_HISTORIES
// is entry 4 and STAFF_JOB is entry 9.
constexpr int job_kind = 9, history_kind = 4;

// Replaces the lookup lists for one test.
struct lookup_lists_guard {
  // Copied when the guard is built, so the test may assign any list through lookups(). The
  // destructor writes the copy back, also when an ASSERT leaves the test early, so later tests see
  // the lists unchanged.
  lookup_lists saved = lookups();
  ~lookup_lists_guard() { lookups() = saved; }
};

class StaffReader : public testing::Test {
 protected:
  // Returns the written path, which tests also need to build expected error messages and to check
  // the file_name a load records.
  std::filesystem::path write(const std::string& text, const std::string& name = "in.staff") {
    write_text_file(folder / name, text);
    return folder / name;
  }

  // Loads `text` into `data`, recording the observer's calls.
  bool load(const std::string& text, const system_locale& locale = fake_locale()) {
    // Cleared before each load so that calls, front() and back() describe only this load, not an
    // earlier one in the same test.
    observer.calls.clear();
    return load_data(write(text).string(), data, {locale, observer});
  }

  scratch_folder folder;
  data_set data;
  recording_observer observer;
};

// The IMPORTED line ahead of the usual file must raise a warning as the first observer call. Club
// id 1234 matches the entry whose last field is 1234, so the title and the range values 5, 9, 10
// and 20 come from it; the entry ending in 99 is passed over. A first part of 31 can only be a
// day, so the order is dd_mm_yyyy.
TEST_F(StaffReader, ReadsTheLeadingLines) {
  lookup_lists_guard guard;
  lookups().club_list = {"Other;1;2;3;4;99", "Northtown Rovers;5;9;10;20;1234"};
  ASSERT_TRUE(load("IMPORTED\n" + staff_file("", "31/12/1999", "8,88", "1234")));
  EXPECT_EQ(observer.calls.front(), "warning This file has already been imported into a db");
  const file_settings& file = data.file;
  EXPECT_EQ(file.first_line.view(), "31/12/1999");
  EXPECT_EQ(file.file_date_order, "dd_mm_yyyy");
  EXPECT_EQ(file.file_decimal_separator, ',');
  EXPECT_EQ(file.file_club_id, 1234);
  EXPECT_EQ(file.file_title.view(), "Northtown Rovers");
  EXPECT_EQ(file.club_star_players_from, 5);
  EXPECT_EQ(file.club_star_players_to, 9);
  EXPECT_EQ(file.club_first_team_players_from, 10);
  EXPECT_EQ(file.club_first_team_players_to, 20);
  EXPECT_EQ(file.file_name, (folder / "in.staff").string());
}

// The separators '/', '-' and '.' all count. A first part above 12 gives dd_mm_yyyy, a second part
// above 12 gives mm_dd_yyyy, and a four-digit first part gives yyyy_mm_dd. 7/7/2000, where neither
// part exceeds 12, is expected to end as yyyy_mm_dd as well.
TEST_F(StaffReader, SampleDateDecidesTheFileDateOrder) {
  const std::pair<const char*, const char*> cases[] = {{"31/12/1999", "dd_mm_yyyy"},
                                                       {"12-31-1999", "mm_dd_yyyy"},
                                                       {"1999.12.31", "yyyy_mm_dd"},
                                                       {"7/7/2000", "yyyy_mm_dd"}};
  for (const auto& [sample, order] : cases) {
    ASSERT_TRUE(load(staff_file("", sample))) << sample;
    EXPECT_EQ(data.file.file_date_order, order) << sample;
  }
}

// The first load sets club 1234 and the other leading values. The second file starts with a title
// and goes straight to the staff header. Its load must reset club id, ranges, date order and
// separator to zero or empty rather than keep the first file's values.
TEST_F(StaffReader, LegacyFileTakesItsTitleAndForgetsThePreviousFilesClub) {
  ASSERT_TRUE(load(staff_file("", "12/31/1999", "8,88", "1234")));
  ASSERT_TRUE(load("Northtown Rovers\n" + staff_header() + "\n" +
                   staff_line({{1, "1"}, {7, "12/31/1980"}}) + "\n"));
  EXPECT_EQ(data.file.file_title.view(), "Northtown Rovers");
  EXPECT_EQ(data.file.file_club_id, 0);
  EXPECT_EQ(data.file.club_star_players_to, 0);
  EXPECT_EQ(data.file.file_date_order, "");
  EXPECT_EQ(data.file.file_decimal_separator, 0);
  // With no known order the dates are kept as the file wrote them.
  EXPECT_EQ(data.records.staff_list[0]->StaffDateOfBirth.view(), "12/31/1980");
}

// Variants that must all pass as the staff header: a ';' just after the first ']', only the first
// 30 characters, a trailing ';', a trailing blank, and a short form in capitals with a ';' between
// two of its names. The file holds no staff lines, so only the header is checked.
TEST_F(StaffReader, AcceptsBothStaffHeaderFormsInAnyCase) {
  std::string regular = staff_header();
  regular.insert(regular.find(']') + 1, ";");
  for (const std::string& header :
       {regular, staff_header().substr(0, 30), staff_header() + ";", regular + " ",
        std::string("[STAFFID][DATEUPDATED];[RESEARCHER]")}) {
    EXPECT_TRUE(load("31/12/1999\n8.88\n1\n" + header + "\n")) << header;
  }
}

TEST_F(StaffReader, FixtureWithEverySectionLoads) {
  ASSERT_TRUE(load_file(fixture_path("every_section.staff"), data));
  const record_store& records = data.records;
  ASSERT_EQ(records.staff_list.size(), 3u);  // comment, blank and indented lines skipped
  EXPECT_EQ(records.staff_list[0]->StaffID, 30);
  EXPECT_EQ(records.staff_orig_list.size(), 3u);
  EXPECT_EQ(records.staff_orig_list[1]->StaffPlayerCurrentAbility, 111);
  EXPECT_EQ(records.staff_job_list.size(), 3u);  // a repeated section adds to the same kind
  EXPECT_EQ(records.staff_job_orig_list.size(), 2u);
  EXPECT_EQ(records.staff_language_orig_list.size(), 2u);  // no keyword: copies
  EXPECT_EQ(records.staff_ppm_orig_list.size(), 0u);       // keyword without lines: none
  EXPECT_EQ(records.staff_long_term_career_list.size(), 2u);
  EXPECT_EQ(records.staff_long_term_career_orig_list.size(), 2u);
  EXPECT_EQ(records.staff_list[0]->StaffPlayerHeightAmountText.view(), "1,85");
  EXPECT_EQ(records.temporary_id_counter, 136);  // the job of the repeated section is new
}

// Where a section's orig keyword is missing, the load copies the loaded records into the original
// list. Where the keyword is present but no lines follow, the original list stays empty. The
// keywords are written in lower case here and still take effect, so their matching ignores case.
TEST_F(StaffReader, OriginalsAreCopiedOnlyWithoutTheirKeyword) {
  const std::string jobs = "STAFF_JOB\n" + item_header(job_kind) + "\n" +
                           item_line(job_kind, {{1, "7"}, {2, "1"}}) + "\n";
  const std::string staff = staff_line({{1, "1"}}) + "\n";

  ASSERT_TRUE(load(staff_file(staff + jobs)));
  EXPECT_EQ(data.records.staff_orig_list.size(), 1u);
  EXPECT_EQ(data.records.staff_job_orig_list.size(), 1u);
  EXPECT_EQ(data.records.temporary_id_counter, 50001);  // the copies are originals: none is new

  ASSERT_TRUE(load(staff_file(staff + "orig_data\n" + jobs + "staff_job_orig_data\n")));
  EXPECT_EQ(data.records.staff_orig_list.size(), 0u);
  EXPECT_EQ(data.records.staff_job_orig_list.size(), 0u);
  EXPECT_EQ(data.records.temporary_id_counter, 8);  // one above the new job's id
}

// The sample 12/31/1999 makes the file mm_dd_yyyy, and the locale asks for dd_mm_yyyy with '/'. So
// 12/31/1980 becomes 31/12/1980, and the time after a date is carried over unchanged. The
// originals, copied for want of orig keywords, are converted too. The locale's date_format comes
// out as dd/mm/yyyy.
TEST_F(StaffReader, DatesAreBroughtIntoTheLocalesOrder) {
  const std::string body = staff_line({{1, "1"}, {7, "12/31/1980"}, {2, "12/31/2012 14:05:09"}}) +
                           "\n" + "STAFF_JOB\n" + item_header(job_kind) + "\n" +
                           item_line(job_kind, {{1, "7"}, {5, "12/31/2012 14:05:09"}}) + "\n";
  ASSERT_TRUE(load(staff_file(body, "12/31/1999"), fake_locale("dd_mm_yyyy", '/')));
  EXPECT_EQ(data.records.staff_list[0]->StaffDateOfBirth.view(), "31/12/1980");
  EXPECT_EQ(data.records.staff_orig_list[0]->StaffDateOfBirth.view(), "31/12/1980");
  EXPECT_EQ(data.records.staff_job_list[0]->DateUpdated.view(), "31/12/2012 14:05:09");
  EXPECT_EQ(data.records.staff_job_orig_list[0]->DateUpdated.view(), "31/12/2012 14:05:09");
  EXPECT_EQ(data.locale.date_format, "dd/mm/yyyy");
}

// Three dates the conversion cannot take: text that is no date, a day and month without a year,
// and one whose converted form grows past 25 characters, as the ASSERT shows. Each must be stored
// as the file wrote it.
TEST_F(StaffReader, DatesThatCannotBeConvertedAreKept) {
  const std::string too_long_after_padding = "1/1/1234567890 1:1:123456";  // 25 characters
  ASSERT_GT(convert_date_order("dd_mm_yyyy", "dd_mm_yyyy", too_long_after_padding, '/').size(),
            25u);
  ASSERT_TRUE(load(staff_file(
      staff_line({{1, "1"}, {7, "sometime"}, {19, "31/02"}, {2, too_long_after_padding}}) + "\n")));
  const qor_staff& staff = *data.records.staff_list[0];
  EXPECT_EQ(staff.StaffDateOfBirth.view(), "sometime");
  EXPECT_EQ(staff.StaffDateJoinedNation.view(), "31/02");
  EXPECT_EQ(staff.DateUpdated.view(), too_long_after_padding);
}

// An item's currency index is the position in currency_list of the entry whose code it holds, or 0
// with no match. Field 14 is the transfer fee currency and field 17 the loan fee currency. Code 7
// is Krona at position 3, and code 99 has no entry, so 0. Code -1 stays 0 even though the broken
// entry has no code, and code 2 is Pound at position 2.
TEST_F(StaffReader, DerivesListIndicesFromTheLookupLists) {
  lookup_lists_guard guard;
  // A malformed entry has no code: an item whose code is -1 does not match it.
  lookups().currency_list = {"Euro; 1", "Broken entry", "Pound; 2", "Krona; 7"};
  const std::string body = "STAFF_HISTORIES\n" + item_header(history_kind) + "\n" +
                           item_line(history_kind, {{1, "3"}, {14, "7"}, {17, "99"}}) + "\n" +
                           item_line(history_kind, {{1, "4"}, {14, "-1"}, {17, "2"}}) + "\n";
  ASSERT_TRUE(load(staff_file(body)));
  EXPECT_EQ(data.records.staff_history_list[0]->StaffHistoryTransferFeeCurrencyIndex, 3);
  EXPECT_EQ(data.records.staff_history_list[0]->StaffHistoryLoanFeeCurrencyIndex, 0);
  EXPECT_EQ(data.records.staff_history_list[1]->StaffHistoryTransferFeeCurrencyIndex, 0);
  EXPECT_EQ(data.records.staff_history_list[1]->StaffHistoryLoanFeeCurrencyIndex, 2);
}

// Three staff lines under a yyyy_mm_dd locale with '-'. The observer must first get the date masks
// of that order, then show with the path, maximum 3, six steps, and hide last, in exactly this
// order and count.
TEST_F(StaffReader, DrivesTheLoadingViewInOrder) {
  std::string body;
  for (int id = 1; id <= 3; ++id) {
    body += staff_line({{1, std::to_string(id)}}) + "\n";
  }
  ASSERT_TRUE(load(staff_file(body), fake_locale("yyyy_mm_dd", '-')));
  const std::vector<std::string> expected = {"masks yyyy_mm_dd",
                                             "show " + (folder / "in.staff").string(),
                                             "maximum 3",
                                             "step",
                                             "step",
                                             "step",
                                             "step",
                                             "step",
                                             "step",
                                             "hide"};
  EXPECT_EQ(observer.calls, expected);
}

// The every_section fixture fills every kind of list. A second load holding a single staff line
// must leave one staff record and empty job lists, so a load replaces rather than appends.
TEST_F(StaffReader, SecondLoadReplacesEveryRecord) {
  ASSERT_TRUE(load_file(fixture_path("every_section.staff"), data));
  ASSERT_TRUE(load(staff_file(staff_line({{1, "77"}}) + "\n")));
  EXPECT_EQ(data.records.staff_list.size(), 1u);
  EXPECT_TRUE(data.records.staff_job_list.empty());
  EXPECT_TRUE(data.records.staff_job_orig_list.empty());
}

// Each line ends in a carriage return and line feed. The carriage return must be dropped, so that
// the club id still reads as 5 and column 235 holds exactly TRUE.
TEST_F(StaffReader, CarriageReturnsBeforeLineFeedsAreDropped) {
  ASSERT_TRUE(load("31/12/1999\r\n8.88\r\n5\r\n" + staff_header() + "\r\n" +
                   staff_line({{1, "1"}, {235, "TRUE"}}) + "\r\n"));
  EXPECT_EQ(data.file.file_club_id, 5);
  EXPECT_EQ(data.records.staff_list[0]->StaffCommonNameNewgenUseDenied.view(), "TRUE");
}

// A failed load leaves the previous data set, records and settings, as it was.
class FailedLoad : public StaffReader {
 protected:
  // Loads the fixture that expect_previous_data_kept compares against, and keeps its file_name,
  // which a failed load must not overwrite.
  void SetUp() override {
    ASSERT_TRUE(load_file(fixture_path("every_section.staff"), data));
    before_name = data.file.file_name;
  }

  // The failing load uses a mm_dd_yyyy locale with '-', unlike the dd_mm_yyyy order that
  // expect_previous_data_kept requires. A load that applied its settings before failing would
  // therefore show up as a changed data.locale. The expected message is the given prefix followed
  // directly by the path of bad.staff.
  void expect_failure(const std::string& text, const std::string& message) {
    const std::filesystem::path path = write(text, "bad.staff");
    observer.calls.clear();
    EXPECT_FALSE(load_data(path.string(), data, {fake_locale("mm_dd_yyyy", '-'), observer}));
    EXPECT_EQ(get_last_error(), message + path.string());
    expect_previous_data_kept();
  }

  // Compares with a fresh load of the same fixture into a separate data_set, so the records must
  // match through same_records. The file settings and the locale order are checked against the
  // fixture's known values, club 1234 and dd_mm_yyyy.
  void expect_previous_data_kept() {
    data_set fixture;
    ASSERT_TRUE(load_file(fixture_path("every_section.staff"), fixture));
    EXPECT_TRUE(same_records(data.records, fixture.records));
    EXPECT_EQ(data.file.file_name, before_name);
    EXPECT_EQ(data.file.file_club_id, 1234);
    EXPECT_EQ(data.file.file_date_order, "dd_mm_yyyy");
    EXPECT_EQ(data.locale.locale_date_order, "dd_mm_yyyy");
  }

  std::string before_name;
};

// Each path fails at opening, and the text after the colon is the system's message for the error.
// The three paths are a missing file, a path that uses a regular file as a folder, and a chain of
// symbolic links that never ends.
TEST_F(FailedLoad, FileThatCannotBeOpenedOrReadSaysWhy) {
  write_text_file(folder / "plain_file", "x");
  // Two relative links that point at each other, so resolving loop_a.staff never reaches a file.
  std::filesystem::create_symlink("loop_b.staff", folder / "loop_a.staff");
  std::filesystem::create_symlink("loop_a.staff", folder / "loop_b.staff");
  struct open_case {
    std::filesystem::path path;
    const char* reason;
  };
  const open_case cases[] = {
      {folder / "missing.staff", "No such file or directory"},
      {folder / "plain_file" / "in.staff", "Not a directory"},
      {folder / "loop_a.staff", "Too many levels of symbolic links"},
  };
  for (const auto& [path, reason] : cases) {
    EXPECT_FALSE(load_data(path.string(), data, {fake_locale(), observer})) << path;
    EXPECT_EQ(get_last_error(), "load_data failed to open file " + path.string() + ": " + reason);
    expect_previous_data_kept();
  }
  // A regular file that opens but whose first bytes cannot be read: the process's memory at
  // address 0.
  EXPECT_FALSE(load_data("/proc/self/mem", data, {fake_locale(), observer}));
  EXPECT_EQ(get_last_error(), "load_data failed to read file /proc/self/mem: Input/output error");
  expect_previous_data_kept();
}

TEST_F(FailedLoad, FileThatMayNotBeReadSaysWhy) {
  // The folder gets all permissions, so only the file's own mode can refuse the open. The file
  // keeps write permission for its owner alone, so reading it is denied. The check runs inside
  // passes_without_privileges, since a privileged process could read the file anyway.
  std::filesystem::permissions(folder.path(), std::filesystem::perms::all);  // reachable below
  const std::filesystem::path path = write(staff_file(""), "private.staff");
  std::filesystem::permissions(path, std::filesystem::perms::owner_write);
  EXPECT_TRUE(passes_without_privileges([&] {
    return !load_data(path.string(), data, {fake_locale(), observer}) &&
           get_last_error() ==
               "load_data failed to open file " + path.string() + ": Permission denied";
  }));
}

// A bracketed wrong name, an empty line, a lone '[' and an empty file all fail as a bad staff
// header, with no section named after the word file.
TEST_F(FailedLoad, WrongStaffHeader) {
  expect_failure("31/12/1999\n8.88\n1\n[StaffName]\n", "load_data: Invalid format of file ");
  expect_failure("31/12/1999\n8.88\n1\n\n", "load_data: Invalid format of file ");
  expect_failure("31/12/1999\n8.88\n1\n[\n", "load_data: Invalid format of file ");
  expect_failure("", "load_data: Invalid format of file ");
  // expect_failure clears the calls first, so this looks only at the empty file's load, in which
  // hide must not appear.
  EXPECT_TRUE(std::ranges::find(observer.calls, "hide") == observer.calls.end());
}

TEST_F(FailedLoad, WrongItemHeader) {
  // A section keyword followed by a comment line, a blank line or the end of the file has no item
  // header. Each message names the section in parentheses.
  expect_failure(staff_file("STAFF_JOB\n# a comment in the header's place\n"),
                 "load_data: Invalid format of file (staff job)");
  EXPECT_EQ(observer.calls.back(), "hide");  // the loading view does not stay up
  expect_failure(staff_file("STAFF_DISLIKED_CLUBS\n\n"),
                 "load_data: Invalid format of file (Disliked Club)");
  expect_failure(staff_file("STAFF_NPT\n"), "load_data: Invalid format of file (staff npts)");
}

TEST_F(FailedLoad, EveryHeaderFailureNamesItsSection) {
  // A bad staff header names no section. After that, each keyword gets a wrong header and must
  // fail with its own section's name. For the same entry, item_header(kind) with an extra ';' must
  // load. kind counts up with the table, so the table's order must match the kinds that
  // item_header numbers.
  expect_failure("31/12/1999\n8.88\n1\n[Wrong]\n", "load_data: Invalid format of file ");
  const std::pair<const char*, const char*> sections[] = {
      {"STAFF_FAVOURITE_STAFF", "load_data: Invalid format of file (Favourite Staff)"},
      {"STAFF_DISLIKED_STAFF", "load_data: Invalid format of file (Disliked Staff)"},
      {"STAFF_FAVOURITE_CLUBS", "load_data: Invalid format of file (Favourite Club)"},
      {"STAFF_DISLIKED_CLUBS", "load_data: Invalid format of file (Disliked Club)"},
      {"STAFF_HISTORIES", "load_data: Invalid format of file (staff histories)"},
      {"STAFF_LANGUAGES", "load_data: Invalid format of file (staff languages)"},
      {"STAFF_PPM", "load_data: Invalid format of file (staff ppms)"},
      {"STAFF_NON_PLAYER_HISTORY",
       "load_data: Invalid format of file (staff non player histories)"},
      {"STAFF_INJURIES", "load_data: Invalid format of file (staff injuries)"},
      {"STAFF_JOB", "load_data: Invalid format of file (staff job)"},
      {"STAFF_CONTRACT_CLAUSES", "load_data: Invalid format of file (staff contract clauses)"},
      {"STAFF_ACHIEVEMENTS", "load_data: Invalid format of file (staff achievements)"},
      {"STAFF_NPT", "load_data: Invalid format of file (staff npts)"},
      {"STAFF_DAYS_AT_CLUB_NATION",
       "load_data: Invalid format of file (staff days at club/nation)"},
      {"STAFF_RETIREMENT", "load_data: Invalid format of file (staff retirements)"},
      {"STAFF_UNAVAILABILITY", "load_data: Invalid format of file (staff unavailability)"},
      {"STAFF_LONG_TERM_CAREER", "load_data: Invalid format of file (staff long_term_career)"},
  };
  int kind = 0;
  for (const auto& [keyword, message] : sections) {
    SCOPED_TRACE(keyword);
    expect_failure(staff_file(std::string(keyword) + "\n[Wrong]\n"), message);
    // The section's own header passes, also with one character more.
    data_set other;
    // Loaded into the separate data_set other, so data still holds the fixture for the next
    // expect_failure.
    EXPECT_TRUE(load_data(
        write(staff_file(std::string(keyword) + "\n" + item_header(kind) + ";\n")).string(), other,
        {fake_locale(), observer}));
    ++kind;
  }
}

TEST_F(FailedLoad, AnythingButARegularFileIsRefusedAtOnce) {
  // A named pipe and the folder itself must both be refused before any open, with the same
  // message, and the fixture data must be left as it was.
  const std::filesystem::path pipe = folder / "pipe.staff";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  // Opening the pipe would wait for a writer forever.
  for (const std::filesystem::path& path : {pipe, folder.path()}) {
    EXPECT_FALSE(load_data(path.string(), data, {fake_locale(), observer}));
    EXPECT_EQ(get_last_error(),
              "load_data failed to open file " + path.string() + ": it is not a regular file");
    expect_previous_data_kept();
  }
}

// Runs out of memory in the middle of a load.
class starving_observer : public recording_observer {
 public:
  // The loader calls set_progress_maximum during the load, as DrivesTheLoadingViewInOrder shows.
  // Throwing bad_alloc here checks that the load catches it, reports the memory message, still
  // calls hide, and leaves the previous data. The calls are still recorded through
  // recording_observer.
  void set_progress_maximum(int) override { throw std::bad_alloc(); }
};

TEST_F(FailedLoad, RunningOutOfMemoryFailsTheLoadAndKeepsTheData) {
  starving_observer starving;
  const std::filesystem::path path = write(staff_file(staff_line({{1, "1"}}) + "\n"), "big.staff");
  EXPECT_FALSE(load_data(path.string(), data, {fake_locale(), starving}));
  EXPECT_EQ(get_last_error(), "load_data: not enough memory to load file " + path.string());
  EXPECT_EQ(starving.calls.back(), "hide");  // the loading view does not stay up
  expect_previous_data_kept();
}

// The message of a refused line: its section's, the path, the line's number and why.
std::string refused_line_message(const std::string& section_message,
                                 const std::filesystem::path& path, int line,
                                 const std::string& reason) {
  return section_message + path.string() + " (line " + std::to_string(line) + "): " + reason;
}

// Section prefixes and a reason shared by the refused-line tests; the prefix names the section the
// refused line stood in.
const std::string staff_lines_error = "load_data: Invalid format of file (staff)";
const std::string job_error = "load_data: Invalid format of file (staff job)";
const std::string too_few_fields = "the line has fewer fields than its section has columns";

TEST_F(FailedLoad, LineWithTooFewFieldsNamesItsLine) {
  const std::string short_staff = "\"1\";\"2\"\n";
  const std::filesystem::path path = write(staff_file(short_staff), "bad.staff");
  EXPECT_FALSE(load_file(path, data));
  EXPECT_EQ(get_last_error(), refused_line_message(staff_lines_error, path, 5, too_few_fields));
  expect_previous_data_kept();

  write_text_file(path, staff_file("STAFF_JOB\n" + item_header(job_kind) + "\n\"1\";\"2\"\n"));
  EXPECT_FALSE(load_file(path, data));
  EXPECT_EQ(get_last_error(), refused_line_message(job_error, path, 7, too_few_fields));
  expect_previous_data_kept();

  // "ORIG_DATA " with a trailing blank is no keyword but a staff line without fields.
  write_text_file(path, staff_file("ORIG_DATA \n"));
  EXPECT_FALSE(load_file(path, data));
  EXPECT_EQ(get_last_error(), refused_line_message(staff_lines_error, path, 5, too_few_fields));
}

// A quote left open by a quote typed into a text leaves no field of its line to trust, and a zero
// byte would end the text it stands in: either line is refused, never read shifted or cut, with
// its section, its number and the reason.
TEST_F(FailedLoad, ALineWithAFieldLeftOpenOrAZeroByteInAFieldNamesItsLineAndWhy) {
  const std::string staff = staff_line({{1, "1"}, {3, "JD"}, {4, "Anskar"}});
  const std::string job = item_line(job_kind, {{1, "1"}, {2, "1"}, {6, "JD"}});
  // Inserts bytes right after the first occurrence of after, in a copy of line; staff and job
  // themselves stay unchanged for the other cases.
  const auto with = [](std::string line, std::string_view after, std::string_view bytes) {
    return line.insert(line.find(after) + after.size(), bytes);
  };
  const std::string job_section = "STAFF_JOB\n" + item_header(job_kind) + "\n";
  const std::string open_field =
      "the line's double quotes are not paired, so a field is left open (a text may hold a "
      "double quote)";
  const std::string zero_byte = "a field of the line holds a zero byte";
  struct refused_case {
    const char* what;
    std::string body;
    std::string message;
    int line;
    std::string reason;
  };
  const refused_case cases[] = {
      {"a quote and text appended to a staff line's text", with(staff, "JD", "\"Rock") + "\n",
       staff_lines_error, 5, open_field},
      {"a quote after an original staff line's last field",
       staff + "\nORIG_DATA\n" + staff + ";\"extra\n", staff_lines_error, 7, open_field},
      {"a quote after a job's last field", job_section + job + "\n" + job + ";\"\n", job_error, 8,
       open_field},
      {"a zero byte in a staff line's text", with(staff, "Ans", std::string(1, '\0')) + "\n",
       staff_lines_error, 5, zero_byte},
      {"a zero byte in an original job's text",
       job_section + job + "\nSTAFF_JOB_ORIG_DATA\n" + with(job, "J", std::string(1, '\0')) + "\n",
       job_error, 9, zero_byte},
  };
  for (const auto& [what, body, message, line, reason] : cases) {
    SCOPED_TRACE(what);
    const std::filesystem::path path = write(staff_file(body), "bad.staff");
    EXPECT_FALSE(load_file(path, data));
    EXPECT_EQ(get_last_error(), refused_line_message(message, path, line, reason));
    expect_previous_data_kept();
  }
}

// The warning of a load that ignored fields past their sections' columns.
std::string ignored_fields_warning(int lines, int first_line, const std::string& section) {
  return "warning " + std::to_string(lines) +
         (lines == 1 ? " line of the file has more fields than its section has columns: line "
                     : " lines of the file have more fields than their sections have columns;"
                       " the first is line ") +
         std::to_string(first_line) + " (" + section +
         "). The editor ignored the fields past the last column, and the next save will not "
         "keep them. Where a text of such a line held double quotes, it was split at them and "
         "the later fields of its line were read one column further on: check those records "
         "before you save.";
}

// Keeps only the calls starting with warning, in order, so a test can check that a load raised
// exactly one.
std::vector<std::string> warnings_of(const recording_observer& observer) {
  std::vector<std::string> warnings;
  std::ranges::copy_if(observer.calls, std::back_inserter(warnings),
                       [](const std::string& call) { return call.starts_with("warning"); });
  return warnings;
}

// Fields past a section's columns are ignored, as is whatever stands between fields; the next
// save cannot keep them, so a load that met them says so once: how many lines, and where the
// first stands.
TEST_F(StaffReader, FieldsPastTheColumnsAreIgnoredWithOneWarning) {
  const std::string staff = staff_line({{1, "1"}, {3, "JD"}, {4, "Anskar"}});
  const std::string other = staff_line({{1, "2"}, {3, "JD"}, {4, "Berit"}});
  const std::string job = item_line(job_kind, {{1, "1"}, {2, "1"}, {6, "JD"}});
  const std::string history = item_line(history_kind, {{1, "3"}, {2, "1"}});
  const std::string job_section = "STAFF_JOB\n" + item_header(job_kind) + "\n";
  struct loaded_case {
    const char* what;
    std::string body;
    std::string warning;
  };
  const loaded_case cases[] = {
      {"an empty field after a staff line's last", staff + ";\"\"\n" + other + " ; text;\"past\"\n",
       ignored_fields_warning(2, 5, "staff lines")},
      {"a field after an original staff line's last",
       staff + "\nORIG_DATA\n" + staff + "\n" + other + ";\"extra\"\n",
       ignored_fields_warning(1, 8, "ORIG_DATA")},
      {"fields after a job's last",
       staff + "\n" + job_section + job + ";\"\";\"x\"\n" + "STAFF_HISTORIES\n" +
           item_header(history_kind) + "\n" + history + ";\"x\"\n",
       ignored_fields_warning(2, 8, "STAFF_JOB")},
      {"a field after an original job's last",
       staff + "\n" + job_section + job + "\nSTAFF_JOB_ORIG_DATA\n" + job + ";\"x\"\n",
       ignored_fields_warning(1, 10, "STAFF_JOB_ORIG_DATA")},
  };
  for (const auto& [what, body, warning] : cases) {
    SCOPED_TRACE(what);
    ASSERT_TRUE(load(staff_file(body))) << get_last_error();
    EXPECT_EQ(warnings_of(observer), std::vector<std::string>{warning});
    EXPECT_EQ(observer.calls.back(), warning) << "after the load";
    // Each line read as without its fields past the columns.
    ASSERT_FALSE(data.records.staff_list.empty());
    EXPECT_EQ(data.records.staff_list[0]->StaffFirstName.view(), "Anskar");
    EXPECT_EQ(data.records.staff_list[0]->Researcher.view(), "JD");
    for (const auto* jobs : {&data.records.staff_job_list, &data.records.staff_job_orig_list}) {
      for (const auto& item : *jobs) {
        EXPECT_EQ(item->Researcher.view(), "JD");
      }
    }
  }
  // A text that held two quotes moves its line's later fields: the warning is all that shows it.
  ASSERT_TRUE(load(staff_file(
      staff_line({{1, "1"}, {3, "Example \"Rock\" Researcher"}, {4, "Anskar"}}) + "\n")));
  EXPECT_EQ(warnings_of(observer),
            std::vector<std::string>{ignored_fields_warning(1, 5, "staff lines")});
  // The quoted text ends at its second quote, so field 3 reads "Example ". The word between the
  // quotes is skipped like any stray text between fields, and " Researcher" becomes field 4. Every
  // later field moves one column on, so the line has one field more than the columns, which raises
  // the warning.
  EXPECT_EQ(data.records.staff_list[0]->Researcher.view(), "Example ");
  EXPECT_EQ(data.records.staff_list[0]->StaffFirstName.view(), " Researcher");
  // A file without them loads without a word.
  ASSERT_TRUE(load(staff_file(staff + "\n" + job_section + job + "\n")));
  EXPECT_TRUE(warnings_of(observer).empty());
}

// Texts whose carriage returns became blanks and fields ignored: one box says both.
TEST_F(StaffReader, ReplacedTextsAndIgnoredFieldsShareOneWarning) {
  std::string staff = staff_line({{1, "41"}, {4, "Anna"}});
  // Puts a carriage return into the first text of the record with id 41; the load must replace it
  // with a blank.
  insert_carriage_return_in_first_text(staff, staff_layout());
  ASSERT_TRUE(load(staff_file(staff_line({{1, "40"}}) + ";\"x\"\n" + staff + "\n")));
  EXPECT_EQ(warnings_of(observer),
            std::vector<std::string>{
                "warning 1 text of the file held a line break (carriage return), which a .staff "
                "file cannot store; each was replaced by a blank so that the file can be saved. "
                "The first is in the record with id 41 (staff lines).\n\n" +
                ignored_fields_warning(1, 5, "staff lines").substr(8)});
}

TEST_F(FailedLoad, LinesOfTenThousandCharactersAreRefused) {
  // The limit counts a line's characters without its line feed. '#' plus 9998 x makes 9999
  // characters and loads; '#' plus 9999 x makes 10000 and is refused, even though the line is a
  // comment.
  const std::string longest_comment = "#" + std::string(9998, 'x') + "\n";
  const std::filesystem::path path = write(staff_file(longest_comment), "ok.staff");
  data_set other;
  EXPECT_TRUE(load_file(path, other));

  const std::string too_long = "the line is longer than 9999 characters";
  write_text_file(path, staff_file("#" + std::string(9999, 'x') + "\n"));
  EXPECT_FALSE(load_file(path, data));
  EXPECT_EQ(get_last_error(), refused_line_message(staff_lines_error, path, 5, too_long));

  write_text_file(path, staff_file("STAFF_PPM\n" + item_header(6) + "\n" +
                                   item_line(6, {{1, std::string(10000, '1')}}) + "\n"));
  EXPECT_FALSE(load_file(path, data));
  EXPECT_EQ(get_last_error(), refused_line_message("load_data: Invalid format of file (staff ppms)",
                                                   path, 7, too_long));
  expect_previous_data_kept();
}

}  // namespace
