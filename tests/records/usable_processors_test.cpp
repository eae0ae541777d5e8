#include "records/usable_processors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "records_test_support.h"

namespace {

TEST(UsableProcessors, QuotaTextsGiveTheProcessorsWorthOfTime) {
  struct quota_case {
    const char* text;
    std::optional<double> processors;
  };
  const quota_case cases[] = {
      {"max 100000\n", std::nullopt},   {"150000 100000\n", 1.5},   {"200000 100000", 2.0},
      {"50000 100000\n", 0.5},          {"", std::nullopt},         {"100000", std::nullopt},
      {"-1 100000", std::nullopt},      {"100000 0", std::nullopt}, {"ab 100000", std::nullopt},
      {"100000 100000x", std::nullopt},
  };
  for (const quota_case& c : cases) {
    EXPECT_EQ(cpu_max_processors(c.text), c.processors) << '"' << c.text << '"';
  }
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
  EXPECT_EQ(limit("0::/user.slice/session/app\n"), 2);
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
  EXPECT_EQ(limit("12:memory:/docker/box\n4:cpu,cpuacct:/docker/box\n"), 3);
  EXPECT_EQ(limit("12:memory:/docker/box\n"), std::nullopt) << "no cpu controller listed";
}

TEST(UsableProcessors, AtLeastOneAndNoMoreThanTheMachineHas) {
  const int processors = usable_processors();
  EXPECT_GE(processors, 1);
  EXPECT_LE(processors, static_cast<int>(std::max(1u, std::thread::hardware_concurrency())));
}

}  // namespace
