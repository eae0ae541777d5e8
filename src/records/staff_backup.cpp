#include "staff_backup.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <string>

#include "file_test_seams.h"
#include "last_error.h"
#include "owned_descriptor.h"
#include "program_paths.h"
#include "temporary_files.h"

namespace {

// Writes all of `size` bytes; the errno of a failure, or 0.
int write_all(int descriptor, const char* bytes, std::size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(descriptor, bytes, size);
    if (written < 0) {
      if (errno == EINTR) {
        continue;
      }
      return errno;
    }
    bytes += written;
    size -= static_cast<std::size_t>(written);
  }
  return 0;
}

// What stands at a name, for a message; nothing for a regular file.
const char* kind_of(mode_t mode) {
  switch (mode & S_IFMT) {
    case S_IFREG:
      return nullptr;
    case S_IFLNK:
      return "a symbolic link";
    case S_IFIFO:
      return "a named pipe";
    case S_IFDIR:
      return "a folder";
    case S_IFCHR:
    case S_IFBLK:
      return "a device";
    default:
      return "a socket";
  }
}

// Gives the complete copy the name `target`, replacing an earlier copy of the name, and leaves
// anything else there alone: a link is not written through, a pipe or a device is never opened,
// so that the copy neither writes elsewhere nor waits. The reason for the user, or nothing.
std::string name_copy(temporary_file& copy, const std::filesystem::path& target) {
  // Naming follows no link and replaces nothing that exists.
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (copy.give_name(target)) {
      return {};
    }
    struct stat found {};
    if (errno != EEXIST || ::lstat(target.c_str(), &found) != 0) {
      break;
    }
    if (const char* kind = kind_of(found.st_mode)) {
      return target.filename().string() + " there is " + kind + ", not a regular file";
    }
    // The earlier copy goes by its name alone, so that another name it may have keeps its
    // content.
    if (::unlink(target.c_str()) != 0) {
      break;
    }
  }
  return system_reason(errno);
}

// Copies the regular file `source` to `target`, which gets the source's mode, whole or not at
// all: the copy is written in the target's folder as a temporary file, unnamed where the file
// system allows it, and takes its own name once it is complete and on disk, so that a copy cut
// short leaves nothing that could be loaded for a backup. Both descriptors are close-on-exec, as
// every other descriptor of a save: a process started meanwhile must not hold either file open. The
// reason of the first failure, or nothing.
std::string copy_regular_file(const std::filesystem::path& source,
                              const std::filesystem::path& target) {
  owned_descriptor from(::open(source.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  struct stat status {};
  if (from.get() < 0 || ::fstat(from.get(), &status) != 0) {
    return system_reason(errno);
  }
  if (!S_ISREG(status.st_mode)) {
    return system_reason(ENOTSUP);
  }
  temporary_file copy;
  if (const std::error_code error =
          copy.create_for_new_file(target.parent_path(), status.st_mode & 0777)) {
    return error.message();
  }
  if (const file_test_seams& seams = file_test_seams_in_force(); seams.backup_copying) {
    seams.backup_copying();
  }
  std::array<char, 1 << 16> buffer;
  for (;;) {
    const ssize_t read = ::read(from.get(), buffer.data(), buffer.size());
    if (read < 0 && errno == EINTR) {
      continue;
    }
    if (read < 0) {
      return system_reason(errno);
    }
    if (read == 0) {
      break;
    }
    if (const int error =
            write_all(copy.descriptor(), buffer.data(), static_cast<std::size_t>(read))) {
      return system_reason(error);
    }
  }
  // A full disk often shows only here.
  if (::fsync(copy.descriptor()) != 0) {
    return system_reason(errno);
  }
  return name_copy(copy, target);
}

}  // namespace

std::string backup_file_name(const std::filesystem::path& source, const system_locale& locale,
                             const date_time& moment) {
  std::string stamp = locale.format_date_time(moment);
  std::ranges::replace_if(
      stamp, [](char c) { return c == '/' || c == ':' || c == ' '; }, '_');
  return source.stem().string() + "_" + stamp + ".staff";
}

std::filesystem::path backup_folder() {
  return program_folder() / "backup staff files";
}

std::string backup_staff_file(const std::filesystem::path& source, const system_locale& locale,
                              const system_clock_source& clock) {
  const std::filesystem::path folder = backup_folder();
  const std::filesystem::path target = folder / backup_file_name(source, locale, clock.now());
  const auto warning = [&](const std::string& reason) {
    return "No backup copy of " + source.string() + " could be made in " + folder.string() + ": " +
           reason;
  };
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    return warning(error.message());
  }
  if (const std::string reason = copy_regular_file(source, target); !reason.empty()) {
    return warning(reason);
  }
  sync_folder(folder);
  // Backups killed while they wrote may have left their temporary files here.
  remove_abandoned_temporary_files(folder, target);
  return {};
}
