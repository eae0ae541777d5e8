#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "records/ordered_batch_pool.h"
#include "records_test_support.h"

// The pool that reads a load's lines and formats a save's: batches processed on several threads
// must come back in the order they were submitted, each processed once and never filled again
// while in flight. A slip in its ring or its waits shows as a batch handed back wrong or as a
// wait that never ends, so every case runs under finish_within.

namespace {

// Ample for the few hundred small batches of a case, even on a busy machine under a sanitizer.
constexpr std::chrono::seconds pool_limit{5};

struct test_batch {
  std::size_t input = 0;
  std::size_t output = 0;
  int times_processed = 0;
  std::thread::id processed_on;
};

// Squares the input after a pause that differs from batch to batch, so that batches finish out
// of order.
struct slow_squaring {
  std::shared_ptr<std::atomic<int>> calls = std::make_shared<std::atomic<int>>(0);

  void operator()(test_batch& batch) const noexcept {
    std::this_thread::sleep_for(std::chrono::microseconds(batch.input * 7919 % 200));
    batch.output = batch.input * batch.input;
    ++batch.times_processed;
    batch.processed_on = std::this_thread::get_id();
    ++*calls;
  }
};

// Makes the batch a fresh one with this input, as a load or a save fills a batch taken back.
void refill(test_batch& batch, std::size_t input) {
  batch = {};
  batch.input = input;
}

using squaring_pool = ordered_batch_pool<test_batch, slow_squaring>;

// Submits batches 0 to count - 1 as the load and the save do, keeping the ring full, and checks
// each batch as it comes back.
void run_batches(squaring_pool& pool, std::size_t count, const std::string& name) {
  std::size_t submitted = 0;
  for (std::size_t expected = 0; expected < count; ++expected) {
    while (submitted < count && !pool.full()) {
      refill(pool.filling(), submitted++);
      pool.submit(submitted == count);
    }
    ASSERT_GT(pool.in_flight(), 0u) << name;
    const test_batch& back = pool.oldest();
    ASSERT_EQ(back.input, expected) << name << ": handed back out of order";
    ASSERT_EQ(back.output, expected * expected) << name << ": batch " << expected;
    ASSERT_EQ(back.times_processed, 1) << name << ": batch " << expected;
    pool.release_oldest();
  }
  EXPECT_EQ(pool.in_flight(), 0u) << name;
}

TEST(OrderedBatchPool, HandsEveryBatchBackProcessedOnceInSubmissionOrder) {
  for (const int workers : {0, 1, 2, 3, 7}) {
    for (const std::size_t count :
         {std::size_t{1}, std::size_t{2}, std::size_t{9}, std::size_t{500}}) {
      const std::string name =
          std::to_string(workers) + " workers, " + std::to_string(count) + " batches";
      finish_within(pool_limit, name, [&] {
        const slow_squaring squaring;
        squaring_pool pool(workers, squaring);
        run_batches(pool, count, name);
        EXPECT_EQ(*squaring.calls, static_cast<int>(count)) << name;
      });
    }
  }
}

TEST(OrderedBatchPool, StartsItsWorkersOnlyForMoreThanOneBatchAndStopsThemWhenItGoes) {
  const std::size_t alone = thread_count();
  finish_within(pool_limit, "a pool of three workers", [&] {
    {
      squaring_pool pool(3, {});
      refill(pool.filling(), 4);
      pool.submit(true);
      EXPECT_EQ(thread_count(), alone + 1) << "a lone batch started workers";  // the runner's
      EXPECT_EQ(pool.oldest().output, 16u);
      pool.release_oldest();
    }
    {
      squaring_pool pool(3, {});
      run_batches(pool, 20, "20 batches");
      EXPECT_EQ(thread_count(), alone + 1 + 3);
      // Batches left in flight do not keep the workers from stopping.
      refill(pool.filling(), 1);
      pool.submit(false);
    }
    EXPECT_TRUE(threads_back_to(alone + 1)) << "a worker still runs";
  });
}

// Rather than wait for the oldest batch, the caller processes those no worker has taken: here
// the only worker holds the oldest until the caller has processed every other.
TEST(OrderedBatchPool, TheCallerProcessesWaitingBatchesWhileAWorkerHoldsTheOldest) {
  struct held_by_worker {
    std::thread::id caller;
    std::shared_ptr<std::atomic<bool>> worker_began = std::make_shared<std::atomic<bool>>(false);
    std::shared_ptr<std::atomic<int>> done_by_caller = std::make_shared<std::atomic<int>>(0);

    void operator()(test_batch& batch) const noexcept {
      if (std::this_thread::get_id() != caller) {
        *worker_began = true;
        // Ring of four for one worker: the caller has three others to process.
        while (*done_by_caller < 3) {
          std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
      } else {
        ++*done_by_caller;
      }
      batch.output = batch.input * batch.input;
      batch.processed_on = std::this_thread::get_id();
    }
  };
  finish_within(pool_limit, "one worker held", [] {
    const held_by_worker process{.caller = std::this_thread::get_id()};
    ordered_batch_pool<test_batch, held_by_worker> pool(1, process);
    // The worker takes the first batch as it is submitted; the others wait in the ring.
    refill(pool.filling(), 0);
    pool.submit(false);
    while (!*process.worker_began) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    for (std::size_t input = 1; !pool.full(); ++input) {
      refill(pool.filling(), input);
      pool.submit(false);
    }
    for (std::size_t expected = 0; expected < 4; ++expected) {
      const test_batch& back = pool.oldest();
      EXPECT_EQ(back.output, expected * expected);
      EXPECT_EQ(back.processed_on == std::this_thread::get_id(), expected > 0) << expected;
      pool.release_oldest();
    }
  });
}

// Taking back the oldest batch with none in flight would wait forever for a batch never submitted
// or hand back one already released, so the pool stops the program instead. The alarm turns a
// wait that never ends into a death without the pool's message.
TEST(OrderedBatchPoolDeathTest, TheOldestWithNoBatchInFlightStopsTheProgram) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::pair<const char*, std::function<void(squaring_pool&)>> states[] = {
      {"nothing submitted", [](squaring_pool&) {}},
      {"every batch released", [](squaring_pool& pool) { run_batches(pool, 9, "9 batches"); }},
  };
  for (const int workers : {0, 2}) {
    for (const auto& [state, reach] : states) {
      EXPECT_DEATH(
          {
            ::alarm(5);
            squaring_pool pool(workers, {});
            reach(pool);
            pool.oldest();
          },
          "no batch in flight")
          << state << ", " << workers << " workers";
    }
  }
}

}  // namespace
