/*
 * Creates the benchmarks' .staff files on demand in one folder per process under the system
 * temporary directory. generated_file and refused_copy each keep a static map from staff count to
 * path, so each file is written at most once per process. refused_copy asks generated_file for its
 * source first. The folder is a function-local static, made on the first call and removed with its
 * contents when static objects are destroyed at normal program end.
 */
#include "bench_files.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "staff_file_generator.h"

namespace {

constexpr int items_per_staff = 40;

class bench_folder {
 public:
  bench_folder()
      : path_(std::filesystem::temp_directory_path() /
              ("generated_staff_" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(path_);
  }
  ~bench_folder() {
    // The error_code overload turns a failed removal into an ignored code rather than an exception
    // out of a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

const std::filesystem::path& folder() {
  static const bench_folder folder;
  return folder.path();
}

}  // namespace

bool write_bench_file(const std::filesystem::path& path, int staff_count) {
  staff_file_options options;
  // Seeding from the count gives the same bytes for the same count on every run.
  options.seed = static_cast<std::uint64_t>(staff_count);
  options.staff_count = staff_count;
  options.items_per_staff = items_per_staff;
  options.variations = false;  // the writer's own form, as a saved file has it
  return write_generated_staff_file(path, options);
}

void write_refused_copy(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::ofstream out(to, std::ios::binary);
  out << read_bytes(from) << "\"1\";\"2\"\n";
}

const std::filesystem::path& generated_file(int staff_count) {
  static std::map<int, std::filesystem::path> files;
  auto found = files.find(staff_count);
  if (found == files.end()) {
    const std::filesystem::path path = folder() / (std::to_string(staff_count) + ".staff");
    if (!write_bench_file(path, staff_count)) {
      // Callers get back a reference to a path and have no way to learn of a failure, so a failed
      // write stops the program.
      std::abort();
    }
    found = files.emplace(staff_count, path).first;
  }
  return found->second;
}

std::filesystem::path scratch_file(const std::string& name) {
  return folder() / name;
}

std::string read_bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

const std::filesystem::path& refused_copy(int staff_count) {
  static std::map<int, std::filesystem::path> copies;
  auto [found, made] = copies.try_emplace(staff_count);
  if (made) {
    found->second = scratch_file("refused_" + std::to_string(staff_count) + ".staff");
    write_refused_copy(generated_file(staff_count), found->second);
  }
  return found->second;
}
