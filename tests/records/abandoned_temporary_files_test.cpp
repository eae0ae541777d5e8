#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sched.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "records/file_replacement.h"
#include "records/last_error.h"
#include "records/program_paths.h"
#include "records/staff_backup.h"
#include "records/staff_writer.h"
#include "records/temporary_files.h"
#include "records_test_support.h"

// Each save writes a temporary file beside the file it replaces; a save killed while it writes
// leaves that file behind, and the next save in the folder removes it, but never the file of a
// save that still runs.

namespace {

std::string leftover_name(pid_t process) {
  return ".staff-" + std::to_string(process) + "-0123456789ab.tmp";
}

// Sets when the file was modified last, `from_now` from now.
void set_modified(const std::filesystem::path& path, std::chrono::seconds from_now) {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  const timespec times[2] = {{0, UTIME_OMIT}, {now.tv_sec + from_now.count(), now.tv_nsec}};
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << std::strerror(errno);
}

// A file under its name for creation that has stood long enough, unlocked, to be taken for one
// whose save was killed.
void make_old(const std::filesystem::path& path) {
  set_modified(path, -std::chrono::hours(1));
}

// A process that ran and is gone: its id names no process now.
pid_t ended_process() {
  const pid_t child = ::fork();
  if (child == 0) {
    ::_exit(0);
  }
  ::waitpid(child, nullptr, 0);
  return child;
}

// A process that runs until the object goes.
class running_process {
 public:
  running_process() {
    int ends[2];
    if (::pipe(ends) != 0) {
      return;
    }
    id_ = ::fork();
    if (id_ == 0) {
      ::close(ends[1]);
      char byte;
      (void)::read(ends[0], &byte, 1);  // returns when the parent closes its end
      ::_exit(0);
    }
    ::close(ends[0]);
    release_ = ends[1];
  }
  ~running_process() {
    ::close(release_);
    ::waitpid(id_, nullptr, 0);
  }
  pid_t id() const { return id_; }

 private:
  pid_t id_ = -1;
  int release_ = -1;
};

// Puts the program's folder, where backups go, elsewhere for one test.
struct program_folder_guard {
  explicit program_folder_guard(const std::filesystem::path& folder) { set_program_folder(folder); }
  ~program_folder_guard() { set_program_folder(saved); }
  std::filesystem::path saved = program_folder();
};

class AbandonedTemporaryFiles : public testing::Test {
 protected:
  bool save() {
    std::string backup_warning;
    data.file.file_name.clear();  // no backup: only the folder of the save counts here
    return save_data(target.string(), data, {locale, clock}, backup_warning);
  }

