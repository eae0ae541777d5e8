/*
 * Runs the modal club picker. The constructor builds the widgets and reads the club file once into
 * club_lines_. execute_find_club_name resets the dialog, shows it modally and returns
 * chosen_club_id_. Each change of the filter text rebuilds the list box from club_lines_,
 * comparing upper-cased Windows-1252 bytes, and listed_lines_ records which club line each row
 * came from. OK or a double-click maps the selected row back through listed_lines_, takes the
 * line's code and accepts, while Cancel zeroes the choice and rejects. An event filter on the edit
 * and the list moves the keyboard between them and keeps a row selected when the list takes the
 * focus from the keyboard.
 */
#include "main_window/find_club_name_form.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>
#include <filesystem>
#include <string_view>

#include "main_window/lookup_files.h"
#include "platform/dialog_service.h"
#include "platform/event_bindings.h"
#include "platform/focus_leaving.h"
#include "platform/run_guarded.h"
#include "platform/win1252.h"
#include "records/lookup.h"
#include "records/program_paths.h"

Tfrm_find_club_name* frm_find_club_name = nullptr;

namespace {

// Upper case of a Windows-1252 letter, accented ones included, so "é" finds "É".
char upper_win1252(unsigned char c) {
  // Plain lower-case letters and the accented lower-case block each sit 0x20 above their capitals.
  // For example, 'a' (0x61) becomes 'A' (0x41). One code inside the block is excluded and stays as
  // it is.
  if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7))
    return static_cast<char>(c - 0x20);
  // The few lower-case letters outside that block map by their own offsets. Every other byte,
  // digits and punctuation included, comes back unchanged.
  switch (c) {
    case 0x9A:  // š
    case 0x9C:  // œ
    case 0x9E:  // ž
      return static_cast<char>(c - 0x10);
    case 0xFF:  // ÿ
      return static_cast<char>(0x9F);
    default:
      return static_cast<char>(c);
  }
}

// Works byte by byte, so the result keeps the text's length. Both the filter and each club line go
// through it, which makes the match ignore case.
std::string to_upper_win1252(std::string_view text) {
  std::string upper(text);
  for (char& c : upper)
    c = upper_win1252(static_cast<unsigned char>(c));
  return upper;
}

QLabel* make_label(const char* name, const char* text, QWidget* parent) {
  auto* label = new QLabel(from_win1252(text), parent);
  label->setObjectName(name);
  return label;
}

QPushButton* make_button(const char* name, const char* text, QWidget* parent) {
  auto* button = new QPushButton(from_win1252(text), parent);
  button->setObjectName(name);
  return button;
}

}  // namespace

Tfrm_find_club_name::Tfrm_find_club_name(QWidget* owner) : QDialog(owner) {
  setObjectName("frm_find_club_name");
  setWindowTitle("frm_find_club_name");
  setModal(true);
  resize(623, 342);
  build_layout();
  // A missing or unreadable club file is not reported: the picker then lists nothing.
  const std::filesystem::path path = data_folder() / "club_list.txt";
  // The existence check lets a missing file leave club_lines_ empty without a read. A failed read
  // also gives an empty vector, through value_or.
  if (std::filesystem::exists(path))
    club_lines_ = read_text_lines(path).value_or(std::vector<std::string>{});
}

// The global is cleared only while it still points at this dialog, so destroying some other picker
// never nulls it.
Tfrm_find_club_name::~Tfrm_find_club_name() {
  if (frm_find_club_name == this)
    frm_find_club_name = nullptr;
}

void Tfrm_find_club_name::build_layout() {
  Label1 = make_label("Label1", "Filter:", this);
  filter_edit_box = new QLineEdit(this);
  filter_edit_box->setObjectName("filter_edit_box");
  Label2 = make_label("Label2", "Results:", this);
  result_count = make_label("result_count", "", this);
  club_name_list_box = new QListWidget(this);
  club_name_list_box->setObjectName("club_name_list_box");
  // With single selection, selectedRows holds at most one row, which is the one pick_selected_line
  // takes with front().
  club_name_list_box->setSelectionMode(QAbstractItemView::SingleSelection);
  ok_btn = make_button("ok_btn", "OK", this);
  cancel_btn = make_button("cancel_btn", "Cancel", this);
  // Enter picks the selected club; Escape closes the dialog as Cancel does.
  ok_btn->setDefault(true);

  auto* layout = new QGridLayout(this);
  layout->addWidget(Label1, 0, 0);
  layout->addWidget(filter_edit_box, 0, 1);
  layout->addWidget(Label2, 0, 2);
  layout->addWidget(result_count, 0, 3);
  // The list spans all four columns under the filter row, and the buttons span them under the
  // list.
  layout->addWidget(club_name_list_box, 1, 0, 1, 4);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(ok_btn);
  buttons->addWidget(cancel_btn);
  layout->addLayout(buttons, 2, 0, 1, 4);
  // Column 1 holds the filter edit, so it takes the spare width as the dialog widens.
  layout->setColumnStretch(1, 1);

  // Every change of the text refilters, the program's own changes as well as the user's.
  connect(filter_edit_box, &QLineEdit::textChanged, this,
          [this] { run_guarded([this] { filter_edit_boxChange(); }); });
  connect(club_name_list_box, &QListWidget::itemDoubleClicked, this,
          [this] { run_guarded([this] { club_name_list_boxDblClick(); }); });
  on_button_click(ok_btn, [this] { ok_btnClick(); });
  on_button_click(cancel_btn, [this] { cancel_btnClick(); });
  // Both widgets' events pass through eventFilter before their own handlers see them.
  filter_edit_box->installEventFilter(this);
  club_name_list_box->installEventFilter(this);
}

