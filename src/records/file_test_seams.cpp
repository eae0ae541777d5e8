/*
 * Holds one process-wide set of seams, empty until a test replaces it whole with
 * set_file_test_seams.
 */
#include "file_test_seams.h"

#include <utility>

namespace {

file_test_seams& seams_in_force() {
  static file_test_seams seams;
  return seams;
}

}  // namespace

void set_file_test_seams(file_test_seams seams) {
  seams_in_force() = std::move(seams);
}

const file_test_seams& file_test_seams_in_force() {
  return seams_in_force();
}
