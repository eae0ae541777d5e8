#pragma once

#include <filesystem>
#include <functional>

// Where tests reach into the making of saved files and backups: to act at a moment no real run
// lets them choose, or to have this file system behave as another does. A real run leaves every
// seam empty, which changes nothing.
struct file_test_seams {
  // Called with a file's path once a sweep has examined the file the name leads to, before it
  // opens, locks and removes it.
  std::function<void(const std::filesystem::path&)> sweep_examined = {};
  // Called with the path of a file just created under its name for creation, where unnamed files
  // are refused, before it is locked.
  std::function<void(const std::filesystem::path&)> temporary_creating = {};
  // Called with the descriptor of a fresh temporary file, once it is locked and before it takes
  // its temporary name, if it takes one.
  std::function<void(int descriptor)> temporary_created = {};
  // Called while a backup copy holds the source and its copy open, before it reads.
  std::function<void()> backup_copying = {};
  // Temporary files are made as on a file system that refuses unnamed ones (network shares,
  // FUSE).
  bool unnamed_files_refused = false;
  // A complete temporary file that has a name takes its final one as on a file system that can
  // neither rename without replacing (renameat2 answers EINVAL) nor make a second link (link
  // answers EPERM); such a file system refuses unnamed files as well.
  bool exclusive_naming_refused = false;
};

// Puts the seams in force, replacing all those before.
void set_file_test_seams(file_test_seams seams);
const file_test_seams& file_test_seams_in_force();
