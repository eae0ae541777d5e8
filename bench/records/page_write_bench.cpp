// What the first write to each page of record memory costs on this machine, by where the memory
// comes from: pages the process holds and has written before, pages fresh from the system (mapped
// in by the write's fault, or ahead by MADV_POPULATE_WRITE), and pages given back lazily
// (MADV_FREE) but not yet taken by the system. A File > Open into kept record blocks writes every
// page of them again, so this bounds how far keeping the blocks can speed a re-open: on virtual
// machines where any change to a page's mapping makes its next access trap to the host, a lazily
// given back page costs a large part of a fresh one.
#include <benchmark/benchmark.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>

namespace {

constexpr std::size_t bytes = std::size_t{64} << 20;

enum class pages { written_before, fresh, fresh_populated, lazily_given_back };

void write_pages(benchmark::State& state, pages kind) {
  const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
  for (auto _ : state) {
    state.PauseTiming();
    auto* memory = static_cast<char*>(
        ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
    if (memory == MAP_FAILED) {
      state.SkipWithError("no memory");
      break;
    }
    if (kind != pages::fresh && kind != pages::fresh_populated) {
      std::memset(memory, 1, bytes);
    }
    if (kind == pages::lazily_given_back) {
      ::madvise(memory, bytes, MADV_FREE);
    }
    state.ResumeTiming();
    if (kind == pages::fresh_populated) {
      ::madvise(memory, bytes, MADV_POPULATE_WRITE);
    }
    for (std::size_t at = 0; at < bytes; at += page) {
      memory[at] = 2;
    }
    benchmark::ClobberMemory();
    state.PauseTiming();
    ::munmap(memory, bytes);
    state.ResumeTiming();
  }
  state.counters["ns_per_page"] =
      benchmark::Counter(static_cast<double>(state.iterations() * (bytes / page)),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK_CAPTURE(write_pages, written_before, pages::written_before)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(write_pages, fresh, pages::fresh)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(write_pages, fresh_populated, pages::fresh_populated)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(write_pages, lazily_given_back, pages::lazily_given_back)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
