#pragma once

#include <cstddef>
#include <optional>

// How a load shares the reading of its data lines out among threads. The defaults suit the
// program; tests choose their own to run the threaded reading on any machine.
struct load_threads {
  // Threads besides the caller's; nothing: as many as suit the processors the process may use.
  std::optional<int> workers;
  // A batch of lines goes to a thread at this many lines or bytes of text: enough to make the
  // hand-over's cost small beside the reading, few enough that every thread soon has one. A file
  // that fills no batch is read on the calling thread alone.
  std::size_t batch_lines = 2048;
  std::size_t batch_bytes = 256 * 1024;
};
