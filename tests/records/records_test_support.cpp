/*
 * Helpers shared by the records tests, for building input, touching files and probing the running
 * process on Linux. Data lines and staff files are built from the layouts' column counts and
 * headers, with values quoted and separated by semicolons. Files live in a scratch folder under
 * the system temp directory that is removed on destruction. recording_observer logs every loader
 * callback as one text entry, so tests can compare the order of calls. The remaining helpers run a
 * check without root privileges, bound a task's run time, test whether a page is mapped and count
 * the process's threads.
 */
#include "records_test_support.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <random>
#include <sstream>
#include <thread>

#include "records/item_vectors.h"
#include "records/record_layout.h"
#include "records/staff_reader.h"
#include "staff_file_generator.h"

namespace {

// Columns are 1-based and unlisted ones stay empty; for 3 columns and {{2, "a"}} the line is
// "";"a";"". at throws for a column outside 1 to columns.
std::string data_line(std::size_t columns, const std::vector<std::pair<int, std::string>>& values) {
  std::vector<std::string> fields(columns);
  for (const auto& [column, value] : values) {
    fields.at(column - 1) = value;
  }
  std::string line;
  for (const std::string& field : fields) {
    // Only the first field lacks a leading semicolon.
    line += (line.empty() ? "\"" : ";\"") + field + "\"";
  }
  return line;
}

}  // namespace

void recording_observer::show_warning(std::string_view text) {
  calls.push_back("warning " + std::string(text));
}
void recording_observer::apply_date_format_to_masks(std::string_view order) {
  calls.push_back("masks " + std::string(order));
}
void recording_observer::show_loading_view(const std::string& path) {
  calls.push_back("show " + path);
}
void recording_observer::set_progress_maximum(int maximum) {
  progress_maximum = maximum;
  calls.push_back("maximum " + std::to_string(maximum));
}
void recording_observer::step_progress() {
  calls.push_back("step");
}
void recording_observer::hide_loading_view() {
  calls.push_back("hide");
}

scratch_folder::scratch_folder() {
  std::random_device random;
  // Two random values in the name make clashes with other scratch folders unlikely.
  path_ = std::filesystem::temp_directory_path() /
          ("records_test_" + std::to_string(random()) + std::to_string(random()));
  std::filesystem::create_directories(path_);
}

scratch_folder::~scratch_folder() {
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path fixture_path(const std::string& name) {
  return std::filesystem::path(TEST_FIXTURES_DIR) / name;
}

std::vector<std::string> files_in(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  // directory_iterator order is unspecified, so the names are sorted for stable comparison.
  std::ranges::sort(names);
  return names;
}

std::string read_text_file(const std::filesystem::path& path) {
  // Binary mode keeps carriage returns and line endings exactly as stored.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void write_text_file(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

std::string staff_line(const std::vector<std::pair<int, std::string>>& values) {
  return data_line(staff_layout().columns.size(), values);
}

std::string item_line(int kind_index, const std::vector<std::pair<int, std::string>>& values) {
  return data_line(item_layout(static_cast<item_kind>(kind_index)).columns.size(), values);
}

std::string staff_header() {
  return staff_layout().header;
}

std::string item_header(int kind_index) {
  return item_layout(static_cast<item_kind>(kind_index)).header;
}

std::string staff_file(const std::string& body, const std::string& sample_date,
                       const std::string& decimal_line, const std::string& club) {
  // A staff file is three lines before the header: sample date, decimal line and club.
  return sample_date + "\n" + decimal_line + "\n" + club + "\n" + staff_header() + "\n" + body;
}

std::string many_batch_file(std::uint64_t seed) {
  staff_file_options options;
  options.seed = seed;
  options.staff_count = 150;
  options.variations = false;
  return generate_staff_file(options);
}

void insert_carriage_return_in_first_text(std::string& line, const record_layout& layout) {
  std::size_t column = 0;
  // at throws if the layout has no text column.
  while (layout.steps.at(column).action != column_action::text) {
    ++column;
  }
  // Every field has two quotes, so the opening quote of 0-based column k is quote 2k + 1; for
  // column 2 the loop moves past four more quotes to the fifth, and the carriage return goes right
  // after it, at the start of the value.
  std::size_t opening = line.find('"');
  for (std::size_t quote = 0; quote < 2 * column; ++quote) {
    opening = line.find('"', opening + 1);
  }
  line.insert(opening + 1, "\r");
}

bool load_file(const std::filesystem::path& path, data_set& data, const system_locale& locale) {
  silent_load_observer observer;
  return load_data(path.string(), data, {locale, observer});
}

bool passes_without_privileges(const std::function<bool()>& check) {
  // Without root the check runs in this process; as root a forked child drops its group before its
  // user, since after setuid it could no longer change group, and reports through its exit status.
  if (::geteuid() != 0) {
    return check();
  }
  const pid_t child = ::fork();
  if (child == 0) {
    const bool dropped = ::setgid(65534) == 0 && ::setuid(65534) == 0;
    ::_exit(dropped && check() ? 0 : 1);
  }
  int status = 0;
  return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
         WEXITSTATUS(status) == 0;
}

void finish_within(std::chrono::seconds limit, const std::string& what,
                   const std::function<void()>& work) {
  // The promise is shared so it outlives whichever of the caller and the runner finishes last.
  auto finished = std::make_shared<std::promise<void>>();
  std::future<void> outcome = finished->get_future();
  std::thread runner([&work, finished] {
    try {
      work();
      finished->set_value();
    } catch (...) {
      finished->set_exception(std::current_exception());
    }
  });
  // On timeout the runner can be neither joined nor stopped, and destroying it still joinable
  // would call std::terminate, so the whole process exits at once.
  if (outcome.wait_for(limit) == std::future_status::timeout) {
    ADD_FAILURE() << what << " did not finish within " << limit.count()
                  << " s: a thread waits for a batch that never comes";
    std::_Exit(EXIT_FAILURE);
  }
  runner.join();
  // get rethrows any exception work threw.
  outcome.get();
}

bool page_mapped(const void* address) {
  const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
  // mincore needs a page-aligned start: with 4096-byte pages, 0x1234 rounds down to 0x1000.
  void* start = reinterpret_cast<void*>(reinterpret_cast<std::uintptr_t>(address) / page * page);
  unsigned char resident = 0;
  return ::mincore(start, page, &resident) == 0;  // fails with ENOMEM where nothing is mapped
}

std::size_t thread_count() {
  std::size_t count = 0;
  // Each entry of /proc/self/task is one thread of this process.
  for ([[maybe_unused]] const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    ++count;
  }
  return count;
}

bool threads_back_to(std::size_t count) {
  // Polls up to 1000 times, 1 ms apart, giving exiting threads about a second.
  for (int wait = 0; wait < 1000 && thread_count() != count; ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return thread_count() == count;
}
