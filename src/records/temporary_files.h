#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string_view>

// The temporary files that saves write beside the file they replace. Each name carries the id
// of the process that writes it, and the writing save holds a lock on the file until it is in
// its place, so that a file left by a save that was killed can be told from one a running save
// is writing, also from another computer that shares the folder.

// Their names, ".staff-<process id>-<12 hex digits>.tmp", are short, so that a target name of
// any allowed length still leaves room for one.

// True for a name of that form, which the next save in the folder removes once no save writes
// the file: no file the user keeps may bear one.
bool is_temporary_file_name(std::string_view name);

// Creates a temporary file of a fresh name in the folder, with the mode, and takes its lock
// before the file bears that name: until then its name, of the same form but ending in ".new",
// is one the sweep ignores, so that no sweep takes the file for a leftover while it is not yet
// locked. A save killed in that moment leaves such a file for the user to remove. The
// descriptor, holding the lock, and the file's path; or -1 with errno set to the reason the
// last attempt failed.
int create_temporary_file(const std::filesystem::path& folder, mode_t mode,
                          std::filesystem::path& path);

// Removes the temporary files in the folder whose save no longer runs: the process their name
// carries is gone and nobody holds their lock. The file at `kept`, the one just saved, stays
// whatever its name, as do files of other names, files that are no regular files and those it
// cannot examine or lock.
void remove_abandoned_temporary_files(const std::filesystem::path& folder,
                                      const std::filesystem::path& kept);

// For tests: called with a file's path once a sweep has examined the file the name leads to,
// before it opens, locks and removes it. None when empty.
void set_sweep_examined_hook(std::function<void(const std::filesystem::path&)> hook);
