#pragma once

#include <cstddef>
#include <optional>

// How a save shares the formatting of its record lines out among threads while the calling
// thread writes what they formatted. The defaults suit the program; tests choose their own to
// run the threaded formatting on any machine.
struct save_threads {
  // Threads besides the caller's; nothing: as many as suit the processors the process may use.
  std::optional<int> workers;
  // A batch holds as many records as the room of their longest lines fits in this many bytes,
  // at least one: enough to make the hand-over's cost small beside the formatting, few enough
  // that writing starts soon. A file that fills no batch is formatted on the calling thread.
  std::size_t batch_bytes = 256 * 1024;
};
