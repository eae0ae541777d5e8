/*
 * Shows modal Qt message boxes and file dialogs over the active window. Each message type takes
 * its caption and icon from a table. The abstract button set and default answer become QMessageBox
 * standard buttons, and the pressed button is mapped back to an answer. File dialogs start from
 * the given folder joined with the file name.
 */
#include "platform/qt_dialog_service.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QSettings>

namespace {

// One row per message type: the caption and icon its box shows.
struct type_look {
  message_type type;
  const char* caption;
  QMessageBox::Icon icon;
};

constexpr type_look type_looks[] = {
    {message_type::error, "Error", QMessageBox::Critical},
    {message_type::warning, "Warning", QMessageBox::Warning},
    {message_type::information, "Information", QMessageBox::Information},
    {message_type::confirmation, "Confirm", QMessageBox::Question},
};

// A type with no row falls back to the first row, the error look.
const type_look& look_of(message_type type) {
  for (const type_look& look : type_looks) {
    if (look.type == type)
      return look;
  }
  return type_looks[0];
}

// message_buttons::ok, and any value not listed, give Ok alone.
QMessageBox::StandardButtons standard_buttons(message_buttons buttons) {
  switch (buttons) {
    case message_buttons::ok_cancel:
      return QMessageBox::Ok | QMessageBox::Cancel;
    case message_buttons::yes_no:
      return QMessageBox::Yes | QMessageBox::No;
    case message_buttons::yes_no_cancel:
      return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case message_buttons::ok:
      break;
  }
  return QMessageBox::Ok;
}

// A value not in the switch gives NoButton.
QMessageBox::StandardButton standard_button(dialog_answer answer) {
  switch (answer) {
    case dialog_answer::ok:
      return QMessageBox::Ok;
    case dialog_answer::cancel:
      return QMessageBox::Cancel;
    case dialog_answer::yes:
      return QMessageBox::Yes;
    case dialog_answer::no:
      return QMessageBox::No;
  }
  return QMessageBox::NoButton;
}

dialog_answer answer_of(int button, message_buttons buttons) {
  switch (button) {
    case QMessageBox::Ok:
      return dialog_answer::ok;
    case QMessageBox::Yes:
      return dialog_answer::yes;
    case QMessageBox::No:
      return dialog_answer::no;
    case QMessageBox::Cancel:
      return dialog_answer::cancel;
    // A yes_no box closed this way reads as no; every other set reads as cancel, the ok box
    // included.
    default:  // closed without a button
      return buttons == message_buttons::yes_no ? dialog_answer::no : dialog_answer::cancel;
  }
}

// Null when none of the application's windows is active; the box then has no parent.
QWidget* dialog_parent() {
  return QApplication::activeWindow();
}

// Dir "/data" and name "a.txt" give "/data/a.txt"; when one is empty the other is used alone, and
// when both are empty the start is empty.
QString start_path(const file_dialog_options& options) {
  if (options.initial_dir.isEmpty())
    return options.file_name;
  if (options.file_name.isEmpty())
    return options.initial_dir;
  return QDir(options.initial_dir).filePath(options.file_name);
}

}  // namespace

// setPath applies to the whole process: every QSettings in native format and user scope created
// afterwards looks there too.
qt_dialog_service::qt_dialog_service() {
  // The file dialog saves its state through QSettings as it closes, whatever it is told. Its
  // settings are looked for inside a device no folder can be made in, so that nothing is found
  // and nothing is written.
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
}

QString message_caption(message_type type) {
  return QString::fromLatin1(look_of(type).caption);
}

dialog_answer qt_dialog_service::message(message_type type, const QString& text,
                                         message_buttons buttons, dialog_answer default_button) {
  const type_look& look = look_of(type);
  QMessageBox box(look.icon, QString::fromLatin1(look.caption), text, standard_buttons(buttons),
                  dialog_parent());
  box.setDefaultButton(standard_button(default_button));
  // exec gives the pressed standard button's value, which answer_of maps back using the button
  // set.
  return answer_of(box.exec(), buttons);
}

void qt_dialog_service::show_message(const QString& text) {
  // No icon, the application's display name as caption, and Ok only; nothing about the answer is
  // returned.
  QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), text,
                  QMessageBox::Ok, dialog_parent());
  box.exec();
}

QString qt_dialog_service::open_file(const file_dialog_options& options) {
  return QFileDialog::getOpenFileName(dialog_parent(), options.title, start_path(options),
                                      options.filter);
}

QString qt_dialog_service::save_file(const file_dialog_options& options) {
  // The program asks about overwriting itself, with its own words.
  return QFileDialog::getSaveFileName(dialog_parent(), options.title, start_path(options),
                                      options.filter, nullptr, QFileDialog::DontConfirmOverwrite);
}

QString qt_dialog_service::open_picture(const file_dialog_options& options) {
  file_dialog_options picture_options = options;
  // Only an empty filter is replaced; a caller's filter is passed on unchanged.
  if (picture_options.filter.isEmpty()) {
    picture_options.filter = QStringLiteral("Pictures (*.bmp *.jpg *.jpeg *.png);;All files (*)");
  }
  return open_file(picture_options);
}

// The form's own exec result, e.g. QDialog::Accepted or Rejected, is returned as is.
int qt_dialog_service::show_modal(QDialog& form) {
  return form.exec();
}
