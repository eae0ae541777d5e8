#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string_view>
#include <system_error>
#include <type_traits>

// The temporary files that saves and backups write in the folder of the file they make. Each
// name carries the id of the process that writes it, and the writer holds a lock on the file
// until it has its final name, so that a file left by a process that was killed can be told
// from one being written, also from another computer that shares the folder.

// Their names, ".staff-<process id>-<12 hex digits>.tmp", are short, so that a target name of
// any allowed length still leaves room for one.

// True for a name of that form, or of the form a file has before it takes such a name (ending
// in ".new" instead), which a later save or backup in the folder removes once no process writes
// the file: no file the user keeps may bear one.
bool is_temporary_file_name(std::string_view name);

// The failures of making a temporary file that the system's error numbers do not tell.
enum class temporary_file_errc {
  append_only = 1,  // files may be added to the folder but none renamed or removed there
  taken,            // another program took each file made before it could be locked
};
std::error_code make_error_code(temporary_file_errc error);
template <>
struct std::is_error_code_enum<temporary_file_errc> : std::true_type {};

// A temporary file being written. It holds the file's lock while it lives, and the file's
// temporary name, if it still has one, goes with it.
class temporary_file {
 public:
  temporary_file() = default;
  temporary_file(const temporary_file&) = delete;
  temporary_file& operator=(const temporary_file&) = delete;
  ~temporary_file();

  // Creates the file in the folder, with the mode, under a fresh temporary name, for a caller
  // that renames it over the file it replaces. The lock is taken before the file has any name:
  // it is created unnamed and linked under its name once locked, so that a process killed in
  // between leaves nothing. Where the file system refuses unnamed files, it is created under a
  // name of the same form ending in ".new", locked, and then renamed; a process killed in
  // between leaves that file to a later sweep. Nothing is created in a folder that is
  // append-only, where the file could neither take the other's place nor be removed. The
  // reason when no file was made, the system's or a temporary_file_errc; a folder whose
  // append-only flag its file system does not show is found so only once the rename was
  // refused, and keeps the empty file made there.
  std::error_code create_for_replacement(const std::filesystem::path& folder, mode_t mode);

  // Creates the file for a caller that gives it a name of its own once it is complete
  // (give_name): unnamed where the file system allows it, so that nothing is left should the
  // process end first, even in an append-only folder; elsewhere named as by
  // create_for_replacement.
  std::error_code create_for_new_file(const std::filesystem::path& folder, mode_t mode);

  int descriptor() const { return descriptor_; }
  // Its temporary name; empty while it has none.
  const std::filesystem::path& path() const { return path_; }

  // Gives the complete file the name in its folder, where its temporary name goes; whatever has
  // the name already stays, so that a link there is not written through. A file system that can
  // neither rename without replacing nor link gives it by a plain rename once nothing is seen at
  // the name. False with errno set when that failed, EEXIST when the name was taken.
  bool give_name(const std::filesystem::path& name);
  // For a caller that renamed the file away from its temporary name.
  void forget_name() { path_.clear(); }

 private:
  int descriptor_ = -1;
  std::filesystem::path path_;
};

// Fsyncs the folder, so that a name given there is on disk too; a failure here changes nothing
// the user could act on, so it is not reported.
void sync_folder(const std::filesystem::path& folder);

// Removes the temporary files in the folder whose writer no longer runs: the process their name
// carries is gone and nobody holds their lock, and a file under its name for creation has stood
// for some minutes besides, since a live process on another computer may not have locked it
// yet. The file at `kept`, the one just made, stays whatever its name, as do files of other
// names, files that are no regular files and those it cannot examine or lock. The caller has
// just changed the folder: its time is the file system's clock's now.
void remove_abandoned_temporary_files(const std::filesystem::path& folder,
                                      const std::filesystem::path& kept);
