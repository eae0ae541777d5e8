#include "usable_processors.h"

#include <sched.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

namespace {

// A whole number, blanks and line feeds around it allowed, as the group files write them.
std::optional<long long> whole_number(std::string_view text) {
  const std::size_t begin = text.find_first_not_of(" \t\n");
  const std::size_t end = text.find_last_not_of(" \t\n");
  if (begin == std::string_view::npos) {
    return std::nullopt;
  }
  text = text.substr(begin, end - begin + 1);
  long long value = 0;
  const auto [rest, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || rest != text.data() + text.size()) {
    return std::nullopt;
  }
  return value;
}

std::optional<double> quota_processors(std::optional<long long> quota,
                                       std::optional<long long> period) {
  if (!quota || !period || *quota <= 0 || *period <= 0) {
    return std::nullopt;
  }
  return static_cast<double>(*quota) / static_cast<double>(*period);
}

std::optional<double> tighter(std::optional<double> a, std::optional<double> b) {
  if (!a || !b) {
    return a ? a : b;
  }
  return std::min(*a, *b);
}

std::optional<std::string> file_text(const std::filesystem::path& path) {
  std::ifstream in(path);
  if (!in) {
    return std::nullopt;
  }
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The quota set on one group, in the unified hierarchy's form or the older one's.
std::optional<double> group_quota(const std::filesystem::path& group, bool unified) {
  if (unified) {
    const std::optional<std::string> text = file_text(group / "cpu.max");
    return text ? cpu_max_processors(*text) : std::nullopt;
  }
  const std::optional<std::string> quota = file_text(group / "cpu.cfs_quota_us");
  const std::optional<std::string> period = file_text(group / "cpu.cfs_period_us");
  return quota && period ? cfs_quota_processors(*quota, *period) : std::nullopt;
}

// A group is held to its own quota and to that of every group above it.
std::optional<double> tightest_quota(std::filesystem::path group, std::string_view group_path,
                                     bool unified) {
  std::optional<double> tightest = group_quota(group, unified);
  for (const std::filesystem::path& part : std::filesystem::path(group_path).relative_path()) {
    // A group outside the part of the hierarchy this process sees: only what it sees counts.
    if (part == "..") {
      break;
    }
    group /= part;
    tightest = tighter(tightest, group_quota(group, unified));
  }
  return tightest;
}

bool lists_controller(std::string_view controllers, std::string_view wanted) {
  while (!controllers.empty()) {
    const std::size_t comma = controllers.find(',');
    if (controllers.substr(0, comma) == wanted) {
      return true;
    }
    controllers = comma == std::string_view::npos ? "" : controllers.substr(comma + 1);
  }
  return false;
}

int affinity_processors() {
  cpu_set_t allowed;
  if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) {
    return CPU_COUNT(&allowed);
  }
  // More processors than a set holds: counted as the machine's.
  return static_cast<int>(std::thread::hardware_concurrency());
}

}  // namespace

int usable_processors() {
  int processors = affinity_processors();
  const std::optional<std::string> membership = file_text("/proc/self/cgroup");
  if (const std::optional<int> limit =
          cgroup_processor_limit("/sys/fs/cgroup", membership.value_or(""))) {
    processors = std::min(processors, *limit);
  }
  return std::max(processors, 1);
}

std::optional<int> cgroup_processor_limit(const std::filesystem::path& root,
                                          std::string_view membership) {
  std::optional<double> tightest;
  // Each line is "hierarchy id:controllers:group path"; the unified hierarchy's is "0::path".
  while (!membership.empty()) {
    const std::size_t feed = membership.find('\n');
    const std::string_view line = membership.substr(0, feed);
    membership = feed == std::string_view::npos ? "" : membership.substr(feed + 1);
    const std::size_t first = line.find(':');
    const std::size_t second = line.find(':', first == std::string_view::npos ? first : first + 1);
    if (second == std::string_view::npos) {
      continue;
    }
    const std::string_view id = line.substr(0, first);
    const std::string_view controllers = line.substr(first + 1, second - first - 1);
    const std::string_view group_path = line.substr(second + 1);
    if (id == "0" && controllers.empty()) {
      tightest = tighter(tightest, tightest_quota(root, group_path, true));
    } else if (lists_controller(controllers, "cpu")) {
      tightest = tighter(tightest, tightest_quota(root / "cpu", group_path, false));
    }
  }
  if (!tightest) {
    return std::nullopt;
  }
  // Part of a processor's time still keeps one busy part of the time.
  return std::max(1, static_cast<int>(std::ceil(*tightest)));
}

std::optional<double> cpu_max_processors(std::string_view text) {
  const std::size_t blank = text.find(' ');
  if (blank == std::string_view::npos) {
    return std::nullopt;
  }
  return quota_processors(whole_number(text.substr(0, blank)), whole_number(text.substr(blank)));
}

std::optional<double> cfs_quota_processors(std::string_view quota, std::string_view period) {
  return quota_processors(whole_number(quota), whole_number(period));
}
