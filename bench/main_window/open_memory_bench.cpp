// Resident memory after each File > Open of a sequence in one window: the 30,000-staff file five
// times back to back and once after a 5 s pause, a copy of it that the reader refuses at its last
// line (the file before stays open), the 1,000-staff file, and the refused copy again over it.
// Beside each step, a fresh process that opened only the file then open. Goal: after every open,
// resident memory within 15% of the fresh process's, not counting the pages given back lazily
// (held), which the system takes when it needs them. Each sequence runs as a child process of its
// own, so that no run inherits another's memory.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench_files.h"
#include "open_sequence.h"
#include "window_bench_support.h"

namespace {

void resident_memory_after_opens(benchmark::State& state) {
  const std::string large = generated_file(30000).string();
  const std::string small = generated_file(1000).string();
  const std::string refused = refused_copy(30000).string();
  struct named_step {
    const char* name;
    open_step step;
    const std::string& open_after;  // the file open once the step is done
  };
  const std::vector<named_step> sequence = {
      {"open_30000_1", {large, 30000}, large},
      {"open_30000_2", {large, 30000}, large},
      {"open_30000_3", {large, 30000}, large},
      {"open_30000_4", {large, 30000}, large},
      {"open_30000_5", {large, 30000}, large},
      {"open_30000_after_pause", {large, 30000, 5000}, large},
      {"refused_over_30000", {refused, refused_open}, large},
      {"open_1000", {small, 1000}, small},
      {"refused_over_1000", {refused, refused_open}, small},
  };
  std::vector<open_step> steps;
  for (const named_step& step : sequence)
    steps.push_back(step.step);
  for (auto _ : state) {
    const std::vector<step_figures> figures = run_open_sequence(steps);
    const std::vector<step_figures> fresh_large = run_open_sequence({{large, 30000}});
    const std::vector<step_figures> fresh_small = run_open_sequence({{small, 1000}});
    if (figures.empty() || fresh_large.empty() || fresh_small.empty()) {
      state.SkipWithError("a child process failed");
      return;
    }
    std::printf("%-22s %10s %10s %7s %10s %10s %7s\n", "step", "MiB", "fresh MiB", "ratio",
                "held MiB", "fresh held", "ratio");
    for (std::size_t step = 0; step < sequence.size(); ++step) {
      const step_figures& after = figures[step];
      const step_figures& fresh =
          (sequence[step].open_after == large ? fresh_large : fresh_small).front();
      const std::string name = sequence[step].name;
      std::printf("%-22s %10.1f %10.1f %7.2f %10.1f %10.1f %7.2f\n", name.c_str(),
                  after.resident_mib, fresh.resident_mib, after.resident_mib / fresh.resident_mib,
                  after.held_mib, fresh.held_mib, after.held_mib / fresh.held_mib);
      state.counters[name + "_MiB"] = after.resident_mib;
      state.counters[name + "_ratio"] = after.resident_mib / fresh.resident_mib;
      state.counters[name + "_held_ratio"] = after.held_mib / fresh.held_mib;
    }
    state.counters["fresh_30000_MiB"] = fresh_large.front().resident_mib;
    state.counters["fresh_1000_MiB"] = fresh_small.front().resident_mib;
  }
}
BENCHMARK(resident_memory_after_opens)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  use_desktop_sized_screen();
  if (is_open_sequence_child(argc, argv))
    return run_open_sequence_child(argc, argv);
  return run_window_benchmarks(argc, argv);
}
