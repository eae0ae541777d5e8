#include "staff_backup.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>

#include "last_error.h"
#include "owned_descriptor.h"
#include "program_paths.h"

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

// Copies the regular file `source` over `target`, which gets the source's mode when it is new.
// Both descriptors are close-on-exec, as every other descriptor of a save: a process started
// meanwhile must not hold either file open. The errno of the first failure, or 0.
int copy_regular_file(const std::filesystem::path& source, const std::filesystem::path& target) {
  owned_descriptor from(::open(source.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  struct stat status {};
  if (from.get() < 0 || ::fstat(from.get(), &status) != 0) {
    return errno;
  }
  if (!S_ISREG(status.st_mode)) {
    return ENOTSUP;
  }
  owned_descriptor to(
      ::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, status.st_mode & 0777));
  if (to.get() < 0) {
    return errno;
  }
  std::array<char, 1 << 16> buffer;
  for (;;) {
    const ssize_t read = ::read(from.get(), buffer.data(), buffer.size());
    if (read < 0 && errno == EINTR) {
      continue;
    }
    if (read < 0) {
      return errno;
    }
    if (read == 0) {
      return to.close();
    }
    if (const int error = write_all(to.get(), buffer.data(), static_cast<std::size_t>(read))) {
      return error;
    }
  }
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
  if (const int copy_error = copy_regular_file(source, target)) {
    return warning(system_reason(copy_error));
  }
  return {};
}