// Key presses in the filter are swallowed only when filter_key handles them. Other keys, and every
// list event, still reach the default handling.
bool Tfrm_find_club_name::eventFilter(QObject* watched, QEvent* event) {
  if (watched == filter_edit_box && event->type() == QEvent::KeyPress)
    return filter_key(static_cast<QKeyEvent*>(event)->key());
  // Before the list's own handling, which highlights a line without selecting it. A click
  // selects the line clicked itself, and a focus handed back (after a message, another window)
  // finds the list as the user left it.
  if (watched == club_name_list_box && event->type() == QEvent::FocusIn) {
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::MouseFocusReason && !borrows_focus(reason))
      select_highlighted_line();
  }
  // The base result is returned even after a FocusIn selection, so the list's own focus handling
  // still runs.
  return QDialog::eventFilter(watched, event);
}

bool Tfrm_find_club_name::filter_key(int key) {
  // Other keys, and Up or Down while the list is empty, go to the edit as usual.
  if ((key != Qt::Key_Down && key != Qt::Key_Up) || club_name_list_box->count() == 0)
    return false;
  // Down lands on the first row and Up on the last. For example, with 5 rows listed, Up makes row
  // 4 current.
  club_name_list_box->setCurrentRow(key == Qt::Key_Down ? 0 : club_name_list_box->count() - 1);
  // A keyboard reason, not a mouse one, so eventFilter's FocusIn check applies to this move too.
  club_name_list_box->setFocus(Qt::TabFocusReason);
  return true;
}

void Tfrm_find_club_name::select_highlighted_line() {
  // Nothing happens on an empty list or when a row is already selected, so the user's own choice
  // stays.
  if (club_name_list_box->count() == 0 || !club_name_list_box->selectedItems().isEmpty())
    return;
  // currentRow is -1 when no row has been highlighted, and max turns that into row 0.
  club_name_list_box->setCurrentRow(std::max(club_name_list_box->currentRow(), 0));
}

void Tfrm_find_club_name::reset_for_opening() {
  // Reset at every opening, so a picker closed by Escape or the title bar, which skip
  // cancel_btnClick, returns 0 rather than the last opening's club.
  chosen_club_id_ = 0;
  listed_count_ = 0;
  result_count->clear();
  club_name_list_box->clear();
  listed_lines_.clear();
  {
    // The blocker silences textChanged, so the refilter below runs exactly once whether or not the
    // edit held text.
    const QSignalBlocker quiet(filter_edit_box);
    filter_edit_box->clear();
  }
  // Run directly: clearing an edit that is already empty announces no change.
  filter_edit_boxChange();
  filter_edit_box->setFocus(Qt::OtherFocusReason);
}

void Tfrm_find_club_name::filter_edit_boxChange() {
  // The filter is converted to Windows-1252 and upper-cased just like the club lines, so both
  // sides compare as bytes in one encoding.
  const std::string filter = to_upper_win1252(to_win1252(filter_edit_box->text()));
  result_count->clear();
  listed_count_ = 0;
  club_name_list_box->clear();
  // Everything the last filter listed is dropped together, which keeps listed_lines_ as long as
  // the list has rows.
  listed_lines_.clear();
  // The match runs over the whole line, so a club's numbers match as well as its name.
  QStringList items;
  for (std::size_t i = 0; i < club_lines_.size(); ++i) {
    const std::string upper = to_upper_win1252(club_lines_[i]);
    // Blank lines are never listed, not even with an empty filter.
    if (upper.empty())
      continue;
    // An empty filter lists every non-blank line. Otherwise the upper-cased filter must occur
    // somewhere in the line: "ers" becomes "ERS" and is found in a line holding "Rovers".
    if (!filter.empty() && upper.find(filter) == std::string::npos)
      continue;
    items.append(from_win1252(club_lines_[i]));
    listed_lines_.push_back(i);
    ++listed_count_;
  }
  // The rows go in together, in club_lines_ order, so row n matches listed_lines_[n].
  club_name_list_box->addItems(items);
  result_count->setText(QString::number(listed_count_));
}

bool Tfrm_find_club_name::pick_selected_line() {
  const QModelIndexList selected = club_name_list_box->selectionModel()->selectedRows();
  if (selected.isEmpty())
    return false;
  const auto row = static_cast<std::size_t>(selected.front().row());
  // The code is read from the stored Windows-1252 line, not from the list item's converted text.
  chosen_club_id_ = lookup_code(club_lines_[listed_lines_[row]]);
  accept();
  return true;
}

void Tfrm_find_club_name::ok_btnClick() {
  // Without a selection the dialog stays open, with a warning.
  if (!pick_selected_line())
    show_warning("Please select a club from the list");
}

void Tfrm_find_club_name::club_name_list_boxDblClick() {
  // With no row selected the dialog simply stays open, without OK's warning.
  pick_selected_line();
}

void Tfrm_find_club_name::cancel_btnClick() {
  // Zero tells the caller that nothing was picked.
  chosen_club_id_ = 0;
  reject();
}

std::int32_t execute_find_club_name(Tfrm_find_club_name* picker) {
  // No picker gives the same 0 as a cancelled pick.
  if (picker == nullptr)
    return 0;
  picker->reset_for_opening();
  dialogs().show_modal(*picker);
  // Read once the modal showing returns; only an accept through pick_selected_line leaves a code
  // here.
  return picker->chosen_club_id();
}
