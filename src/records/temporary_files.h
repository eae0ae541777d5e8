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

// True for a name of that form, or of the form a file has before it takes such a name (ending
// in ".new" instead), which the next save in the folder removes once no save writes the file:
// no file the user keeps may bear one.
bool is_temporary_file_name(std::string_view name);

// Creates a temporary file of a fresh name in the folder, with the mode, and takes its lock
// before the file has any name: it is created unnamed and linked under its name once locked, so
// that a save killed in between leaves nothing, and no sweep takes the file for a leftover while
// it is not yet locked. Where the file system refuses unnamed files, it is created under a name
// of the same form ending in ".new", locked, and then renamed; a save killed in between leaves
// that file to the next sweep. Nothing is created in a folder that is append-only, where the
// temporary file could neither take the target's place nor be removed. The descriptor, holding
// the lock, and the file's path; or -1 with errno set to the reason the last attempt failed
// (EPERM for an append-only folder).
int create_temporary_file(const std::filesystem::path& folder, mode_t mode,
                          std::filesystem::path& path);

// True when files may be added to the folder but none renamed or removed there.
bool is_append_only_folder(const std::filesystem::path& folder);

// Removes the temporary files in the folder whose save no longer runs: the process their name
// carries is gone and nobody holds their lock. The file at `kept`, the one just saved, stays
// whatever its name, as do files of other names, files that are no regular files and those it
// cannot examine or lock.
void remove_abandoned_temporary_files(const std::filesystem::path& folder,
                                      const std::filesystem::path& kept);

// For tests: called with a file's path once a sweep has examined the file the name leads to,
// before it opens, locks and removes it. None when empty.
void set_sweep_examined_hook(std::function<void(const std::filesystem::path&)> hook);

// For tests: called with the descriptor of a fresh temporary file, once it is locked and before
// it takes its temporary name. None when empty.
void set_temporary_created_hook(std::function<void(int descriptor)> hook);

// For tests: creates temporary files as on a file system that refuses unnamed ones.
void set_unnamed_temporary_files_refused(bool refused);
