/*
 * Runs a sequence of File > Open in a child process of this program and reads its figures back.
 * The parent passes each step as three arguments after the flag (file, staff count, pause in ms).
 * The child opens each file in one window, checks the list, and prints one group of five
 * comma-separated figures per step, with groups separated by spaces. The parent keeps the figures
 * only if the child exited with code 0 and gave one group per step.
 */
#include "open_sequence.h"

#include <sys/resource.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "main_window/main_window.h"
#include "platform/owner_drawn_list_view.h"
#include "platform/scripted_dialog_service.h"
#include "record_form/editor_state.h"
#include "records/program_paths.h"
#include "records/record_store.h"
#include "window_bench_support.h"

namespace {

constexpr const char* opens_flag = "--opens";

// The figure of a line "Name: N kB" of a /proc file, in MiB; 0 when the file has no such line.
double proc_mib(const char* file, const std::string& name) {
  std::ifstream lines(file);
  const std::string start = name + ":";
  std::string line;
  while (std::getline(lines, line)) {
    // A prefix test: for "VmRSS:   204800 kB", strtod skips the blanks, reads 204800 and stops at
    // " kB", and dividing by 1024 gives 200 MiB.
    if (line.rfind(start, 0) == 0)
      return std::strtod(line.c_str() + start.size(), nullptr) / 1024.0;
  }
  return 0.0;
}

double resident_mib() {
  return proc_mib("/proc/self/status", "VmRSS");
}

double held_mib() {
  // Subtracts the pages given back lazily, which smaps_rollup reports as LazyFree.
  return resident_mib() - proc_mib("/proc/self/smaps_rollup", "LazyFree");
}

rusage usage_so_far() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return usage;
}

double cpu_ms(const rusage& usage) {
  const auto ms = [](const timeval& time) {
    // For example, 1 s and 500000 µs give 1500 ms.
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
  };
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// Lets the window run its event loop with nothing to do, as it does while the user looks.
void wait_idle(int ms) {
  // A zero or negative pause skips the event loop entirely, so back-to-back opens get no idle time
  // between them.
  if (ms <= 0)
    return;
  QEventLoop idle;
  QTimer::singleShot(ms, &idle, &QEventLoop::quit);
  idle.exec();
}

}  // namespace

bool is_open_sequence_child(int argc, char** argv) {
  // Five arguments means the program name, the flag and at least one full step.
  return argc >= 5 && std::strcmp(argv[1], opens_flag) == 0;
}

int run_open_sequence_child(int argc, char** argv) {
  QApplication app(argc, argv);
  const bench_locale locale;
  set_program_folder(STAFF_EDITOR_SOURCE_DIR);
  init_locale_settings(locale_data(), app_locale());
  scoped_scripted_dialogs dialogs;
  Tfrm_main window;
  window.show();
  let_window_settle();
  int listed = 0;
  // Stops before an incomplete step, so any leftover arguments are ignored.
  for (int arg = 2; arg + 2 < argc; arg += 3) {
    const int staff_count = std::atoi(argv[arg + 1]);
    wait_idle(std::atoi(argv[arg + 2]));
    // The record on screen is not committed: a generated record need not come back from the
    // pages unchanged, and the question about saving it would stop the open.
    editor().current_staff = nullptr;
    dialogs.queue_path(QFile::decodeName(argv[arg]));
    const rusage before = usage_so_far();
    QElapsedTimer timer;
    timer.start();
    window.menu_open->trigger();
    let_window_settle();
    const double ms = elapsed_ms(timer);
    const rusage after = usage_so_far();
    // A refused open must leave the previous file's count listed and have shown a dialog.
    const bool as_expected = staff_count == refused_open
                                 ? window.list_box->count() == listed && !dialogs.shown().empty()
                                 : window.list_box->count() == staff_count;
    if (!as_expected)
      return 1;
    // Only an accepted open changes what a later refusal must find listed.
    if (staff_count != refused_open)
      listed = staff_count;
    // The trailing space separates steps; the parent splits on it.
    std::printf("%.1f,%.1f,%ld,%.1f,%.1f ", ms, cpu_ms(after) - cpu_ms(before),
                after.ru_minflt - before.ru_minflt, resident_mib(), held_mib());
  }
  std::printf("\n");
  return 0;
}

std::vector<step_figures> run_open_sequence(const std::vector<open_step>& steps) {
  QStringList arguments{opens_flag};
  for (const open_step& step : steps)
    arguments << QFile::decodeName(QByteArray::fromStdString(step.file))
              << QString::number(step.staff_count) << QString::number(step.pause_ms);
  QProcess child;
  child.start(QApplication::applicationFilePath(), arguments);
  std::vector<step_figures> figures;
  // Waits with no timeout; a crash or a non-zero exit returns no figures.
  if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit ||
      child.exitCode() != 0)
    return figures;
  for (const QString& step : QString::fromUtf8(child.readAllStandardOutput())
                                 .split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    const QStringList values = step.split(QLatin1Char(','));
    if (values.size() == 5)
      figures.push_back({values[0].toDouble(), values[1].toDouble(), values[2].toDouble(),
                         values[3].toDouble(), values[4].toDouble()});
  }
  // A missing or malformed group would misalign figures with their steps, so nothing is returned
  // instead.
  if (figures.size() != steps.size())
    figures.clear();
  return figures;
}
