#include "temporary_files.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "file_test_seams.h"
#include "owned_descriptor.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view name_start = ".staff-";
constexpr std::string_view name_end = ".tmp";
// The name a temporary file has until it is locked, where the file system refuses unnamed files.
constexpr std::string_view creating_name_end = ".new";
static_assert(name_end.size() == creating_name_end.size());
// How long a file under its name for creation must have stood before a sweep takes it for one
// whose writer was killed. A live writer locks it at once, but one held up, by a slow file server
// or a suspended process, must not lose it; what a killed one left is empty, and may wait.
constexpr std::time_t creating_file_grace_seconds = 5 * 60;
constexpr int max_name_attempts = 100;
constexpr std::size_t random_digits = 12;
constexpr std::string_view hex_digits = "0123456789abcdef";

class temporary_file_category : public std::error_category {
 public:
  const char* name() const noexcept override { return "temporary file"; }
  std::string message(int error) const override {
    switch (static_cast<temporary_file_errc>(error)) {
      case temporary_file_errc::append_only:
        return "the folder is append-only: files may be added there but none renamed or removed";
      case temporary_file_errc::taken:
        return "another program took each temporary file made in the folder before it could be "
               "locked";
    }
    return "unknown error";
  }
};

std::error_code last_system_error() {
  return {errno, std::generic_category()};
}

// The process id a temporary file's name carries, of either form; nothing for any other name.
std::optional<pid_t> writer_of(std::string_view name) {
  if (!name.starts_with(name_start) ||
      !(name.ends_with(name_end) || name.ends_with(creating_name_end))) {
    return std::nullopt;
  }
  name.remove_prefix(name_start.size());
  name.remove_suffix(name_end.size());
  const std::size_t dash = name.find('-');
  if (dash == std::string_view::npos || name.size() - dash - 1 != random_digits ||
      name.find_first_not_of(hex_digits, dash + 1) != std::string_view::npos) {
    return std::nullopt;
  }
  pid_t process = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + dash, process);
  if (error != std::errc() || end != name.data() + dash || process <= 0) {
    return std::nullopt;
  }
  return process;
}

// A process that exists, even of another user, counts as running.
bool is_running(pid_t process) {
  return ::kill(process, 0) == 0 || errno != ESRCH;
}

