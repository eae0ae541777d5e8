// Writes the benchmarks' generated files into a folder, so that two builds can be timed from
// outside on the very same bytes (bench/compare_file_open.sh):
//   write_bench_files FOLDER 1000 30000 100000 --refused 30000
// gives FOLDER/1000.staff, FOLDER/30000.staff and FOLDER/100000.staff, and a copy of the
// 30,000-staff file that the reader refuses at its last line, FOLDER/refused_30000.staff.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench_files.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s FOLDER STAFF_COUNT... [--refused STAFF_COUNT]\n", argv[0]);
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  const auto file = [&](const std::string& count) { return folder / (count + ".staff"); };
  for (int i = 2; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--refused" && i + 1 < argc) {
      const std::string count = argv[++i];
      write_refused_copy(file(count), file("refused_" + count));
    } else if (!write_bench_file(file(argument), std::atoi(argument.c_str()))) {
      std::fprintf(stderr, "cannot write %s\n", file(argument).c_str());
      return 1;
    }
  }
  return 0;
}
