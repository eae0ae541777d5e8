#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <filesystem>

#include "main_window/main_window.h"
#include "platform/app_locale.h"
#include "platform/dialog_service.h"
#include "platform/win1252.h"
#include "record_form/editor_state.h"
#include "records/file_replacement.h"
#include "records/last_error.h"
#include "records/record_store.h"
#include "records/staff_writer.h"
#include "records/temporary_files.h"

namespace {

constexpr const char* written_message = "Data written to file.";
constexpr const char* temporary_name_message =
    "This name is kept for the temporary files of saves, which the next save in the folder "
    "removes. Please choose another name.";

// The save dialog offers .staff files; a name typed without an extension gets that one.
QString with_default_extension(const QString& path) {
  return QFileInfo(path).suffix().isEmpty() ? path + QStringLiteral(".staff") : path;
}

// The name typed, or that of the file a link there leads to, which is the one the save replaces.
bool is_temporary_file_path(const QString& path) {
  const std::filesystem::path typed = QFile::encodeName(path).toStdString();
  return is_temporary_file_name(typed.filename().native()) ||
         is_temporary_file_name(file_replaced_at(typed).filename().native());
}

}  // namespace

bool Tfrm_main::commit_edits_for_save() {
  if (!commit_edits())
    return false;
  relabel_staff_entry(editor().current_staff);
  return true;
}

bool Tfrm_main::write_whole_store(const QString& path) {
  std::string backup_warning;
  const bool written = save_data(QFile::encodeName(path).toStdString(),
                                 save_context{app_locale(), app_clock()}, backup_warning);
  // The backup is taken before the file is written, so its trouble is told first.
  if (!backup_warning.empty())
    show_warning(backup_warning);
  if (!written) {
    show_error(get_last_error());
    return false;
  }
  // Whatever the caller does next (File > Open's dialog may still be cancelled), the file on
  // disk now holds every edit.
  editor().forget_changes();
  return true;
}

bool Tfrm_main::save_to_open_file() {
  // A file under such a name would be taken for what a killed save left, and removed by the
  // next save of another file in its folder.
  if (is_temporary_file_path(open_file_name_))
    return save_under_chosen_name();
  return write_whole_store(open_file_name_);
}

void Tfrm_main::menu_saveClick() {
  if (!commit_edits_for_save())
    return;
  if (!save_to_open_file())
    return;
  show_information(written_message);
}

bool Tfrm_main::save_under_chosen_name() {
  const QFileInfo edited(open_file_name_);
  const QString chosen = dialogs().save_file({QStringLiteral("Save as"),
                                              QStringLiteral("Exported database file (*.staff)"),
                                              edited.absolutePath(), edited.fileName()});
  if (chosen.isEmpty())
    return false;
  const QString path = with_default_extension(chosen);
  if (is_temporary_file_path(path)) {
    show_error(temporary_name_message);
    return false;
  }
  if (QFileInfo::exists(path) &&
      ask_before_destroying("File exists. Overwrite?", message_buttons::ok_cancel) !=
          dialog_answer::ok)
    return false;
  if (!write_whole_store(path))
    return false;
  // Later Saves, and saving on close, go to the new file.
  open_file_name_ = path;
  open_dialog_folder_ = QFileInfo(path).absolutePath();
  open_dialog_file_name_ = QFileInfo(path).fileName();
  set_status_panel(1, from_win1252(" Editing ") + path);
  return true;
}

void Tfrm_main::menu_save_asClick() {
  if (store().staff_list.empty()) {
    show_error("Data not loaded / empty.");
    return;
  }
  if (!commit_edits_for_save())
    return;
  if (!save_under_chosen_name())
    return;
  show_information(written_message);
}
