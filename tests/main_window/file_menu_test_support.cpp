/*
 * Helpers for the File menu tests. Free functions read and write raw file bytes, reload a .staff
 * file into a separate data set, and snapshot or compare staff records by value. The
 * `file_menu_test` fixture shows and activates a real main window, then drives it the way a user
 * would: it queues the file dialog's answer before triggering File > Open, picks or clicks staff
 * list entries, and gives controls the focus. The fixture also reads the list's texts and the
 * backup folder's contents.
 */
#include "file_menu_test_support.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "../support/click_focus.h"
#include "platform/app_locale.h"
#include "platform/item_objects.h"
#include "platform/owner_drawn_list_view.h"
#include "records/load_observer.h"
#include "records/new_record_flags.h"
#include "records/staff_backup.h"
#include "records/staff_fields.h"
#include "records/staff_reader.h"
#include "records/staff_writer.h"

namespace fs = std::filesystem;

fs::path fixture_file(std::string_view name) {
  return fs::path(STAFF_EDITOR_FIXTURES_DIR) / name;
}

fs::path example_club_file() {
  return source_folder() / "examples" / "sporting_ladremville.staff";
}

std::string read_file_bytes(const fs::path& path) {
  // Binary mode keeps line endings exactly as stored, so byte-for-byte comparisons with written
  // files hold.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void write_file_bytes(const fs::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

bool reload_file(const fs::path& path, data_set& data) {
  // The silent observer keeps load messages out of the scripted dialog record.
  silent_load_observer observer;
  return load_data(path.string(), data, load_context{app_locale(), observer});
}

const qor_staff* find_staff(const record_vector<qor_staff>& staff, std::int32_t id) {
  // Null entries are skipped rather than dereferenced; the first record with a matching id wins.
  for (const auto& record : staff) {
    if (record && record->StaffID == id)
      return record.get();
  }
  return nullptr;
}

staff_snapshot take_staff_snapshot(const record_store& records) {
  staff_snapshot snapshot;
  // Each record is copied by value, so later edits to the store leave the snapshot unchanged.
  for (const auto& record : records.staff_list)
    snapshot.current.push_back(*record);
  for (const auto& record : records.staff_orig_list)
    snapshot.originals.push_back(*record);
  return snapshot;
}

bool same_record(const qor_staff& a, const qor_staff& b) {
  // Records are zero-filled at creation and copied whole, so equal records are equal bytes.
  return std::memcmp(&a, &b, sizeof a) == 0;
}

qor_staff staff_as_added(std::int32_t id) {
  qor_staff staff;
  set_every_flag_false(record_bytes(staff), staff_fields());
  staff.StaffID = id;
  staff.StaffClubContracted = file_data().file_club_id;
  staff.StaffJobForClub = 11;     // "Player; 11"
  staff.StaffClassification = 2;  // a player
  return staff;
}

file_menu_test::file_menu_test() {
  // Shown and active so that focus changes and key or mouse events reach the window's widgets.
  window.show();
  QApplication::setActiveWindow(&window);
}

fs::path file_menu_test::copy_to_folder(const fs::path& source, std::string_view name) {
  const fs::path target = folder.path() / name;
  // An earlier copy under the same name is replaced, so a test can copy twice to one name.
  fs::copy_file(source, target, fs::copy_options::overwrite_existing);
  return target;
}

fs::path file_menu_test::write_as_saved(data_set& data, std::string_view name) {
  const fs::path path = folder.path() / name;
  // An ASSERT inside the lambda returns only from the lambda, so the reload below still runs and
  // reports its own failure.
  const auto write = [&path](data_set& written) {
    std::FILE* out = std::fopen(path.string().c_str(), "wb");
    ASSERT_NE(out, nullptr);
    EXPECT_TRUE(write_staff_file(out, written, app_locale()));
    std::fclose(out);
  };
  write(data);
  data_set read;
  EXPECT_TRUE(reload_file(path, read));
  // The second write overwrites the first with the reloaded data, so the file holds what a save of
  // a loaded file produces.
  write(read);
  return path;
}

fs::path file_menu_test::write_file_without_staff() {
  const std::string every = read_file_bytes(fixture_file("every_section.staff"));
  std::size_t end = 0;
  // Advances past four line breaks; `end` ends up just after the fourth one, so the substring
  // keeps those four lines with their endings.
  for (int line = 0; line < 4; ++line)
    end = every.find('\n', end) + 1;
  const fs::path path = folder.path() / "Empty.staff";
  write_file_bytes(path, every.substr(0, end));
  return path;
}

QString file_menu_test::qt_path(const fs::path& path) const {
  return QFile::decodeName(QByteArray::fromStdString(path.string()));
}

void file_menu_test::open_through_menu(const fs::path& path) {
  // The answer must be queued before the trigger, because the dialog is asked for a path while the
  // trigger runs.
  environment.dialogs.queue_path(qt_path(path));
  window.menu_open->trigger();
  // The user goes on once the program waits for input again, when the file dialog's window has
  // its activation back.
  QApplication::processEvents();
}

int file_menu_test::list_entry_of(const qor_staff* staff) const {
  for (int index = 0; index < window.list_box->count(); ++index) {
    // Entries are matched by the record pointer they carry, not by text; -1 when no entry holds
    // that record.
    if (entry_object<qor_staff>(window.list_box, index) == staff)
      return index;
  }
  return -1;
}

void file_menu_test::select_staff(std::int32_t id) {
  const int index = list_entry_of(find_staff(store().staff_list, id));
  ASSERT_GE(index, 0) << "no entry for staff " << id;
  // Sets the index and then calls the click handler directly, so no mouse event or focus change is
  // involved.
  window.list_box->set_item_index(index);
  window.list_boxClick();
}

void file_menu_test::click_staff_entry(int index) {
  ASSERT_TRUE(index >= 0 && index < window.list_box->count()) << "no staff entry " << index;
  const QModelIndex entry = window.list_box->model()->index(index, 0);
  // Scrolled into view first, so the entry's rectangle lies inside the viewport and the click
  // lands on it.
  window.list_box->scrollTo(entry);
  QTest::mouseClick(window.list_box->viewport(), Qt::LeftButton, {},
                    window.list_box->visualRect(entry).center());
}

void file_menu_test::focus_on(const char* name) {
  QWidget* control = window.controls().find(name);
  ASSERT_NE(control, nullptr) << name;
  focus_as_by_click(control);
}

QLineEdit* file_menu_test::edit(const char* name) {
  auto* control = window.controls().get<QLineEdit>(name);
  EXPECT_NE(control, nullptr) << name;
  return control;
}

std::vector<QString> file_menu_test::list_texts() const {
  std::vector<QString> texts;
  for (int index = 0; index < window.list_box->count(); ++index)
    texts.push_back(window.list_box->entry_text(index));
  return texts;
}

std::vector<fs::path> file_menu_test::backups() const {
  std::vector<fs::path> found;
  // A backup folder that was never created yields an empty list rather than an iterator error;
  // entries come in no set order.
  if (fs::exists(backup_folder())) {
    for (const fs::directory_entry& entry : fs::directory_iterator(backup_folder()))
      found.push_back(entry.path());
  }
  return found;
}
