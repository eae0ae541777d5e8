#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "records/last_error.h"
#include "records/program_paths.h"
#include "records/staff_backup.h"
#include "records/staff_writer.h"
#include "records/temporary_files.h"
#include "records_test_support.h"

// A backup copy is whole or absent: a copy cut short leaves nothing in the backup folder, where
// it could later be loaded as a smaller club, and the save goes on with a warning that says why.

namespace {

namespace fs = std::filesystem;

constexpr std::size_t space_for_copy = 256 << 10;
const std::string copy_name = "Team_31_12_2012_14_05_09.staff";

// What a save in a child process saw.
struct save_seen {
  bool saved = false;
  std::string warning;
  std::vector<std::string> backups;  // the names in the backup folder
  bool backup_whole = false;         // the one backup there is the source's bytes
};

// A way of cutting the copy short, taken in a child process, and of lifting the cut again.
struct copy_cut {
  const char* name;  // of the test
  const char* how;
  std::function<bool()> cut;  // false where the system allows no such cut
  std::function<void()> lift;
  const char* reason;
  const char* refused;  // why the cut cannot be made where the system refuses it
};

const copy_cut copy_cuts[] = {
    {"FileSizeLimit", "a file-size limit",
     [] {
       ::signal(SIGXFSZ, SIG_IGN);
       const rlimit limit{space_for_copy, RLIM_INFINITY};
       return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
     },
     [] {
       const rlimit limit{RLIM_INFINITY, RLIM_INFINITY};
       ::setrlimit(RLIMIT_FSIZE, &limit);
     },
     "File too large", "no file-size limit may be set here"},
    {"FullFileSystem", "a full file system",
     [] {
       fs::create_directories(backup_folder());
       const std::string size = "size=" + std::to_string(space_for_copy);
       return ::unshare(CLONE_NEWNS) == 0 &&
              ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
              ::mount("tmpfs", backup_folder().c_str(), "tmpfs", 0, size.c_str()) == 0;
     },
     [] { ::mount(nullptr, backup_folder().c_str(), nullptr, MS_REMOUNT, "size=16m"); },
     "No space left on device",
     "no small file system may be mounted here: a container may allow no mount namespace"},
};

class BackupCopyCutShort : public testing::TestWithParam<copy_cut> {
 protected:
  void SetUp() override {
    saved_program_folder = program_folder();
    set_program_folder(folder / "program");
    fs::copy_file(fixture_path("every_section.staff"), source);
    ASSERT_TRUE(load_file(source, data, locale));
    // The file grew since it was loaded: only its copy, not the save, passes the space given.
    write_text_file(source, read_text_file(source) + std::string(4 * space_for_copy, ' '));
  }
  void TearDown() override { set_program_folder(saved_program_folder); }

  // Saves in a child process, with the copy cut short and then with the cut lifted; what each
  // save saw, or nothing where the cut cannot be made.
  static constexpr int cut_not_made = 2;
  std::optional<std::vector<save_seen>> save_cut_short(const copy_cut& cut, bool unnamed_refused) {
    int ends[2];
    if (::pipe(ends) != 0) {
      return std::nullopt;
    }
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(ends[0]);
      set_file_test_seams({.unnamed_files_refused = unnamed_refused});
      if (!cut.cut()) {
        ::_exit(cut_not_made);
      }
      std::string report = save_and_describe();
      cut.lift();
      report += save_and_describe();
      (void)!::write(ends[1], report.data(), report.size());
      ::_exit(0);
    }
    ::close(ends[1]);
    std::string report;
    char buffer[4096];
    for (ssize_t read; (read = ::read(ends[0], buffer, sizeof buffer)) > 0;) {
      report.append(buffer, static_cast<std::size_t>(read));
    }
    ::close(ends[0]);
    int status = 0;
    const bool exited = ::waitpid(child, &status, 0) == child && WIFEXITED(status);
    if (exited && WEXITSTATUS(status) == cut_not_made) {
      return std::nullopt;
    }
    EXPECT_TRUE(exited && WEXITSTATUS(status) == 0) << "the saving process failed: " << status;
    return read_report(report);
  }

  // Saves the data loaded from `source` elsewhere, so that `source` is backed up, and describes
  // what the save saw in four lines.
  std::string save_and_describe() {
    std::string warning;
    data.file.file_name = source.string();
    const bool saved = save_data((folder / "out.staff").string(), data, {locale, clock}, warning);
    std::string names;
    for (const std::string& name : files_in(backup_folder())) {
      names += name + "/";
    }
    const bool whole = names == copy_name + "/" &&
                       read_text_file(backup_folder() / copy_name) == read_text_file(source);
    return std::to_string(saved) + "\n" + warning + "\n" + names + "\n" + std::to_string(whole) +
           "\n";
  }

  static std::vector<save_seen> read_report(const std::string& report) {
    std::vector<save_seen> saves;
    std::istringstream lines(report);
    for (std::string saved, warning, names, whole;
         std::getline(lines, saved) && std::getline(lines, warning) && std::getline(lines, names) &&
         std::getline(lines, whole);) {
      save_seen& seen = saves.emplace_back();
      seen.saved = saved == "1";
      seen.warning = warning;
      for (std::size_t start = 0, end; (end = names.find('/', start)) != std::string::npos;
           start = end + 1) {
        seen.backups.push_back(names.substr(start, end - start));
      }
      seen.backup_whole = whole == "1";
    }
    return saves;
  }

  scratch_folder folder;
  const fs::path source = folder / "Team.staff";
  fs::path saved_program_folder;
  fake_locale locale{"dd_mm_yyyy", '/'};
  fixed_clock clock{{2012, 12, 31, 14, 5, 9}};
  data_set data;
};

TEST_P(BackupCopyCutShort, LeavesNothingInTheBackupFolderAndTheSaveGoesOnSayingWhy) {
  const copy_cut& cut = GetParam();
  for (const bool unnamed_refused : {false, true}) {
    SCOPED_TRACE(unnamed_refused ? "where unnamed files are refused" : "unnamed files allowed");
    const std::optional<std::vector<save_seen>> saves = save_cut_short(cut, unnamed_refused);
    if (!saves) {
      GTEST_SKIP() << cut.refused << ", so no copy was cut short";
    }
    ASSERT_EQ(saves->size(), 2u);
    const save_seen& cut_short = (*saves)[0];
    EXPECT_TRUE(cut_short.saved);
    EXPECT_EQ(cut_short.warning, "No backup copy of " + source.string() + " could be made in " +
                                     backup_folder().string() + ": " + cut.reason);
    EXPECT_EQ(cut_short.backups, std::vector<std::string>{});
    // Once there is room again, a save makes the whole copy.
    const save_seen& retried = (*saves)[1];
    EXPECT_TRUE(retried.saved);
    EXPECT_EQ(retried.warning, "");
    EXPECT_EQ(retried.backups, std::vector<std::string>{copy_name});
    EXPECT_TRUE(retried.backup_whole);
    fs::remove_all(backup_folder());
  }
}

INSTANTIATE_TEST_SUITE_P(Cuts, BackupCopyCutShort, testing::ValuesIn(copy_cuts),
                         [](const testing::TestParamInfo<copy_cut>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
