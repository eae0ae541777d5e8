/*
 * Checks how the number of processors the program may use is worked out. Quota texts become
 * fractional processor counts. A group's membership line leads through a folder tree of group
 * files to the tightest quota on the way, rounded up. The result is held between one and the
 * machine's processors, and it follows the calling thread's affinity mask. The fixtures build the
 * group tree in a scratch folder and give the thread back its original mask after each test.
 */
#include "records/usable_processors.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <algorithm>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "records/record_line_queue.h"
#include "records_test_support.h"

namespace {

TEST(UsableProcessors, QuotaTextsGiveTheProcessorsWorthOfTime) {
  struct quota_case {
    const char* text;
    std::optional<double> processors;
  };
  // The quota is divided by the period, so "150000 100000" gives 1.5. "max", an empty text, a
  // missing period, a negative or non-numeric quota, a zero period and trailing characters all
  // give no quota.
  const quota_case cases[] = {
      {"max 100000\n", std::nullopt},   {"150000 100000\n", 1.5},   {"200000 100000", 2.0},
      {"50000 100000\n", 0.5},          {"", std::nullopt},         {"100000", std::nullopt},
      {"-1 100000", std::nullopt},      {"100000 0", std::nullopt}, {"ab 100000", std::nullopt},
      {"100000 100000x", std::nullopt},
  };
  for (const quota_case& c : cases) {
    EXPECT_EQ(cpu_max_processors(c.text), c.processors) << '"' << c.text << '"';
  }
  // The older format keeps quota and period in two texts, and -1 sets no quota.
  EXPECT_EQ(cfs_quota_processors("-1\n", "100000\n"), std::nullopt);
  EXPECT_EQ(cfs_quota_processors("300000\n", "100000\n"), 3.0);
}

// The groups are files in a scratch folder laid out as the system mounts them.
class GroupLimit : public testing::Test {
 protected:
  void write(const std::string& relative, const std::string& text) {
    const std::filesystem::path path = folder / relative;
    std::filesystem::create_directories(path.parent_path());
    write_text_file(path, text);
  }
  std::optional<int> limit(const std::string& membership) const {
    return cgroup_processor_limit(folder.path(), membership);
  }
  scratch_folder folder;
};

TEST_F(GroupLimit, TheTightestQuotaOnTheWayToTheProcessGroupCountsRoundedUp) {
  write("cpu.max", "max 100000\n");
  write("user.slice/cpu.max", "400000 100000\n");
  write("user.slice/session/cpu.max", "150000 100000\n");
  write("user.slice/session/app/cpu.max", "max 100000\n");
  write("other/cpu.max", "50000 100000\n");
  // On the way to app the quotas are none, 4, 1.5 and none, so the least, 1.5, rounds up to 2.
  EXPECT_EQ(limit("0::/user.slice/session/app\n"), 2);
  // Only user.slice and the root lie on this way, so the session's 1.5 below it does not count.
  EXPECT_EQ(limit("0::/user.slice\n"), 4);
  EXPECT_EQ(limit("0::/other\n"), 1) << "half a processor still keeps one busy";
  EXPECT_EQ(limit("0::/\n"), std::nullopt) << "no quota set";
  EXPECT_EQ(limit("0::/not/there\n"), std::nullopt) << "a group without its files";
  EXPECT_EQ(limit(""), std::nullopt);
  EXPECT_EQ(limit("garbage\n0:\n"), std::nullopt);
}

TEST_F(GroupLimit, TheOlderHierarchyIsReadFromItsCpuController) {
  write("cpu/cpu.cfs_quota_us", "-1\n");
  write("cpu/cpu.cfs_period_us", "100000\n");
  write("cpu/docker/box/cpu.cfs_quota_us", "250000\n");
  write("cpu/docker/box/cpu.cfs_period_us", "100000\n");
  // Only the line listing the cpu controller is followed: 250000 over 100000 is 2.5, which rounds
  // up to 3.
  EXPECT_EQ(limit("12:memory:/docker/box\n4:cpu,cpuacct:/docker/box\n"), 3);
  EXPECT_EQ(limit("12:memory:/docker/box\n"), std::nullopt) << "no cpu controller listed";
}

TEST(UsableProcessors, AtLeastOneAndNoMoreThanTheMachineHas) {
  const int processors = usable_processors();
  EXPECT_GE(processors, 1);
  EXPECT_LE(processors, static_cast<int>(std::max(1u, std::thread::hardware_concurrency())));
}

// The mask is the calling thread's, as the load's is; the test gives its own back.
class AffinityMask : public testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(sched_getaffinity(0, sizeof original, &original), 0); }
  void TearDown() override { sched_setaffinity(0, sizeof original, &original); }

  // Runs this thread on the first `count` processors it may use; false when it may use fewer.
  bool allow_only(int count) {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    // The lowest-numbered allowed processors are taken first; with too few, the count falls short
    // and the mask is left unchanged.
    for (int cpu = 0; cpu < CPU_SETSIZE && CPU_COUNT(&allowed) < count; ++cpu) {
      if (CPU_ISSET(cpu, &original)) {
        CPU_SET(cpu, &allowed);
      }
    }
    return CPU_COUNT(&allowed) == count && sched_setaffinity(0, sizeof allowed, &allowed) == 0;
  }

  cpu_set_t original;
};

TEST_F(AffinityMask, OneProcessorStartsNoWorkerAndTwoStartOne) {
  ASSERT_TRUE(allow_only(1));
  EXPECT_EQ(usable_processors(), 1);
  EXPECT_EQ(record_line_queue::default_workers(), 0);
  // The check on usable_processors also catches any other limit holding the count below two.
  if (!allow_only(2) || usable_processors() < 2) {
    GTEST_SKIP() << "the process may not run on two processors";
  }
  EXPECT_EQ(usable_processors(), 2);
  EXPECT_EQ(record_line_queue::default_workers(), 1);
}

}  // namespace
