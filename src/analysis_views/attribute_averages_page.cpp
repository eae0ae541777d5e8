/*
 * Builds the averages page and shows, through calculate_average, an attribute's average over a
 * requested number of players. The constructor lays out the attribute choice, the amount edit, the
 * loanee and mode choices, the result labels and a list of the players evaluated, then binds them.
 * Changing the attribute, the loanee box or the mode reruns process_average. Leaving the amount
 * edit validates it first, and leaving the page calls reset. Each list entry carries its staff
 * record, so choosing an entry hands that record to the go_to_staff hook.
 */
#include "analysis_views/attribute_averages_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "analysis/attribute_averages.h"
#include "analysis_views/entry_choice.h"
#include "analysis_views/page_number_check.h"
#include "analysis_views/staff_entry_list.h"
#include "platform/checked_within_page.h"
#include "platform/event_bindings.h"
#include "platform/focus_leaving.h"
#include "platform/item_objects.h"
#include "platform/owner_drawn_list_box.h"
#include "platform/win1252.h"
#include "record_form/grid_text.h"
#include "record_form/one_line_paste.h"
#include "records/record_store.h"

namespace {

// Counts the records that exist and are players; it bounds the amount and is the number Select All
// writes.
int player_count() {
  const auto& staff = store().staff_list;
  return static_cast<int>(std::count_if(
      staff.begin(), staff.end(), [](const auto& record) { return record && is_player(*record); }));
}

// Result labels start at 0, the same text that reset and an empty request write.
QLabel* result_label(const char* name, QWidget* parent) {
  auto* label = new QLabel(QStringLiteral("0"), parent);
  label->setObjectName(name);
  return label;
}

}  // namespace

attribute_averages_page::attribute_averages_page(QWidget* sheet, focus_tracker& focus,
                                                 analysis_window_hooks hooks)
    : QObject(sheet), hooks_(std::move(hooks)) {
  auto* layout = new QGridLayout(sheet);
  // The main window fills the attribute choices with the other fixed lists.
  attribute_ = new QComboBox(sheet);
  attribute_->setObjectName("avg_attribute_var");
  attribute_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  attribute_->setMinimumContentsLength(24);
  amount_ = new QLineEdit(sheet);
  amount_->setObjectName("avgs_amount_of_staff");
  // Three digits by default; select_all_staff widens this when the player count needs more.
  amount_->setMaxLength(3);
  amount_->setFixedWidth(48);
  include_loanees_ = new QCheckBox(QStringLiteral("Include Loanees"), sheet);
  include_loanees_->setObjectName("avgs_include_loanees");
  grouped_ = new QRadioButton(QStringLiteral("Grouped By Current Ability"), sheet);
  grouped_->setObjectName("RadioButton1");
  grouped_->setChecked(true);
  auto* by_attribute = new QRadioButton(QStringLiteral("Sorted By Attribute Only"), sheet);
  by_attribute->setObjectName("RadioButton2");
  auto* select_all = new QPushButton(QStringLiteral("Select All"), sheet);
  select_all->setObjectName("select_all_staff_btn");
  // Underlined with a hand cursor, as choosing an entry leads to its staff record.
  list_ = make_staff_entry_list(sheet, "avgs_staff_evaluated_list_box");
  QFont underlined = list_->font();
  underlined.setUnderline(true);
  list_->setFont(underlined);
  list_->setCursor(Qt::PointingHandCursor);
  auto* copy = new QPushButton(QStringLiteral("Copy List"), sheet);
  copy->setObjectName("avgs_staff_evaluated_list_box_copy_btn");
  total_ = result_label("avgs_total_value", sheet);
  evaluated_ = result_label("avgs_staff_evaluated", sheet);
  average_ = result_label("avgs_average", sheet);

  int row = 0;
  layout->addWidget(new QLabel(QStringLiteral("Attribute"), sheet), row, 0);
  layout->addWidget(attribute_, row++, 1, 1, 2);
  layout->addWidget(new QLabel(QStringLiteral("Amount To Evaluate"), sheet), row, 0);
  layout->addWidget(amount_, row, 1);
  layout->addWidget(select_all, row++, 2);
  layout->addWidget(include_loanees_, row++, 1, 1, 2);
  layout->addWidget(grouped_, row++, 1, 1, 2);
  layout->addWidget(by_attribute, row++, 1, 1, 2);
  layout->addWidget(new QLabel(QStringLiteral("Total Rating"), sheet), row, 0);
  layout->addWidget(total_, row++, 1);
  layout->addWidget(new QLabel(QStringLiteral("Amount Of Staff"), sheet), row, 0);
  layout->addWidget(evaluated_, row++, 1);
  layout->addWidget(new QLabel(QStringLiteral("Average"), sheet), row, 0);
  layout->addWidget(average_, row++, 1);
  layout->setRowStretch(row, 1);
  // The list spans every control row plus the stretch row, with Copy List below it in the same
  // column.
  layout->addWidget(list_, 0, 3, row + 1, 1);
  layout->addWidget(copy, row + 1, 3, Qt::AlignRight);
  layout->setColumnStretch(3, 1);

  paste_without_surrounding_blanks(amount_);
  // The amount is checked when focus leaves it within the page; a valid amount reruns the average.
  check_within_page(focus, sheet, amount_, [this] { return evaluate_amount(); });
  on_combo_change(attribute_, [this] { process_average(); });
  // The loanee box and both mode buttons recompute at once with the amount as it stands.
  for (QAbstractButton* button :
       {static_cast<QAbstractButton*>(include_loanees_), static_cast<QAbstractButton*>(grouped_),
        static_cast<QAbstractButton*>(by_attribute)})
    on_button_click(button, [this] { process_average(); });
  on_button_click(select_all, [this] { select_all_staff(); });
  on_button_click(copy, [this] { list_box_copy(list_); });
  // Enter or a double-click on an entry sends its stored record to go_to_staff; with no current
  // row or no hook set, nothing happens.
  on_entry_chosen(list_, [this] {
    const int index = list_->currentRow();
    if (index >= 0 && hooks_.go_to_staff)
      hooks_.go_to_staff(entry_object<const qor_staff>(list_, index));
  });
  // Leaving the page clears the inputs and results, so the page starts empty when it is shown
  // again.
  on_focus_leaving(sheet, [this] { reset(); });
}

