#pragma once

#include <unistd.h>

#include <cerrno>

// A file descriptor closed when it goes.
class owned_descriptor {
 public:
  explicit owned_descriptor(int descriptor) : descriptor_(descriptor) {}
  owned_descriptor(const owned_descriptor&) = delete;
  owned_descriptor& operator=(const owned_descriptor&) = delete;
  ~owned_descriptor() {
    if (descriptor_ >= 0) {
      ::close(descriptor_);
    }
  }
  int get() const { return descriptor_; }
  // Hands the descriptor over to the caller, who closes it.
  int release() {
    const int descriptor = descriptor_;
    descriptor_ = -1;
    return descriptor;
  }
  // Closes now, for the error some file systems report only then; the errno, or 0.
  int close() {
    const int result = ::close(release());
    return result == 0 ? 0 : errno;
  }

 private:
  int descriptor_;
};
