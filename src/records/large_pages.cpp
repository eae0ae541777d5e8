#include "large_pages.h"

#include <unistd.h>

#include <bit>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace {

// Large pages left free beside those asked for: other programs take memory meanwhile, and a
// request the free blocks can no longer serve waits for compaction.
constexpr std::size_t large_pages_to_spare = 128;

std::string read_text(const char* path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The large page size the system's transparent large pages use; 0 where it has none.
std::size_t system_large_page_bytes() {
  static const std::size_t bytes = [] {
    std::istringstream size(read_text("/sys/kernel/mm/transparent_hugepage/hpage_pmd_size"));
    std::size_t read = 0;
    return size >> read ? read : std::size_t{0};
  }();
  return bytes;
}

}  // namespace

std::size_t count_free_large_pages(std::string_view buddyinfo, int large_page_order) {
  std::size_t pages = 0;
  std::istringstream lines{std::string(buddyinfo)};
  for (std::string line; std::getline(lines, line);) {
    // "Node 0, zone   Normal   2131  15756 ...": the counts follow the zone's name.
    const std::size_t zone = line.find("zone");
    if (zone == std::string::npos) {
      continue;
    }
    std::istringstream fields(line.substr(zone + 4));
    std::string name;
    fields >> name;
    std::size_t blocks = 0;
    for (int order = 0; fields >> blocks; ++order) {
      if (order >= large_page_order) {
        pages += blocks << (order - large_page_order);
      }
    }
  }
  return pages;
}

bool large_pages_to_ask_for(std::size_t bytes, std::size_t large_page_bytes,
                            std::size_t free_large_pages) {
  if (large_page_bytes == 0) {
    return false;
  }
  const std::size_t wanted = (bytes + large_page_bytes - 1) / large_page_bytes;
  return free_large_pages >= wanted + large_pages_to_spare;
}

bool system_has_large_pages_for(std::size_t bytes) {
  const std::size_t large_page_bytes = system_large_page_bytes();
  const auto page_bytes = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
  if (large_page_bytes == 0 || page_bytes == 0 || large_page_bytes % page_bytes != 0) {
    return false;
  }
  const int order = std::countr_zero(large_page_bytes / page_bytes);
  return large_pages_to_ask_for(bytes, large_page_bytes,
                                count_free_large_pages(read_text("/proc/buddyinfo"), order));
}
