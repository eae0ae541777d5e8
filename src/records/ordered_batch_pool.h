#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <system_error>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

namespace ordered_batch_pool_detail {

// Asking for the oldest batch with none in flight is a fault of the caller's: it would wait
// forever for a batch never submitted, or take back one already released. The program stops
// rather than go on; the check stays in release builds, one comparison a batch.
[[noreturn]] [[gnu::cold]] [[gnu::noinline]] inline void no_batch_in_flight() {
  std::fputs("ordered_batch_pool: the oldest batch was asked for with no batch in flight\n",
             stderr);
  std::abort();
}

}  // namespace ordered_batch_pool_detail

// Processes batches on worker threads, several at once, and hands them back in the order they
// were submitted: the caller fills the batch after those in flight, submits it, and takes the
// oldest back once it is processed. Rather than wait for the oldest, the caller processes a
// batch no worker has taken yet. The load reads its lines this way and the save formats its
// record lines.
//
// The workers are started with the first batch submitted that is not the last, once: work that
// fills one batch is done on the calling thread without starting any. Where the system refuses a
// thread, those that started share the work; with none the caller processes every batch as it is
// submitted.
//
// `Process` is called as `process(Batch&)` and must not throw; each thread, the caller's
// included, calls a copy of its own, which may keep what it learns between batches.
template <class Batch, class Process>
class ordered_batch_pool {
  static_assert(std::is_nothrow_invocable_v<Process&, Batch&>);

 public:
  // `workers`: the threads besides the caller's; none does all the work on the caller.
  ordered_batch_pool(int workers, Process process)
      : wanted_workers_(std::max(workers, 0)),
        // Each thread, the caller's included, can be processing a batch while the caller fills
        // or uses two more.
        ring_(2 * static_cast<std::size_t>(wanted_workers_) + 2),
        process_(std::move(process)) {}

  ~ordered_batch_pool() {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    work_waiting_.notify_all();
    workers_.clear();  // joins them
  }

  ordered_batch_pool(const ordered_batch_pool&) = delete;
  ordered_batch_pool& operator=(const ordered_batch_pool&) = delete;

  // Whether every batch of the ring is in flight: the oldest must be taken back and released
  // before another is filled.
  bool full() const { return in_flight() == ring_.size(); }
  // Batches submitted and not yet released.
  std::size_t in_flight() const { return submitted_ - released_; }

  // The batch to fill next; only while the ring is not full. It holds what the caller left in it
  // when it took back the batch a ring's length before, so that buffers serve again: a batch is
  // made empty with the pool and grows its buffers when first filled.
  Batch& filling() { return slot_of(submitted_).batch; }

  // Hands the filled batch over to be processed; `last` when no other will follow.
  void submit(bool last) {
    if (!workers_tried_ && !last && wanted_workers_ > 0) {
      workers_tried_ = true;
      start_workers();
    }
    slot& submitted = slot_of(submitted_);
    if (workers_.empty()) {
      process_(submitted.batch);
      submitted.done = true;
      ++taken_;
      ++submitted_;
      return;
    }
    {
      const std::lock_guard lock(mutex_);
      submitted.done = false;
      ++submitted_;
    }
    work_waiting_.notify_one();
  }

  // The oldest batch in flight once it is processed; only while one is in flight, else the
  // program stops.
  Batch& oldest() {
    if (in_flight() == 0) [[unlikely]] {
      ordered_batch_pool_detail::no_batch_in_flight();
    }
    slot& wanted = slot_of(released_);
    std::unique_lock lock(mutex_);
    while (!wanted.done) {
      if (taken_ == submitted_) {
        batch_done_.wait(lock);
        continue;
      }
      process_next(lock, process_);
    }
    return wanted.batch;
  }

  // The oldest batch is done with: its place takes the batch a ring's length later.
  void release_oldest() { ++released_; }

 private:
  struct slot {
    Batch batch;
    bool done = false;  // processed; guarded by the mutex once workers run
  };

  // Batch `sequence`, counting every batch submitted, lies in the ring at this place.
  slot& slot_of(std::size_t sequence) { return ring_[sequence % ring_.size()]; }

  // Takes the batch submitted first of those no thread has taken and processes it with the
  // mutex, which `lock` holds, let go meanwhile.
  void process_next(std::unique_lock<std::mutex>& lock, Process& process) {
    slot& taken = slot_of(taken_++);
    lock.unlock();
    process(taken.batch);
    lock.lock();
    taken.done = true;
  }

  void start_workers() {
    try {
      for (int i = 0; i < wanted_workers_; ++i) {
        // The copy is made here, on the caller, which alone uses its own.
        workers_.emplace_back([this, process = process_]() mutable { work(process); });
      }
    } catch (const std::system_error&) {
      // The threads that did start share the work; with none the caller does all of it.
    }
  }

  void work(Process& process) {
    std::unique_lock lock(mutex_);
    for (;;) {
      work_waiting_.wait(lock, [&] { return stopping_ || taken_ < submitted_; });
      if (stopping_) {
        return;
      }
      process_next(lock, process);
      batch_done_.notify_one();  // only the caller waits for a batch
    }
  }

  int wanted_workers_;
  bool workers_tried_ = false;
  std::vector<slot> ring_;
  Process process_;  // the caller's

  // Counts of batches since the pool began. Only the caller changes `submitted_` and
  // `released_`; the workers read `submitted_` under the mutex.
  std::size_t submitted_ = 0;
  std::size_t released_ = 0;
  std::size_t taken_ = 0;  // taken by a thread to process; guarded by the mutex

  std::mutex mutex_;
  std::condition_variable work_waiting_;
  std::condition_variable batch_done_;
  bool stopping_ = false;
  // Last, so that the threads are stopped before anything they use goes.
  std::vector<std::jthread> workers_;
};