  scratch_folder folder;
  const std::filesystem::path target = folder / "Club.staff";
  fake_locale locale{"dd_mm_yyyy", '/'};
  fixed_clock clock{{2012, 12, 31, 14, 5, 9}};
  data_set data;
};

// The temporary files in the folder besides the target.
std::vector<std::string> temporary_files_in(const std::filesystem::path& folder) {
  std::vector<std::string> names = files_in(folder);
  std::erase(names, "Club.staff");
  return names;
}

TEST_F(AbandonedTemporaryFiles, TheNextSaveRemovesWhatKilledSavesLeft) {
  ASSERT_TRUE(load_file(fixture_path("every_section.staff"), data, locale));
  ASSERT_TRUE(save());
  const std::string saved = read_text_file(target);
  // Each killed save leaves its file; only a save that succeeds sweeps the folder.
  for (std::size_t kill = 0; kill < 3; ++kill) {
    const pid_t child = ::fork();
    if (child == 0) {
      file_replacement file;
      if (file.open(target.string())) {
        const std::string part(1 << 16, 'x');
        std::fwrite(part.data(), 1, part.size(), file.stream());
        std::fflush(file.stream());
        ::raise(SIGKILL);
      }
      ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    const std::vector<std::string> left = temporary_files_in(folder.path());
    ASSERT_EQ(left.size(), kill + 1);
    const std::string killed = ".staff-" + std::to_string(child) + "-";
    EXPECT_EQ(
        std::ranges::count_if(left, [&](const auto& name) { return name.starts_with(killed); }), 1);
  }
  EXPECT_EQ(read_text_file(target), saved);

  ASSERT_TRUE(save());
  EXPECT_EQ(files_in(folder.path()), std::vector<std::string>{"Club.staff"});
  EXPECT_EQ(read_text_file(target), saved);
}

TEST_F(AbandonedTemporaryFiles, FilesOfSavesThatStillRunAndOtherFilesStay) {
  const running_process other_save;
  ASSERT_GT(other_save.id(), 0);
  const std::string running = leftover_name(other_save.id());
  const std::string ours = leftover_name(::getpid());
  const std::string ended = leftover_name(ended_process());
  // The name a file has before it takes a temporary one, where unnamed files are refused: the
  // old file goes, the fresh one stays, since a save on another computer may not have locked
  // it yet.
  const std::string ended_before_named =
      ".staff-" + std::to_string(ended_process()) + "-0123456789ab.new";
  const std::string fresh_before_named =
      ".staff-" + std::to_string(ended_process()) + "-fedcba987654.new";
  // A process id of this computer that is gone, but the lock is held, as by a save on another
  // computer that shares the folder.
  const std::string locked = ".staff-" + std::to_string(ended_process()) + "-fedcba987654.tmp";
  const std::vector<std::string> unrelated = {
      ".staff-0123456789ab.tmp", ".staff-1-notours.tmp", ".staff-x-0123456789ab.tmp", "notes.tmp",
      ".staff-" + std::to_string(ended_process()) + "-0123456789ab.old"};
  for (const std::string& name : {running, ours, ended, ended_before_named, locked}) {
    write_text_file(folder / name, "partial");
  }
  make_old(folder / ended_before_named);
  write_text_file(folder / fresh_before_named, "");
  for (const std::string& name : unrelated) {
    write_text_file(folder / name, "other");
  }
  const int lock = ::open((folder / locked).c_str(), O_WRONLY | O_CLOEXEC);
  ASSERT_GE(lock, 0);
  ASSERT_EQ(::flock(lock, LOCK_EX), 0);

  ASSERT_TRUE(save());
  std::vector<std::string> kept = unrelated;
  kept.insert(kept.end(), {running, ours, locked, fresh_before_named, "Club.staff"});
  std::ranges::sort(kept);
  EXPECT_EQ(files_in(folder.path()), kept);  // only the ended saves' files went

  ::close(lock);
  ASSERT_TRUE(save());
  std::erase(kept, locked);
  EXPECT_EQ(files_in(folder.path()), kept);
}

// Something other than a regular file at a leftover's name is not the sweep's: a pipe with a
// reader would be opened for writing, a device opened at all might act.
TEST_F(AbandonedTemporaryFiles, APipeAtALeftoversNameIsNeitherOpenedNorRemoved) {
  const std::filesystem::path pipe = folder / leftover_name(ended_process());
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(reader, 0);
  const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  ASSERT_GE(watch, 0);
  ASSERT_GE(::inotify_add_watch(watch, pipe.c_str(), IN_OPEN), 0);

  ASSERT_TRUE(save());
  inotify_event event;
  EXPECT_LT(::read(watch, &event, sizeof event), 0) << "the pipe was opened";
  EXPECT_EQ(std::filesystem::symlink_status(pipe).type(), std::filesystem::file_type::fifo);
  ::close(watch);
  ::close(reader);
}

// The descriptors the process has open.
std::vector<int> open_descriptors() {
  std::vector<int> descriptors;
  for (const std::string& name : files_in("/proc/self/fd")) {
    descriptors.push_back(std::stoi(name));
  }
  // The listing's own descriptor is closed by now.
  std::erase_if(descriptors, [](int descriptor) { return ::fcntl(descriptor, F_GETFD) < 0; });
  return descriptors;
}

// A process started while a file is saved, from another thread, must not inherit a descriptor
// of the save.
TEST_F(AbandonedTemporaryFiles, NoDescriptorOfASaveIsInheritedByAProcessStartedMeanwhile) {
  const std::vector<int> before = open_descriptors();
  file_replacement file;
  ASSERT_TRUE(file.open(target.string()));
  std::vector<int> opened = open_descriptors();
  std::erase_if(opened, [&](int descriptor) { return std::ranges::count(before, descriptor); });
  EXPECT_EQ(opened.size(), 2u);  // the lock's and the stream's
  for (const int descriptor : opened) {
    EXPECT_NE(::fcntl(descriptor, F_GETFD) & FD_CLOEXEC, 0) << "descriptor " << descriptor;
  }
}

// A user who opened what a killed save left, to recover it, and saves it under its own name:
// the file is backed up and replaced like any other, and a failed save leaves it whole.
TEST_F(AbandonedTemporaryFiles, AFileNamedLikeALeftoverIsSavedNotSwept) {
  const program_folder_guard program{folder / "program"};
  const std::filesystem::path recovered = folder / leftover_name(ended_process());
  std::filesystem::copy_file(fixture_path("every_section.staff"), recovered);
  const std::string before = read_text_file(recovered);
  ASSERT_TRUE(load_file(recovered, data, locale));
  std::string backup_warning;

  data.records.staff_job_orig_list[1]->Researcher = "R. \"Quote\"";  // cannot be written
  EXPECT_FALSE(save_data(recovered.string(), data, {locale, clock}, backup_warning));
  EXPECT_TRUE(get_last_error().starts_with("save_data - record 120")) << get_last_error();
  EXPECT_EQ(read_text_file(recovered), before);

  data.records.staff_job_orig_list[1]->Researcher = "R.";
  data.records.staff_list[0]->StaffFirstName = "Changed";
  EXPECT_TRUE(save_data(recovered.string(), data, {locale, clock}, backup_warning));
  EXPECT_EQ(backup_warning, "");
  EXPECT_NE(read_text_file(recovered).find("\"Changed\""), std::string::npos);
  EXPECT_EQ(files_in(folder.path()),
            (std::vector<std::string>{recovered.filename().string(), "program"}));
}

// A sweep that cannot see the writing process, from another computer or from another set of
// process ids, takes any file of the temporary form whose lock is free for a leftover (under its
// name for creation, once it has stood some minutes): a fresh temporary file gets that name only
// once it is locked.
TEST(TemporaryFileCreation, TheFileIsLockedWhenItTakesItsName) {
  const scratch_folder folder;
  temporary_file file;
  ASSERT_FALSE(file.create_for_replacement(folder.path(), 0600));
  const std::filesystem::path& path = file.path();
  EXPECT_EQ(path.parent_path(), folder.path());
  EXPECT_TRUE(is_temporary_file_name(path.filename().native())) << path;
  EXPECT_EQ(files_in(folder.path()), std::vector<std::string>{path.filename().string()});
  const int other = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
  ASSERT_GE(other, 0);
  EXPECT_NE(::flock(other, LOCK_EX | LOCK_NB), 0);
  ::close(other);
}

TEST(TemporaryFileCreation, AFailureGivesItsOwnReason) {
  const scratch_folder folder;
  write_text_file(folder / "file", "not a folder");
  temporary_file file;
  EXPECT_EQ(file.create_for_replacement(folder / "file", 0600), std::errc::not_a_directory);
  EXPECT_EQ(file.descriptor(), -1);
}

// The two ways a temporary file is made.
struct creation_way {
  const char* how;
  bool unnamed_refused;
};
constexpr creation_way creation_ways[] = {{"unnamed, then linked", false},
                                          {"named for creation, then renamed", true}};

TEST_F(AbandonedTemporaryFiles, ASaveKilledBeforeItsTemporaryFileIsNamedLeavesNothing) {
  ASSERT_TRUE(load_file(fixture_path("every_section.staff"), data, locale));
  for (const auto& [how, unnamed_refused] : creation_ways) {
    SCOPED_TRACE(how);
    const pid_t child = ::fork();
    if (child == 0) {
      const file_test_seams_guard killed({.temporary_created = [](int) { ::raise(SIGKILL); },
                                          .unnamed_files_refused = unnamed_refused});
      file_replacement file;
      file.open(target.string());
      ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the save was not killed between creating and naming";
    // An unnamed file goes with the process; a named one stays until a save after it has stood
    // for some minutes.
    const std::vector<std::string> left = temporary_files_in(folder.path());
    EXPECT_EQ(left.size(), unnamed_refused ? 1u : 0u);
    ASSERT_TRUE(save());
    EXPECT_EQ(temporary_files_in(folder.path()), left);
    for (const std::string& name : left) {
      make_old(folder / name);
    }
    ASSERT_TRUE(save());
    EXPECT_EQ(files_in(folder.path()), std::vector<std::string>{"Club.staff"});
  }
}

// A sweep that cannot see the saving process, as from another computer that shares the folder:
// it removes every file of the temporary forms whose lock it can take.
void sweep_as_a_peer(const std::filesystem::path& folder) {
  for (const std::string& name : files_in(folder)) {
    const std::filesystem::path path = folder / name;
    const int opened =
        is_temporary_file_name(name) ? ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC) : -1;
    if (opened >= 0 && ::flock(opened, LOCK_EX | LOCK_NB) == 0) {
      ::unlink(path.c_str());
    }
    if (opened >= 0) {
      ::close(opened);
    }
  }
}

// Between its creation and its name the file is already locked: a peer can neither take its lock
// nor remove it, and the save puts it in place.
TEST_F(AbandonedTemporaryFiles, APeersSweepBeforeTheTemporaryFileIsNamedFindsItLocked) {
  for (const auto& [how, unnamed_refused] : creation_ways) {
    SCOPED_TRACE(how);
    int seen = 0;
    const auto sweep_and_try_the_lock = [&](int descriptor) {
      ++seen;
      sweep_as_a_peer(folder.path());
      const std::string reopened = "/proc/self/fd/" + std::to_string(descriptor);
      const int other = ::open(reopened.c_str(), O_WRONLY | O_CLOEXEC);
      ASSERT_GE(other, 0);
      EXPECT_NE(::flock(other, LOCK_EX | LOCK_NB), 0) << "the lock was free";
      ::close(other);
    };
    const file_test_seams_guard peer(
        {.temporary_created = sweep_and_try_the_lock, .unnamed_files_refused = unnamed_refused});
    ASSERT_TRUE(save()) << get_last_error();
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(files_in(folder.path()), std::vector<std::string>{"Club.staff"});
  }
}

// Sets the folder append-only while the object lives, where the file system keeps that flag.
class append_only_folder {
 public:
  explicit append_only_folder(const std::filesystem::path& folder)
      : descriptor_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    set_ = descriptor_ >= 0 && ::ioctl(descriptor_, FS_IOC_GETFLAGS, &flags_) == 0 &&
           ::ioctl(descriptor_, FS_IOC_SETFLAGS, &(flags_ |= FS_APPEND_FL)) == 0;
  }
  ~append_only_folder() {
    if (set_) {
      flags_ &= ~FS_APPEND_FL;
      ::ioctl(descriptor_, FS_IOC_SETFLAGS, &flags_);
    }
    ::close(descriptor_);
  }
  bool is_set() const { return set_; }

 private:
  int descriptor_;
  int flags_ = 0;
  bool set_ = false;
};

// There a temporary file could be added but neither put in the target's place nor removed.
TEST_F(AbandonedTemporaryFiles, AnAppendOnlyFolderIsRefusedSayingSoAndKeepsNoFile) {
  ASSERT_TRUE(save());
  const std::string saved = read_text_file(target);
  const append_only_folder append_only(folder.path());
  if (!append_only.is_set()) {
    GTEST_SKIP() << "the file system keeps no append-only flag here";
  }
  for (const auto& [how, unnamed_refused] : creation_ways) {
    SCOPED_TRACE(how);
    const file_test_seams_guard way({.unnamed_files_refused = unnamed_refused});
    EXPECT_FALSE(save());
    EXPECT_EQ(get_last_error(), "save_data failed to open file " + target.string() +
                                    ": the folder " + folder.path().string() +
                                    " is append-only: files may be added there but none renamed "
                                    "or removed, which saving needs beside the file");
    EXPECT_EQ(files_in(folder.path()), std::vector<std::string>{"Club.staff"});
    EXPECT_EQ(read_text_file(target), saved);
  }
}

// Where the file system refuses unnamed files, does `act` between creating a temporary file
// under its name for creation and locking it.
file_test_seams between_creating_and_locking(
    std::function<void(const std::filesystem::path&)> act) {
  return {.temporary_creating = std::move(act), .unnamed_files_refused = true};
}

// Runs the sweep as a computer that shares the folder would: from another set of process ids,
// where no process of this computer is seen running. False where the system allows no such set.
bool sweep_from_another_computer(const std::filesystem::path& folder,
                                 const std::filesystem::path& kept) {
  const auto exited_well = [](pid_t process) {
    int status = 0;
    return process > 0 && ::waitpid(process, &status, 0) == process && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
  };
  const pid_t child = ::fork();
  if (child == 0) {
    if (::unshare(CLONE_NEWPID) != 0 && ::unshare(CLONE_NEWUSER | CLONE_NEWPID) != 0) {
      ::_exit(1);
    }
    const pid_t sweeper = ::fork();  // the first process of the new set
    if (sweeper == 0) {
      remove_abandoned_temporary_files(folder, kept);
      ::_exit(0);
    }
    ::_exit(exited_well(sweeper) ? 0 : 1);
  }
  return exited_well(child);
}

// Where the file system refuses unnamed files, a save's file exists unlocked for a moment; a
// sweep from another computer then must leave it to the save, while it still takes what a
// killed save left long ago.
TEST_F(AbandonedTemporaryFiles, APeersSweepBetweenCreatingAndLockingLeavesTheFileToTheSave) {
  // Left by a save of a process that runs here, which the peer cannot see.
  const std::filesystem::path old_leftover =
      folder / (".staff-" + std::to_string(::getpid()) + "-0123456789ab.new");
  write_text_file(old_leftover, "");
  make_old(old_leftover);
  int seen = 0;
  const file_test_seams_guard peer(between_creating_and_locking([&](const auto& creating) {
    ++seen;
    if (!sweep_from_another_computer(folder.path(), target)) {
      return;
    }
    EXPECT_FALSE(std::filesystem::exists(old_leftover)) << "the peer saw this process running";
    EXPECT_TRUE(std::filesystem::exists(creating)) << "the peer took the save's file";
  }));
  ASSERT_TRUE(save()) << get_last_error();
  if (std::filesystem::exists(old_leftover)) {
    GTEST_SKIP() << "no other set of process ids can be made here";
  }
  EXPECT_EQ(seen, 1);
  EXPECT_EQ(files_in(folder.path()), std::vector<std::string>{"Club.staff"});
}

// Another program that takes a temporary file between its creation and its lock: it removes the
// file, or locks it first and holds the lock until it goes.
class file_taker {
 public:
  struct way {
    const char* how;
    std::function<void(const std::filesystem::path&)> take;
  };

