#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

// How many processors this process may keep busy: those its affinity mask allows, fewer when
// its control group's processor-time quota allows less. At least 1.
int usable_processors();

// The processors' worth of time a control group's quota allows, rounded up, from the tightest
// quota of the process's group and of the groups above it; nothing where none is set. `root` is
// where the groups are mounted and `membership` the text of /proc/self/cgroup. Both the unified
// hierarchy's cpu.max and the older cpu.cfs_quota_us with cpu.cfs_period_us are read.
std::optional<int> cgroup_processor_limit(const std::filesystem::path& root,
                                          std::string_view membership);

// The processors' worth of time in the text of a cpu.max file ("quota period"); nothing for
// "max" (no limit) or a text that is no such pair.
std::optional<double> cpu_max_processors(std::string_view text);

// The same from the texts of cpu.cfs_quota_us and cpu.cfs_period_us; a quota of -1 sets none.
std::optional<double> cfs_quota_processors(std::string_view quota, std::string_view period);
