// Resident memory after each File > Open of a sequence in one window: the 30,000-staff file, the
// same file again, the 1,000-staff file, and a 30,000-staff file the reader refuses at its last
// line (the 1,000-staff file stays open). Beside each step, a fresh process that opened only the
// file then open. Goal: after every open, resident memory within 15% of the fresh process's.
// Each sequence runs as a child process of its own ("--opens <file> <staff count> ..."; a count
// of -1 marks a file that must be refused), so that no run inherits another's memory.
#include <benchmark/benchmark.h>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "bench_files.h"
#include "main_window/main_window.h"
#include "platform/owner_drawn_list_view.h"
#include "platform/scripted_dialog_service.h"
#include "record_form/editor_state.h"
#include "records/program_paths.h"
#include "records/record_store.h"
#include "window_bench_support.h"

namespace {

constexpr const char* opens_flag = "--opens";
constexpr int refused = -1;

// The process's resident memory in MiB, from /proc/self/status; negative when unknown.
double resident_mib() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0)
      return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
  }
  return -1.0;
}

// The child: opens each file through File > Open in one window, printing the resident memory
// after each open as "step<n>=MiB"; non-zero when an open did not end as expected.
int run_opens(int argc, char** argv) {
  QApplication app(argc, argv);
  const bench_locale locale;
  set_program_folder(STAFF_EDITOR_SOURCE_DIR);
  init_locale_settings(locale_data(), app_locale());
  scoped_scripted_dialogs dialogs;
  Tfrm_main window;
  window.show();
  let_window_settle();
  int listed = 0;
  for (int arg = 2, step = 0; arg + 1 < argc; arg += 2, ++step) {
    const int staff_count = std::atoi(argv[arg + 1]);
    // The record on screen is not committed: a generated record need not come back from the
    // pages unchanged, and the question about saving it would stop the open.
    editor().current_staff = nullptr;
    dialogs.queue_path(QFile::decodeName(argv[arg]));
    window.menu_open->trigger();
    let_window_settle();
    const bool as_expected = staff_count == refused
                                 ? window.list_box->count() == listed && !dialogs.shown().empty()
                                 : window.list_box->count() == staff_count;
    if (!as_expected)
      return 1;
    if (staff_count != refused)
      listed = staff_count;
    std::printf("step%d=%.1f ", step, resident_mib());
  }
  std::printf("\n");
  return 0;
}

// Runs a child with the files and counts; its figures by step, or an empty map when it failed.
std::map<int, double> run_child(const std::vector<std::pair<std::string, int>>& opens) {
  QStringList arguments{opens_flag};
  for (const auto& [file, staff_count] : opens)
    arguments << QFile::decodeName(QByteArray::fromStdString(file)) << QString::number(staff_count);
  QProcess child;
  child.start(QApplication::applicationFilePath(), arguments);
  std::map<int, double> figures;
  if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit ||
      child.exitCode() != 0)
    return figures;
  for (const QString& pair : QString::fromUtf8(child.readAllStandardOutput())
                                 .split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    const qsizetype equals = pair.indexOf(QLatin1Char('='));
    if (equals > 4)
      figures[pair.mid(4, equals - 4).toInt()] = pair.mid(equals + 1).toDouble();
  }
  return figures;
}

// The 30,000-staff file with a line of too few fields at its end, so that the reader has filled
// its blocks with the whole file when it refuses it.
std::string refused_file() {
  const std::filesystem::path path = scratch_file("refused_30000.staff");
  std::ofstream out(path, std::ios::binary);
  out << read_bytes(generated_file(30000)) << "\"1\";\"2\"\n";
  return path.string();
}

void resident_memory_after_opens(benchmark::State& state) {
  const std::string large = generated_file(30000).string();
  const std::string small = generated_file(1000).string();
  const std::vector<std::pair<std::string, int>> sequence = {
      {large, 30000}, {large, 30000}, {small, 1000}, {refused_file(), refused}};
  // What stays open after each step, for the fresh process to compare with.
  const std::vector<std::string> open_after = {large, large, small, small};
  const std::vector<const char*> names = {"open_30000", "open_30000_again", "open_1000",
                                          "refused_open"};
  for (auto _ : state) {
    const std::map<int, double> steps = run_child(sequence);
    const std::map<int, double> fresh_large = run_child({{large, 30000}});
    const std::map<int, double> fresh_small = run_child({{small, 1000}});
    if (steps.size() != sequence.size() || fresh_large.empty() || fresh_small.empty()) {
      state.SkipWithError("a child process failed");
      return;
    }
    std::printf("%-18s %10s %10s %7s\n", "step", "MiB", "fresh MiB", "ratio");
    for (std::size_t step = 0; step < sequence.size(); ++step) {
      const double mib = steps.at(static_cast<int>(step));
      const double fresh = (open_after[step] == large ? fresh_large : fresh_small).at(0);
      std::printf("%-18s %10.1f %10.1f %7.2f\n", names[step], mib, fresh, mib / fresh);
      state.counters[std::string(names[step]) + "_MiB"] = mib;
      state.counters[std::string(names[step]) + "_ratio"] = mib / fresh;
    }
    state.counters["fresh_30000_MiB"] = fresh_large.at(0);
    state.counters["fresh_1000_MiB"] = fresh_small.at(0);
  }
}
BENCHMARK(resident_memory_after_opens)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  use_desktop_sized_screen();
  if (argc >= 4 && std::strcmp(argv[1], opens_flag) == 0)
    return run_opens(argc, argv);
  return run_window_benchmarks(argc, argv);
}
