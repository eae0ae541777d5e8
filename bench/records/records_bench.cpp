// Load and save of generated .staff files at 100, 1,000, 10,000 and 30,000 staff with about 40
// items each, beside plain passes that only read the same file line by line or only write the
// same bytes to the same folder and sync them to disk, as a save does. The last line gives the
// 30,000-staff load and save times each divided by its plain pass: "load R1 save R2".
// The reloads load into a data set that holds a file already, as File > Open does: the same
// 30,000-staff file again, a copy of it that the reader refuses at its last line, and the
// 1,000-staff file in place of the 30,000-staff one. Their "faults" counter gives the pages the
// system handed the process afresh for each load.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "bench_files.h"
#include "fake_locale.h"
#include "heap_counter.h"
#include "records/item_vectors.h"
#include "records/last_error.h"
#include "records/load_observer.h"
#include "records/staff_reader.h"
#include "records/staff_writer.h"

namespace {

constexpr int largest_staff_count = 30000;

class bench_clock : public system_clock_source {
 public:
  date_time now() const override { return {2012, 12, 31, 14, 5, 9}; }
};

const fake_locale locale;
const bench_clock clock_source;

bool load(const std::filesystem::path& path, data_set& data, const load_threads& threads = {}) {
  silent_load_observer observer;
  return load_data(path.string(), data, {locale, observer, threads});
}

bool save(const std::filesystem::path& path, data_set& data, const save_threads& threads = {}) {
  std::string backup_warning;
  data.file.file_name.clear();  // no backup copy: the benchmark measures the save itself
  return save_data(path.string(), data, {locale, clock_source, threads}, backup_warning);
}

int staff_count(const benchmark::State& state) {
  return static_cast<int>(state.range(0));
}

void finish(benchmark::State& state, const std::filesystem::path& file) {
  state.SetComplexityN(state.range(0));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(std::filesystem::file_size(file)));
}

void time_loads(benchmark::State& state, const load_threads& threads) {
  const std::filesystem::path& file = generated_file(staff_count(state));
  {
    // A process's first load also grows its heap; one untimed load leaves that out. The pages of
    // the records' blocks are new to the process in every load, as a File > Open's are.
    data_set warm_up;
    load(file, warm_up, threads);
  }
  for (auto _ : state) {
    auto data = std::make_unique<data_set>();
    if (!load(file, *data, threads)) {
      state.SkipWithError(get_last_error().c_str());
      break;
    }
    state.PauseTiming();  // freeing the records is no part of a load
    data.reset();
    state.ResumeTiming();
  }
  finish(state, file);
}

void load_staff_file(benchmark::State& state) {
  time_loads(state, {});
}

// The load with a given number of threads besides the caller's; with none, the reading on the
// caller alone that a load on one processor must keep up with.
void load_with_workers(benchmark::State& state) {
  time_loads(state, {.workers = static_cast<int>(state.range(1))});
}

// The minor page faults of the process so far: pages the system handed out, zeroed, on first use.
long minor_faults() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt;
}

// Loads `file` in each round into `data`, which holds a file already; `before_round`, untimed,
// may put another file back into it first.
void time_reloads(benchmark::State& state, const std::filesystem::path& file, data_set& data,
                  bool refused, const std::function<void()>& before_round = {}) {
  long faults = 0;
  for (auto _ : state) {
    if (before_round) {
      state.PauseTiming();
      before_round();
      state.ResumeTiming();
    }
    const long faults_before = minor_faults();
    if (load(file, data) == refused) {
      state.SkipWithError(refused ? "the file was not refused" : get_last_error().c_str());
      break;
    }
    faults += minor_faults() - faults_before;
  }
  state.counters["faults"] =
      benchmark::Counter(static_cast<double>(faults), benchmark::Counter::kAvgIterations);
}

// The same file loaded again and again into one data set; the first two loads are left out, as
// the third and later opens of a window are the ones that find the memory of two files used.
void reload_staff_file(benchmark::State& state) {
  const std::filesystem::path& file = generated_file(staff_count(state));
  data_set data;
  load(file, data);
  load(file, data);
  time_reloads(state, file, data, false);
  finish(state, file);
}

void refused_reload(benchmark::State& state) {
  const std::filesystem::path& refused = refused_copy(largest_staff_count);
  data_set data;
  load(generated_file(largest_staff_count), data);
  load(refused, data);
  time_reloads(state, refused, data, true);
  finish(state, refused);
}

// The file of the given size in place of the largest.
void replace_largest(benchmark::State& state) {
  const std::filesystem::path& largest = generated_file(largest_staff_count);
  const std::filesystem::path& file = generated_file(staff_count(state));
  data_set data;
  load(largest, data);
  time_reloads(state, file, data, false, [&] { load(largest, data); });
  finish(state, file);
}

void read_lines(benchmark::State& state) {
  const std::filesystem::path& file = generated_file(staff_count(state));
  std::vector<char> line(10001);
  for (auto _ : state) {
    std::FILE* in = std::fopen(file.c_str(), "rb");
    std::size_t bytes = 0;
    while (std::fgets(line.data(), static_cast<int>(line.size()), in) != nullptr) {
      bytes += std::strlen(line.data());
    }
    std::fclose(in);
    benchmark::DoNotOptimize(bytes);
  }
  finish(state, file);
}

