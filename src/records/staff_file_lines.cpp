#include "staff_file_lines.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "byte_blocks.h"

staff_file_lines::open_outcome staff_file_lines::open(const std::string& path) {
  reset();
  // Close-on-exec, so that no process started during a load holds the file open. The type is
  // that of the file opened, not of whatever had the name a moment before. O_NONBLOCK means
  // nothing to a regular file's reads, so it may stay.
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  struct stat status {};
  if (descriptor < 0 || ::fstat(descriptor, &status) != 0) {
    error_ = errno;
    if (descriptor >= 0) {
      ::close(descriptor);
    }
    return open_outcome::failed;
  }
  if (!S_ISREG(status.st_mode)) {
    ::close(descriptor);
    return open_outcome::not_a_regular_file;
  }
  file_.reset(::fdopen(descriptor, "rb"));
  if (!file_) {
    error_ = errno;
    ::close(descriptor);
    return open_outcome::failed;
  }
  buffer_ = std::make_unique<char[]>(buffer_size + readable_after_line);
  return open_outcome::opened;
}

void staff_file_lines::reset() {
  file_.reset();
  start_ = end_ = scanned_ = feeds_block_ = 0;
  feeds_ = 0;
  at_end_ = failed_ = false;
  error_ = 0;
  line_number_ = 0;
}

void staff_file_lines::fill() {
  std::memmove(buffer_.get(), buffer_.get() + start_, end_ - start_);
  end_ -= start_;
  scanned_ -= start_;
  start_ = 0;
  const std::size_t wanted = buffer_size - end_;
  const std::size_t read = std::fread(buffer_.get() + end_, 1, wanted, file_.get());
  end_ += read;
  if (read < wanted) {
    at_end_ = true;
    failed_ = std::ferror(file_.get()) != 0;
    error_ = failed_ ? errno : 0;
  }
}

bool staff_file_lines::look_further() {
  if (scanned_ == end_) {
    if (!file_ || at_end_ || end_ - start_ == buffer_size) {
      return false;
    }
    fill();
    if (scanned_ == end_) {
      return false;
    }
  }
  // The block may reach past end_ into bytes that can be read but mean nothing yet: the
  // buffer is followed by readable_after_line bytes, more than a block.
  static_assert(readable_after_line >= byte_blocks::block_size);
  feeds_block_ = scanned_;
  feeds_ = byte_blocks::bits_of_block(buffer_.get() + scanned_, '\n');
  const std::size_t left = end_ - scanned_;
  if (left < byte_blocks::block_size) {
    feeds_ &= (std::uint64_t{1} << left) - 1;
    scanned_ = end_;
  } else {
    scanned_ += byte_blocks::block_size;
  }
  return true;
}
