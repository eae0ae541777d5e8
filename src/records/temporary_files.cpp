#include "temporary_files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <optional>
#include <random>
#include <string_view>
#include <system_error>
#include <utility>

#include "owned_descriptor.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view name_start = ".staff-";
constexpr std::string_view name_end = ".tmp";
// The name a temporary file has until it is locked: one the sweep ignores.
constexpr std::string_view creating_name_end = ".new";
constexpr int max_name_attempts = 100;
constexpr std::size_t random_digits = 12;
constexpr std::string_view hex_digits = "0123456789abcdef";

// The process id a temporary file's name carries; nothing for any other name.
std::optional<pid_t> writer_of(std::string_view name) {
  if (!name.starts_with(name_start) || !name.ends_with(name_end)) {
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

std::function<void(const fs::path&)>& sweep_examined_hook() {
  static std::function<void(const fs::path&)> hook;
  return hook;
}

// Removes the file when it is a regular file other than `kept` and its lock can be taken: no
// save writes it any more. The name is looked up once, without following a link and without
// opening what it names; the checks, the lock and the removal then concern the file found, so
// that a pipe or device put at the name meanwhile is neither opened nor removed. Opened for
// writing, which some file systems need for the lock; a file the user may not write stays, as
// does every file when /proc, through which the file found is opened again, is missing.
void remove_if_unlocked(const fs::path& path, const struct stat* kept) {
  const owned_descriptor found(::open(path.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
  struct stat examined {};
  if (found.get() < 0 || ::fstat(found.get(), &examined) != 0 || !S_ISREG(examined.st_mode) ||
      (kept != nullptr && same_file(examined, *kept))) {
    return;
  }
  if (sweep_examined_hook()) {
    sweep_examined_hook()(path);
  }
  const std::string reopened = "/proc/self/fd/" + std::to_string(found.get());
  const owned_descriptor opened(::open(reopened.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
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

}  // namespace

bool is_temporary_file_name(std::string_view name) {
  return writer_of(name).has_value();
}

int create_temporary_file(const fs::path& folder, mode_t mode, fs::path& path) {
  int reason = 0;  // why the last attempt failed
  for (int attempt = 0; attempt < max_name_attempts; ++attempt) {
    const std::string creating_name = fresh_name(creating_name_end);
    const fs::path creating = folder / creating_name;
    // Exclusive, so that neither another save nor a link planted at the name is ever written
    // through; the mode is the target's from the start.
    owned_descriptor descriptor(
        ::open(creating.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
    if (descriptor.get() < 0) {
      if (errno == EEXIST) {
        reason = errno;
        continue;
      }
      return -1;
    }
    // A file system without locks leaves the file to the process id alone.
    if (::flock(descriptor.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
      reason = errno;
      ::unlink(creating.c_str());
      continue;
    }
    // The digits are the creating name's, which no other save drew, so that the rename
    // replaces no file but one planted there.
    path = folder / temporary_name_of(creating_name);
    if (::rename(creating.c_str(), path.c_str()) != 0) {
      const int reason = errno;
      ::unlink(creating.c_str());
      errno = reason;
      return -1;
    }
    return descriptor.release();
  }
  errno = reason;
  return -1;
}

void remove_abandoned_temporary_files(const fs::path& folder, const fs::path& kept) {
  struct stat kept_status {};
  const bool kept_exists = ::stat(kept.c_str(), &kept_status) == 0;
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    const std::optional<pid_t> writer = writer_of(entry->path().filename().native());
    if (writer && !is_running(*writer)) {
      remove_if_unlocked(entry->path(), kept_exists ? &kept_status : nullptr);
    }
  }
}

void set_sweep_examined_hook(std::function<void(const fs::path&)> hook) {
  sweep_examined_hook() = std::move(hook);
}