// Leaving the page forgets the amount. An empty amount asks for nothing and is taken as such, so
// that clearing it never holds the user in it.
bool attribute_averages_page::evaluate_amount() {
  // The amount must lie from 0 to the number of players, so with 120 players 130 is refused and
  // nothing is recomputed.
  if (!validate_page_number(amount_, 0, player_count()))
    return false;
  process_average();
  return true;
}

void attribute_averages_page::select_all_staff() {
  // The whole count, however many digits it has; leaving the edit checks it and recomputes.
  amount_->setMaxLength(std::max(3, static_cast<int>(QString::number(player_count()).size())));
  amount_->setText(QString::number(player_count()));
  // Setting the text does not pass through the leave check, so the amount is validated and the
  // average computed here.
  evaluate_amount();
}

void attribute_averages_page::process_average() {
  // An index of -1 means no attribute is chosen, as after reset.
  const int choice = attribute_->currentIndex();
  list_->clear();
  // toInt gives 0 for an empty or non-numeric text, so such an amount reads as no amount.
  const average_request request{
      choice, amount_->text().toInt(), include_loanees_->isChecked(), file_data().file_club_id,
      grouped_->isChecked() ? average_mode::grouped_by_ca : average_mode::sorted_by_attribute};
  // No attribute or no amount: nothing evaluated.
  if (choice < 0 || request.amount == 0) {
    // The list was cleared above, so the page shows nothing evaluated.
    write_results(QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"));
    return;
  }
  // calculate_average applies the amount, loanee choice, club and mode to the whole staff list.
  const average_result result = calculate_average(store().staff_list, request);
  int number = 0;
  // Entries are numbered from 1 in the order calculate_average returns the players; each line is
  // converted from Windows-1252 and tied to its staff record.
  for (const averaged_player& player : result.players)
    add_list_entry(list_, from_win1252(averaged_player_line(++number, player)), player.staff);
  // The total, count and average are formatted by average_result_texts, not here.
  const average_texts texts = average_result_texts(result);
  write_results(QString::fromStdString(texts.total), QString::fromStdString(texts.count),
                QString::fromStdString(texts.average));
}

void attribute_averages_page::reset() {
  list_->clear();
  attribute_->setCurrentIndex(-1);
  amount_->clear();
  // The mode buttons keep their choice; only the loanee box is reset.
  include_loanees_->setChecked(false);
  write_results(QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"));
}

void attribute_averages_page::write_results(const QString& total, const QString& count,
                                            const QString& average) {
  total_->setText(total);
  evaluated_->setText(count);
  average_->setText(average);
}