  file_taker() = default;
  file_taker(const file_taker&) = delete;
  file_taker& operator=(const file_taker&) = delete;
  ~file_taker() {
    for (const int descriptor : locks_) {
      ::close(descriptor);
    }
  }

  std::vector<way> ways() {
    return {{"removes", [](const auto& file) { ::unlink(file.c_str()); }},
            {"locks", [this](const auto& file) {
               const int descriptor = ::open(file.c_str(), O_WRONLY | O_CLOEXEC);
               ::flock(descriptor, LOCK_EX | LOCK_NB);
               locks_.push_back(descriptor);
             }}};
  }

 private:
  std::vector<int> locks_;
};

// A file another program takes before it is locked costs that attempt alone: the next file made
// serves the save, or the backup, which makes its own the same way.
TEST_F(AbandonedTemporaryFiles, AFileTakenBeforeItsLockCostsOnlyThatAttempt) {
  ASSERT_TRUE(load_file(fixture_path("every_section.staff"), data, locale));
  ASSERT_TRUE(save());
  const std::string saved = read_text_file(target);
  const program_folder_guard program(folder / "program");
  const std::filesystem::path backup = backup_folder() / "Club_31_12_2012_14_05_09.staff";
  file_taker other_program;
  struct taken_file {
    const char* whose;
    int made;  // the save makes its file first, the backup after it
  };
  for (const auto& [how, take] : other_program.ways()) {
    for (const auto& [whose, made] : {taken_file{"the save's", 1}, taken_file{"the backup's", 2}}) {
      SCOPED_TRACE(std::string("another program ") + how + " " + whose + " first file");
      int files_made = 0;
      const file_test_seams_guard peer(between_creating_and_locking([&](const auto& file) {
        if (++files_made == made) {
          take(file);
        }
      }));
      std::string backup_warning;
      data.file.file_name = target.string();
      EXPECT_TRUE(save_data(target.string(), data, {locale, clock}, backup_warning))
          << get_last_error();
      EXPECT_EQ(files_made, 3);
      EXPECT_EQ(backup_warning, "");
      EXPECT_TRUE(read_text_file(backup) == saved) << "no whole backup";
      EXPECT_TRUE(read_text_file(target) == saved) << "the file was not saved whole";
      EXPECT_EQ(files_in(folder.path()), (std::vector<std::string>{"Club.staff", "program"}));
      std::filesystem::remove_all(backup_folder());
    }
  }
}

// A save whose every temporary file another program takes says so, and leaves none of them.
TEST_F(AbandonedTemporaryFiles, EveryFileTakenBeforeItsLockFailsTheSaveSayingSo) {
  ASSERT_TRUE(save());
  const std::string saved = read_text_file(target);
  file_taker other_program;
  for (const auto& [how, act] : other_program.ways()) {
    SCOPED_TRACE(std::string("another program ") + how + " each file");
    const file_test_seams_guard hook(between_creating_and_locking(act));
    EXPECT_FALSE(save());
    EXPECT_EQ(get_last_error(), "save_data failed to open file " + target.string() +
                                    ": another program took each temporary file made in the "
                                    "folder before it could be locked");
    EXPECT_EQ(read_text_file(target), saved);
    EXPECT_EQ(temporary_files_in(folder.path()), std::vector<std::string>{});
  }
}

// As a file system shows it that keeps no append-only flag of its own, a network share's: the
// folder is found append-only only once the rename is refused. The save says so and leaves only
// the empty file it could not remove.
TEST_F(AbandonedTemporaryFiles, AFolderFoundAppendOnlyAtTheRenameFailsTheSaveSayingSo) {
  ASSERT_TRUE(save());
  const std::string saved = read_text_file(target);
  std::optional<append_only_folder> append_only;
  const file_test_seams_guard hook(
      between_creating_and_locking([&](const auto&) { append_only.emplace(folder.path()); }));
  const bool saved_again = save();
  if (!append_only || !append_only->is_set()) {
    GTEST_SKIP() << "the file system keeps no append-only flag here, or this user may not set it";
  }
  EXPECT_FALSE(saved_again);
  EXPECT_EQ(get_last_error(), "save_data failed to open file " + target.string() + ": the folder " +
                                  folder.path().string() +
                                  " is append-only: files may be added there but none renamed or "
                                  "removed, which saving needs beside the file");
  EXPECT_EQ(read_text_file(target), saved);
  const std::vector<std::string> left = temporary_files_in(folder.path());
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(std::filesystem::file_size(folder / left.front()), 0u);
}

// What the sweep examined is what it opens and removes: a file put at the name after the sweep
// examined the leftover there is neither opened nor removed.
TEST(TemporaryFileSweep, RemovesOnlyTheFileItExamined) {
  const scratch_folder folder;
  const std::filesystem::path stand_in = folder / "stand_in";
  struct sweep_case {
    const char* what_took_the_name;
    std::function<void()> make_stand_in;  // at stand_in, moved over the leftover's name
    std::filesystem::file_type left;      // at the leftover's name after the sweep
  };
  const sweep_case cases[] = {
      {"nothing", [] {}, std::filesystem::file_type::not_found},
      {"a pipe with a reader", [&] { ASSERT_EQ(::mkfifo(stand_in.c_str(), 0600), 0); },
       std::filesystem::file_type::fifo},
      {"another regular file", [&] { write_text_file(stand_in, "another"); },
       std::filesystem::file_type::regular},
  };
  for (const auto& [what_took_the_name, make_stand_in, left] : cases) {
    SCOPED_TRACE(what_took_the_name);
    const std::filesystem::path leftover = folder / leftover_name(ended_process());
    write_text_file(leftover, "partial");
    make_stand_in();
    const bool has_stand_in = std::filesystem::exists(std::filesystem::symlink_status(stand_in));
    // A reader, so that opening the pipe for writing would succeed.
    const int pipe_reader = left == std::filesystem::file_type::fifo
                                ? ::open(stand_in.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)
                                : -1;
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    if (has_stand_in) {
      ASSERT_GE(::inotify_add_watch(watch, stand_in.c_str(), IN_OPEN), 0);
    }
    const file_test_seams_guard hook({.sweep_examined = [&](const std::filesystem::path& examined) {
      EXPECT_EQ(examined, leftover);
      if (has_stand_in) {
        std::filesystem::rename(stand_in, leftover);
      }
    }});

    remove_abandoned_temporary_files(folder.path(), folder / "Club.staff");
    EXPECT_EQ(std::filesystem::symlink_status(leftover).type(), left);
    inotify_event event;
    EXPECT_LT(::read(watch, &event, sizeof event), 0) << "what took the name was opened";
    if (left == std::filesystem::file_type::regular) {
      EXPECT_EQ(read_text_file(leftover), "another");
    }
    if (pipe_reader >= 0) {
      ::close(pipe_reader);
    }
    ::close(watch);
    std::filesystem::remove(leftover);
  }
}

// A file under its name for creation is taken once it has stood some minutes unlocked, by the
// clock of the file system, which stamped it: a save on another computer may be about to lock
// a fresher one.
TEST(TemporaryFileSweep, TakesAFileUnderItsNameForCreationOnlyOnceItHasStood) {
  const scratch_folder folder;
  struct age_case {
    const char* made;
    std::chrono::seconds from_now;
    bool taken;
  };
  const age_case cases[] = {
      {"just now", std::chrono::seconds(0), false},
      {"a minute ago", -std::chrono::minutes(1), false},
      {"an hour ago", -std::chrono::hours(1), true},
      {"an hour ahead, by a clock turned back since", std::chrono::hours(1), false},
  };
  for (const auto& [made, from_now, taken] : cases) {
    SCOPED_TRACE(made);
    const std::filesystem::path file =
        folder / (".staff-" + std::to_string(ended_process()) + "-0123456789ab.new");
    write_text_file(file, "");
    set_modified(file, from_now);
    remove_abandoned_temporary_files(folder.path(), folder / "Club.staff");
    EXPECT_EQ(std::filesystem::exists(file), !taken);
    std::filesystem::remove(file);
  }
}

}  // namespace
