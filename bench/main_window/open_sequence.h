#pragma once

#include <string>
#include <vector>

// A sequence of File > Open in one window, run in a child process of its own so that each
// sequence starts from the memory of a process that has opened nothing yet, as the editor does.

// The staff count of a step whose file the reader must refuse; the file open before stays.
constexpr int refused_open = -1;

struct open_step {
  std::string file;
  int staff_count;  // the staff listed after the open, or refused_open
  // The window left idle this long before the open: a pause lets the system take back the
  // memory the previous open freed, which the next open must then be given afresh.
  int pause_ms = 0;
};

// What the child measured at one step.
struct step_figures {
  double ms = 0;            // from the menu command until the window has settled
  double cpu_ms = 0;        // the processor time of all the process's threads meanwhile, which
                            // other programs on a busy machine disturb less
  double faults = 0;        // minor page faults: pages the system handed out on first use
  double resident_mib = 0;  // the process's resident memory once the window has settled
  // Of that, what the system cannot take back without the process's say: resident memory but
  // the pages the process gave back lazily (MADV_FREE), which the system may take when it needs
  // them.
  double held_mib = 0;
};

// Whether this process is such a child, and then its work: opens each file through File > Open
// in one window and prints the figures of each step; non-zero when an open did not end as
// expected.
bool is_open_sequence_child(int argc, char** argv);
int run_open_sequence_child(int argc, char** argv);

// Runs the sequence in a child of this program; the figures of each step, or none when the child
// failed.
std::vector<step_figures> run_open_sequence(const std::vector<open_step>& steps);