void time_saves(benchmark::State& state, const save_threads& threads) {
  data_set data;
  load(generated_file(staff_count(state)), data);
  const std::filesystem::path target = scratch_file("saved.staff");
  for (auto _ : state) {
    if (!save(target, data, threads)) {
      state.SkipWithError(get_last_error().c_str());
      break;
    }
  }
  finish(state, target);
}

void save_staff_file(benchmark::State& state) {
  time_saves(state, {});
}

// The save with a given number of formatting threads besides the caller's, which writes; with
// none, the formatting and writing one after the other that a save on one processor does.
void save_with_workers(benchmark::State& state) {
  time_saves(state, {.workers = static_cast<int>(state.range(1))});
}

// The bytes a save writes, written line by line beside its file and synced to disk, since a
// save's own sync takes a share of its time that no work of the writer can lessen.
void write_lines(benchmark::State& state) {
  data_set data;
  load(generated_file(staff_count(state)), data);
  const std::filesystem::path target = scratch_file("plain.staff");
  save(target, data);
  const std::string bytes = read_bytes(target);
  std::vector<std::string_view> lines;
  for (std::size_t start = 0, end; start < bytes.size(); start = end + 1) {
    end = bytes.find('\n', start);
    lines.push_back(std::string_view(bytes).substr(start, end - start + 1));
  }
  for (auto _ : state) {
    std::FILE* out = std::fopen(target.c_str(), "wb");
    for (const std::string_view line : lines) {
      std::fwrite(line.data(), 1, line.size(), out);
    }
    std::fflush(out);
    ::fsync(::fileno(out));
    std::fclose(out);
  }
  finish(state, target);
}

void sizes(benchmark::internal::Benchmark* bench) {
  bench->Arg(100)->Arg(1000)->Arg(10000)->Arg(largest_staff_count);
  bench->Unit(benchmark::kMillisecond)->UseRealTime()->Complexity(benchmark::oN);
}

BENCHMARK(load_staff_file)->Name("load_data")->Apply(sizes);
BENCHMARK(read_lines)->Name("plain_read")->Apply(sizes);
BENCHMARK(load_with_workers)
    ->Name("load_workers")
    ->ArgsProduct({{largest_staff_count}, benchmark::CreateDenseRange(0, 7, 1)})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(reload_staff_file)
    ->Name("reload_data")
    ->Arg(largest_staff_count)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(refused_reload)
    ->Name("refused_reload")
    ->Arg(largest_staff_count)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(replace_largest)
    ->Name("replace_largest")
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(save_staff_file)->Name("save_data")->Apply(sizes);
BENCHMARK(save_with_workers)
    ->Name("save_workers")
    ->ArgsProduct({{largest_staff_count}, benchmark::CreateDenseRange(0, 3, 1)})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(write_lines)->Name("plain_write")->Apply(sizes);

// Keeps the real time of every run by name ("load_data/10000") for the closing ratios; with
// --benchmark_repetitions the best of the repetitions, which busy machines disturb least.
class timing_reporter : public benchmark::ConsoleReporter {
 public:
  timing_reporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
        const std::string name = run.run_name.function_name + "/" + run.run_name.args;
        const double time = run.GetAdjustedRealTime();
        times[name] = times.contains(name) ? std::min(times[name], time) : time;
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  std::map<std::string, double> times;
};

std::string ratio(const timing_reporter& reporter, const std::string& engine,
                  const std::string& plain) {
  const std::string size = "/" + std::to_string(largest_staff_count);
  const auto a = reporter.times.find(engine + size), b = reporter.times.find(plain + size);
  if (a == reporter.times.end() || b == reporter.times.end() || b->second <= 0) {
    return "n/a";
  }
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", a->second / b->second);
  return text;
}

template <class Record>
std::size_t bytes_of(const record_vector<Record>& records) {
  return records.size() * sizeof(Record);
}

// What the loaded records take by themselves, current and original.
std::size_t records_bytes(const record_store& records) {
  std::size_t bytes = bytes_of(records.staff_list) + bytes_of(records.staff_orig_list);
  for_each_item_kind(records, [&](auto, const auto& current, const auto& original) {
    bytes += bytes_of(current) + bytes_of(original);
  });
  return bytes;
}

// The records lie in blocks that the heap count does not see; they are added to it.
void report_load_memory(int count) {
  const std::filesystem::path& file = generated_file(count);
  data_set data;
  std::size_t peak = 0;
  {
    const heap_measurement measurement;
    load(file, data);
    peak = measurement.peak_bytes() + records_bytes(data.records);
  }
  const double mb = 1024.0 * 1024.0;
  const double records = static_cast<double>(records_bytes(data.records)) / mb;
  const double file_size = static_cast<double>(std::filesystem::file_size(file)) / mb;
  std::printf(
      "memory %d staff: load peak %.1f MB; records %.1f MB + file %.1f MB = %.1f MB; "
      "peak / (records + file) = %.2f\n",
      count, static_cast<double>(peak) / mb, records, file_size, records + file_size,
      static_cast<double>(peak) / mb / (records + file_size));
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  timing_reporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  for (const int count : {100, 1000, 10000, largest_staff_count}) {
    report_load_memory(count);
  }
  std::printf("load %s save %s\n", ratio(reporter, "load_data", "plain_read").c_str(),
              ratio(reporter, "save_data", "plain_write").c_str());
  std::fflush(stdout);
  benchmark::Shutdown();
  return 0;
}
