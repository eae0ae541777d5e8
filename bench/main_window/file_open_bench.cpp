// File > Open of a generated file of 10,000 staff, from the menu command until the staff list
// is filled and the first record shown. Goal: under 1.5 s. The counters say how often the
// progress bar moved and was drawn while the file was read.
//
// File > Open again and again in one window (reopen_in_one_window), each sequence in a child
// process of its own: the 30,000-staff file (40 items a staff) five times back to back, once
// more after the window stood idle for 5 s, a copy of it that the reader refuses at its last
// line, then the 1,000-staff file in its place; and the 100,000-staff file as a process's first
// open (open_100000). Each open is timed from the menu command until the window has settled;
// its "faults" are the pages the system handed the process afresh, its "cpu_ms" the processor
// time of all its threads. Run with --benchmark_repetitions for medians.
//
// A child runs on its own as `file_open_bench --opens FILE STAFF PAUSE_MS ...` (STAFF -1 for a
// file the reader must refuse) and prints "ms,cpu_ms,faults,resident_mib,held_mib" for each open,
// so that the same sequence can be timed from outside against another build.
#include <benchmark/benchmark.h>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QProgressBar>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "bench_files.h"
#include "main_window/main_window.h"
#include "open_sequence.h"
#include "platform/owner_drawn_list_view.h"
#include "platform/scripted_dialog_service.h"
#include "record_form/editor_state.h"
#include "records/program_paths.h"
#include "staff_file_generator.h"
#include "window_bench_support.h"

namespace fs = std::filesystem;

namespace {

// Counts the paints of one widget.
class paint_counter : public QObject {
 public:
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint)
      ++paints;
    return false;
  }
};

void open_generated_file(benchmark::State& state) {
  const int staff_count = static_cast<int>(state.range(0));
  const int items_per_staff = static_cast<int>(state.range(1));
  bench_locale locale;
  set_program_folder(STAFF_EDITOR_SOURCE_DIR);
  const fs::path file = fs::temp_directory_path() / "file_open_bench.staff";
  staff_file_options options;
  options.staff_count = staff_count;
  options.items_per_staff = items_per_staff;
  if (!write_generated_staff_file(file, options)) {
    state.SkipWithError("the generated file could not be written");
    return;
  }
  const QString path = QFile::decodeName(QByteArray::fromStdString(file.string()));
  scoped_scripted_dialogs dialogs;
  Tfrm_main window;
  window.show();
  QApplication::processEvents();

  int steps = 0;
  QObject::connect(window.ProgressBar1, &QProgressBar::valueChanged, [&steps] { ++steps; });
  paint_counter paints;
  window.ProgressBar1->installEventFilter(&paints);
  for (auto _ : state) {
    // The record of the last round is not committed: a generated record need not come back
    // from the pages unchanged, and the question about saving it would stop the open.
    editor().current_staff = nullptr;
    dialogs.queue_path(path);
    window.menu_open->trigger();
    if (window.list_box->count() != staff_count) {
      state.SkipWithError("the generated file was not listed");
      break;
    }
  }
  state.counters["progress_steps"] = benchmark::Counter(steps, benchmark::Counter::kAvgIterations);
  state.counters["progress_paints"] =
      benchmark::Counter(paints.paints, benchmark::Counter::kAvgIterations);
  fs::remove(file);
}
BENCHMARK(open_generated_file)
    ->Args({10000, 17})
    ->Args({10000, 40})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// Runs the sequence in a child process and gives each step's figures as counters named after it.
void time_open_sequence(benchmark::State& state,
                        const std::vector<std::pair<std::string, open_step>>& sequence) {
  std::vector<open_step> steps;
  for (const auto& [name, step] : sequence)
    steps.push_back(step);
  for (auto _ : state) {
    const std::vector<step_figures> figures = run_open_sequence(steps);
    if (figures.empty()) {
      state.SkipWithError("the child process failed");
      return;
    }
    double total = 0;
    for (std::size_t step = 0; step < sequence.size(); ++step) {
      state.counters[sequence[step].first + "_ms"] = figures[step].ms;
      state.counters[sequence[step].first + "_cpu_ms"] = figures[step].cpu_ms;
      state.counters[sequence[step].first + "_faults"] = figures[step].faults;
      total += figures[step].ms;
    }
    state.SetIterationTime(total / 1000.0);
  }
}

void reopen_in_one_window(benchmark::State& state) {
  const std::string large = generated_file(30000).string();
  const std::string small = generated_file(1000).string();
  const std::vector<std::pair<std::string, open_step>> sequence = {
      {"open_1", {large, 30000}},
      {"open_2", {large, 30000}},
      {"open_3", {large, 30000}},
      {"open_4", {large, 30000}},
      {"open_5", {large, 30000}},
      {"after_pause", {large, 30000, 5000}},
      {"refused", {refused_copy(30000).string(), refused_open}},
      {"small_after_large", {small, 1000}},
  };
  time_open_sequence(state, sequence);
}
BENCHMARK(reopen_in_one_window)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void open_100000(benchmark::State& state) {
  time_open_sequence(state, {{"open_1", {generated_file(100000).string(), 100000}}});
}
BENCHMARK(open_100000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (is_open_sequence_child(argc, argv)) {
    use_desktop_sized_screen();
    return run_open_sequence_child(argc, argv);
  }
  return run_window_benchmarks(argc, argv);
}