bool same_file(const struct stat& one, const struct stat& other) {
  return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

// True when the open file is still the one the name leads to: not removed, nor replaced by
// another.
bool is_linked_as(int descriptor, const fs::path& path) {
  struct stat opened {};
  struct stat named {};
  return ::fstat(descriptor, &opened) == 0 && opened.st_nlink > 0 &&
         ::lstat(path.c_str(), &named) == 0 && same_file(opened, named);
}

const file_test_seams& seams() {
  return file_test_seams_in_force();
}

void call_temporary_created_seam(int descriptor) {
  if (seams().temporary_created) {
    seams().temporary_created(descriptor);
  }
}

// The path through which the open file is reached, also when it has no name.
std::string reached_path(int descriptor) {
  return "/proc/self/fd/" + std::to_string(descriptor);
}

// Removes the file when it is a regular file other than `kept` and its lock can be taken: no
// process writes it any more; a file under its name for creation must also have been modified
// last at least the grace before `now`. The name is looked up once, without following a link
// and without opening what it names; the checks, the lock and the removal then concern the file
// found, so that a pipe or device put at the name meanwhile is neither opened nor removed.
// Opened for writing, which some file systems need for the lock; a file the user may not write
// stays, as does every file when /proc, through which the file found is opened again, is
// missing.
void remove_if_unlocked(const fs::path& path, const struct stat* kept,
                        std::optional<std::time_t> now) {
  const owned_descriptor found(::open(path.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
  struct stat examined {};
  if (found.get() < 0 || ::fstat(found.get(), &examined) != 0 || !S_ISREG(examined.st_mode) ||
      (kept != nullptr && same_file(examined, *kept))) {
    return;
  }
  // A clock turned back since the file was made only delays its removal.
  if (path.filename().native().ends_with(creating_name_end) &&
      (!now || examined.st_mtim.tv_sec > *now - creating_file_grace_seconds)) {
    return;
  }
  if (seams().sweep_examined) {
    seams().sweep_examined(path);
  }
  const owned_descriptor opened(
      ::open(reached_path(found.get()).c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
  // Only the file examined is removed, and only while it still has the name.
  if (opened.get() >= 0 && ::flock(opened.get(), LOCK_EX | LOCK_NB) == 0 &&
      is_linked_as(opened.get(), path)) {
    ::unlink(path.c_str());
  }
}

// A fresh name of the form, with the given end.
std::string fresh_name(std::string_view end) {
  thread_local std::mt19937_64 random{std::random_device{}()};
  std::string name = std::string(name_start) + std::to_string(::getpid()) + "-";
  std::uint64_t bits = random();
  for (std::size_t digit = 0; digit < random_digits; ++digit, bits >>= 4) {
    name += hex_digits[bits & 15];
  }
  return name += end;
}

// The temporary file's name for one under its creating name: same process and digits.
std::string temporary_name_of(std::string creating_name) {
  creating_name.resize(creating_name.size() - creating_name_end.size());
  return creating_name += name_end;
}

// The errors of an unnamed file's creation after which a named one is tried: the kernel or the
// file system knows no unnamed files, or /proc, through which it is named, is missing.
bool refuses_unnamed_files(int error) {
  return error == EOPNOTSUPP || error == EISDIR || error == EINVAL || error == ENOENT;
}

// Links the open file under the name; never replaces what has the name, so that a link planted
// there is not written through.
bool link_descriptor(int descriptor, const fs::path& name) {
  return ::linkat(AT_FDCWD, reached_path(descriptor).c_str(), AT_FDCWD, name.c_str(),
                  AT_SYMLINK_FOLLOW) == 0;
}

// Renames the file to a name that nothing has; false with errno set, EEXIST when the name was
// taken.
bool rename_without_replacing(const fs::path& from, const fs::path& to) {
  if (seams().exclusive_naming_refused) {
    errno = EINVAL;
    return false;
  }
  return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0;
}

// The errors of a file system, or a kernel, that cannot rename without replacing.
bool cannot_rename_without_replacing(int error) {
  return error == EINVAL || error == ENOSYS;
}

// Gives the file a second name, never replacing what has it; false with errno set.
bool link_name(const fs::path& from, const fs::path& to) {
  if (seams().exclusive_naming_refused) {
    errno = EPERM;
    return false;
  }
  return ::link(from.c_str(), to.c_str()) == 0;
}

// The errors of a file system that makes no second links; FUSE ones answer EPERM.
bool makes_no_links(int error) {
  return error == EPERM || error == ENOSYS || error == EOPNOTSUPP;
}

// Creates an unnamed file in the folder and locks it, which nobody else can reach yet. The
// descriptor, or -1 with errno set.
int create_unnamed_file(const fs::path& folder, mode_t mode) {
  owned_descriptor file(::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode));
  if (file.get() < 0) {
    return -1;
  }
  // It is named through /proc, which must be there.
  if (struct stat reached{}; ::stat(reached_path(file.get()).c_str(), &reached) != 0) {
    const int reason = errno;
    file.close();
    errno = reason;
    return -1;
  }
  // A file system without locks leaves the file to the process id alone.
  ::flock(file.get(), LOCK_EX | LOCK_NB);
  call_temporary_created_seam(file.get());
  return file.release();
}

// Links the unnamed file under a fresh temporary name; false with errno set.
bool name_unnamed_file(int descriptor, const fs::path& folder, fs::path& path) {
  for (int attempt = 0; attempt < max_name_attempts; ++attempt) {
    path = folder / fresh_name(name_end);
    if (link_descriptor(descriptor, path)) {
      return true;
    }
    if (errno != EEXIST) {
      break;
    }
  }
  path.clear();
  return false;  // errno is EEXIST when every name drawn was taken
}

// True when files may be added to the folder but none renamed or removed there, as far as its
// file system shows.
bool is_append_only_folder(const fs::path& folder) {
  const owned_descriptor opened(
      ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC));
  int flags = 0;
  return opened.get() >= 0 && ::ioctl(opened.get(), FS_IOC_GETFLAGS, &flags) == 0 &&
         (flags & FS_APPEND_FL) != 0;
}

// Creates the file under a name of the form that ends in ".new", locks it and renames it, in a
// folder that does not show itself append-only. The descriptor, or -1 with the reason in
// `error`.
int create_named_file(const fs::path& folder, mode_t mode, fs::path& path, std::error_code& error) {
  for (int attempt = 0; attempt < max_name_attempts; ++attempt) {
    const std::string creating_name = fresh_name(creating_name_end);
    const fs::path creating = folder / creating_name;
    // Exclusive, so that neither another process nor a link planted at the name is ever written
    // through; the mode is the final file's from the start.
    owned_descriptor descriptor(
        ::open(creating.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
    if (descriptor.get() < 0) {
      error = last_system_error();
      if (errno == EEXIST) {
        continue;
      }
      return -1;
    }
    if (seams().temporary_creating) {
      seams().temporary_creating(creating);
    }
    // A sweep that cannot see this process, from another computer or another set of process
    // ids, leaves the file alone for some minutes; a program that sweeps by other rules may
    // take it before it is locked: it then holds the lock or has removed the file, and another
    // one is made. A file system without locks leaves the file to the process id alone.
    if (::flock(descriptor.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
      error = temporary_file_errc::taken;
      ::unlink(creating.c_str());
      continue;
    }
    if (!is_linked_as(descriptor.get(), creating)) {
      error = temporary_file_errc::taken;
      continue;
    }
    call_temporary_created_seam(descriptor.get());
    // The digits are the creating name's, which no other process drew, so that the rename
    // replaces no file but one planted there.
    path = folder / temporary_name_of(creating_name);
    if (::rename(creating.c_str(), path.c_str()) != 0) {
      const int refused = errno;
      const bool removed = ::unlink(creating.c_str()) == 0;
      // Made but neither renamed nor removed: the folder is append-only, where its file system
      // did not show it.
      error = !removed && refused == EPERM && errno == EPERM
                  ? make_error_code(temporary_file_errc::append_only)
                  : std::error_code(refused, std::generic_category());
      path.clear();
      return -1;
    }
    // What took an earlier attempt's file does not fail this one.
    error.clear();
    return descriptor.release();
  }
  return -1;
}

}  // namespace

std::error_code make_error_code(temporary_file_errc error) {
  static const temporary_file_category category;
  return {static_cast<int>(error), category};
}

bool is_temporary_file_name(std::string_view name) {
  return writer_of(name).has_value();
}

temporary_file::~temporary_file() {
  if (!path_.empty()) {
    ::unlink(path_.c_str());
  }
  if (descriptor_ >= 0) {
    ::close(descriptor_);
  }
}

std::error_code temporary_file::create_for_replacement(const fs::path& folder, mode_t mode) {
  // There the file could be created but neither put in the other's place nor removed.
  if (is_append_only_folder(folder)) {
    return temporary_file_errc::append_only;
  }
  if (!seams().unnamed_files_refused) {
    owned_descriptor unnamed(create_unnamed_file(folder, mode));
    if (unnamed.get() >= 0) {
      if (!name_unnamed_file(unnamed.get(), folder, path_)) {
        return last_system_error();
      }
      descriptor_ = unnamed.release();
      return {};
    }
    if (!refuses_unnamed_files(errno)) {
      return last_system_error();
    }
  }
  std::error_code error;
  descriptor_ = create_named_file(folder, mode, path_, error);
  return error;
}

std::error_code temporary_file::create_for_new_file(const fs::path& folder, mode_t mode) {
  if (!seams().unnamed_files_refused) {
    descriptor_ = create_unnamed_file(folder, mode);
    if (descriptor_ >= 0 || !refuses_unnamed_files(errno)) {
      return descriptor_ >= 0 ? std::error_code() : last_system_error();
    }
  }
  // There a named file could be created but neither renamed nor removed.
  if (is_append_only_folder(folder)) {
    return temporary_file_errc::append_only;
  }
  std::error_code error;
  descriptor_ = create_named_file(folder, mode, path_, error);
  return error;
}

bool temporary_file::give_name(const fs::path& name) {
  if (path_.empty()) {
    return link_descriptor(descriptor_, name);
  }
  if (rename_without_replacing(path_, name)) {
    path_.clear();
    return true;
  }
  if (!cannot_rename_without_replacing(errno)) {
    return false;
  }
  // A file system that cannot rename without replacing gets the name as a second link; the
  // temporary one goes with this object.
  if (link_name(path_, name)) {
    return true;
  }
  if (!makes_no_links(errno)) {
    return false;
  }
  // One that can do neither gets a plain rename once nothing is seen at the name, as far as its
  // file system lets that be seen: what another program puts there in the moment between is
  // replaced.
  if (struct stat found{}; ::lstat(name.c_str(), &found) == 0) {
    errno = EEXIST;
    return false;
  }
  if (errno != ENOENT || ::rename(path_.c_str(), name.c_str()) != 0) {
    return false;
  }
  path_.clear();
  return true;
}

void sync_folder(const fs::path& folder) {
  const owned_descriptor opened(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (opened.get() >= 0) {
    ::fsync(opened.get());
  }
}

void remove_abandoned_temporary_files(const fs::path& folder, const fs::path& kept) {
  struct stat kept_status {};
  const bool kept_exists = ::stat(kept.c_str(), &kept_status) == 0;
  // Now by the clock that stamps the folder's files, the file system's, whatever this
  // computer's clock says: the folder and the kept file were just changed.
  std::optional<std::time_t> now;
  if (struct stat folder_status{}; ::stat(folder.c_str(), &folder_status) == 0) {
    now = folder_status.st_mtim.tv_sec;
  }
  if (kept_exists) {
    now = std::max(now.value_or(kept_status.st_mtim.tv_sec), kept_status.st_mtim.tv_sec);
  }
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    const std::optional<pid_t> writer = writer_of(entry->path().filename().native());
    if (writer && !is_running(*writer)) {
      remove_if_unlocked(entry->path(), kept_exists ? &kept_status : nullptr, now);
    }
  }
}
