/*
 * Builds the ranges page on its sheet and redraws its band graph from the staff records. The
 * constructor lays out the age edits, the loanee check box and the two mode buttons. It then adds
 * one row of caption, count, percentage and bar per ability band, with a total row after the
 * current-ability bands and another after all of them. Leaving an age edit, or clicking the check
 * box or a mode button, calls show_ability_ranges once both ages are held. That call picks which
 * rows and totals show for the mode, and show_graph fills counts, percentages and bar widths from
 * distribute_abilities.
 */
#include "analysis_views/ability_ranges_page.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "analysis_views/analysis_context.h"
#include "analysis_views/page_number_check.h"
#include "platform/checked_within_page.h"
#include "platform/event_bindings.h"
#include "record_form/one_line_paste.h"
#include "records/record_store.h"

namespace {

// Width in pixels of the bar column. The background frame, the divider positions, the percentage
// captions and the bar widths are all derived from it.
constexpr int graph_width = 500;
// Upper bound of both age edits, which hold at most two characters.
constexpr int max_age = 50;
// Number of leading band rows the current-ability mode shows; the current total row is placed
// after them, and rows past them show only in the potential mode.
constexpr int current_band_count = 21;

// A band of one value is captioned by that value alone, otherwise by its bounds: 5..5 gives "5"
// and 1..20 gives "1 - 20".
QString band_caption(const ability_band& band) {
  if (band.lowest == band.highest)
    return QString::number(band.lowest);
  return QStringLiteral("%1 - %2").arg(band.lowest).arg(band.highest);
}

// Two characters are enough for max_age; the page_number wrapping each edit gets the 0 to max_age
// bounds.
QLineEdit* age_edit(const char* name, const char* text, QWidget* sheet) {
  auto* edit = new QLineEdit(QString::fromLatin1(text), sheet);
  edit->setObjectName(name);
  edit->setFixedWidth(40);
  edit->setMaxLength(2);
  return edit;
}

QLabel* named_label(const QString& name, const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  return label;
}

}  // namespace

ability_ranges_page::ability_ranges_page(QWidget* sheet, focus_tracker& focus)
    : QObject(sheet),
      age_from_(age_edit("ranges_age_from", "1", sheet), 0, max_age),
      age_to_(age_edit("ranges_age_to", "50", sheet), 0, max_age) {
  auto* layout = new QVBoxLayout(sheet);
  auto* controls = new QHBoxLayout;
  include_loanees_ = new QCheckBox(QStringLiteral("Include Loanees:"), sheet);
  include_loanees_->setObjectName("ranges_include_loanees");
  ca_mode_ = new QRadioButton(QStringLiteral("Current Ability Ranges"), sheet);
  ca_mode_->setObjectName("ranges_CA_display_rb");
  // Current ability is the starting mode; both radio buttons have the sheet as parent, so Qt keeps
  // them exclusive.
  ca_mode_->setChecked(true);
  pa_mode_ = new QRadioButton(QStringLiteral("Potential Ability Ranges"), sheet);
  pa_mode_->setObjectName("ranges_PA_display_rb");
  controls->addWidget(new QLabel(QStringLiteral("Age From:"), sheet));
  controls->addWidget(age_from_.edit());
  controls->addWidget(new QLabel(QStringLiteral("To:"), sheet));
  controls->addWidget(age_to_.edit());
  controls->addWidget(include_loanees_);
  controls->addWidget(ca_mode_);
  controls->addWidget(pa_mode_);
  controls->addStretch(1);
  layout->addLayout(controls);

  graph_panel_ = new QWidget(sheet);
  graph_panel_->setObjectName("ranges_graph_panel");
  // Hidden until both ages are held and show_ability_ranges draws it.
  graph_panel_->hide();
  auto* graph = new QGridLayout(graph_panel_);
  graph->setVerticalSpacing(1);
  graph_bg_ = new QFrame(graph_panel_);
  graph_bg_->setObjectName("graph_bg");
  graph_bg_->setFixedWidth(graph_width);
  graph_bg_->setFrameShape(QFrame::Box);
  // The background and its dividers lie behind the bars in the bar column; a divider stands at
  // every fifth of the width, and each caption above the percentage it names.
  for (int divider = 1; divider <= 5; ++divider) {
    auto* line = new QFrame(graph_bg_);
    line->setObjectName(QStringLiteral("graph_bg_divide_%1").arg(divider));
    line->setFrameShape(QFrame::VLine);
    // Each divider is 2 pixels wide and centred on its fifth, so divider 1 starts at x 99 and
    // divider 5 at 499; the tall height lets the frame clip it to whatever height the rows give.
    line->setGeometry(divider * graph_width / 5 - 1, 0, 2, 10000);
  }
  auto* grid_captions = new QWidget(graph_panel_);
  grid_captions->setFixedSize(graph_width + 20, 16);
  for (int percent = 10; percent <= 90; percent += 10) {
    auto* caption = new QLabel(QStringLiteral("%1%").arg(percent), grid_captions);
    caption->adjustSize();
    // Centres each caption over its percentage, so 50% sits at 250 pixels minus half the caption's
    // width.
    caption->move(percent * graph_width / 100 - caption->width() / 2, 0);
  }
  // The captions take row 0 of the bar column, above the first band row.
  graph->addWidget(grid_captions, 0, 3, Qt::AlignLeft);

  // Rows are built once for every potential band; the current mode uses only the first
  // current_band_count of them.
  const auto all_bands = ability_bands(ability_mode::potential);
  int line = 1;
  for (const ability_band& band : all_bands) {
    const QString stem = QString::fromStdString(band.name);
    // A band with a negative lower bound gets a caption named after that bound without its sign,
    // so a lowest of -10 gives minus_10_label; the other captions stay unnamed.
    const bool minus = band.lowest < 0;
    band_row row{minus ? named_label(QStringLiteral("minus_%1_label").arg(-band.lowest),
                                     band_caption(band), graph_panel_)
                       : new QLabel(band_caption(band), graph_panel_),
                 named_label(stem + "_label", QStringLiteral("0"), graph_panel_),
                 named_label(stem + "_percent_label", QStringLiteral("0.00"), graph_panel_),
                 new QFrame(graph_panel_)};
    // Object names are band.name plus a suffix; the bar starts blue at zero width until show_graph
    // sets it.
    row.bar->setObjectName(stem + "_bar");
    row.bar->setFixedHeight(14);
    row.bar->setAutoFillBackground(true);
    QPalette palette = row.bar->palette();
    palette.setColor(QPalette::Window, QColor(0x33, 0x66, 0xCC));
    row.bar->setPalette(palette);
    row.bar->setFixedWidth(0);
    graph->addWidget(row.caption, line, 0);
    graph->addWidget(row.count, line, 1);
    graph->addWidget(row.percent, line, 2);
    graph->addWidget(row.bar, line, 3, Qt::AlignLeft);
    bands_.push_back(row);
    ++line;
    // After the 21st band row, line is 22, so the current total takes row 22 and line moves on to
    // 23 for the remaining potential-only bands.
    if (line == current_band_count + 1) {
      total_ = named_label("ranges_total", QStringLiteral("Total:"), graph_panel_);
      total_count_ =
          named_label("ranges_amount_of_players_label", QStringLiteral("0"), graph_panel_);
      graph->addWidget(total_, line, 0);
      graph->addWidget(total_count_, line++, 1);
    }
  }
  // The potential total takes the row after the last band; both totals exist, and
  // show_ability_ranges shows only the one for the mode.
  total_pa_ = named_label("ranges_total_pa", QStringLiteral("Total:"), graph_panel_);
  total_count_pa_ =
      named_label("ranges_amount_of_players_label_pa", QStringLiteral("0"), graph_panel_);
  graph->addWidget(total_pa_, line, 0);
  graph->addWidget(total_count_pa_, line, 1);
  // The background spans the bar column from the first band row to the potential total row;
  // lower() stacks it under the bars that share those cells.
  graph->addWidget(graph_bg_, 1, 3, line, 1);
  graph_bg_->lower();
  graph->setColumnMinimumWidth(3, graph_width);
  graph->setColumnStretch(4, 1);  // the rows keep to the left, the graph beside them
  layout->addWidget(graph_panel_);
  layout->addStretch(1);

  // Both age edits drop blanks around pasted text and run age_exit when the user leaves them
  // within the page.
  for (page_number* age : {&age_from_, &age_to_}) {
    paste_without_surrounding_blanks(age->edit());
    check_within_page(focus, sheet, age->edit(), [this, age] { return age_exit(*age); });
  }
  // Check box and mode clicks redraw only when both ages are held, so a half-given range is not
  // drawn.
  const auto redraw = [this] {
    if (ages().given())
      show_ability_ranges();
  };
  on_button_click(include_loanees_, redraw);
  on_button_click(ca_mode_, redraw);
  on_button_click(pa_mode_, redraw);
}

// Reads each page_number's held value; either may be empty, and given() is true only with both.
ability_ranges_page::age_range ability_ranges_page::ages() {
  return {age_from_.value(), age_to_.value()};
}

// An emptied age asks for nothing: the graph waits for both ages.
bool ability_ranges_page::age_exit(page_number& age) {
  // A refused age returns false and leaves the graph as it was; an accepted one redraws once the
  // other age is also held.
  if (!age.check())
    return false;
  if (ages().given())
    show_ability_ranges();
  return true;
}

// Sets the totals and the potential-only rows for the mode before looking at the ages, so the
// layout matches the mode even while the graph stays hidden.
void ability_ranges_page::show_ability_ranges() {
  const bool potential = pa_mode_->isChecked();
  total_->setVisible(!potential);
  total_count_->setVisible(!potential);
  total_pa_->setVisible(potential);
  total_count_pa_->setVisible(potential);
  // Rows past the first current_band_count show only in potential mode.
  for (std::size_t i = current_band_count; i < bands_.size(); ++i) {
    for (QWidget* part :
         {static_cast<QWidget*>(bands_[i].caption), static_cast<QWidget*>(bands_[i].count),
          static_cast<QWidget*>(bands_[i].percent), static_cast<QWidget*>(bands_[i].bar)})
      part->setVisible(potential);
  }
  const age_range range = ages();
  // Without both ages the panel is hidden and nothing is counted.
  if (!range.given()) {
    graph_panel_->hide();
    return;
  }
  show_graph(potential ? ability_mode::potential : ability_mode::current, range);
  graph_panel_->show();
}

void ability_ranges_page::show_graph(ability_mode mode, const age_range& range) {
  // Filters by the age range, the loanee check box and the club of the open file; staff ages come
  // from current_staff_ages.
  const ability_range_filter filter{*range.from, *range.to, include_loanees_->isChecked(),
                                    file_data().file_club_id};
  const std::vector<int> staff_ages = current_staff_ages();
  const ability_distribution result =
      distribute_abilities(store().staff_list, staff_ages, filter, mode);
  (mode == ability_mode::potential ? total_count_pa_ : total_count_)
      ->setText(QString::number(result.total));
  // Result band i fills row i of bands_, so the result's bands are taken in row order; only the
  // first result.bands.size() rows are written, and the rest keep their texts and widths.
  for (std::size_t i = 0; i < result.bands.size(); ++i) {
    const band_share& share = result.bands[i];
    bands_[i].count->setText(QString::number(share.count));
    bands_[i].percent->setText(QString::fromStdString(percentage_text(share.percentage)));
    // The bar width scales from the background's width, fixed at graph_width, by the band's
    // percentage.
    bands_[i].bar->setFixedWidth(bar_width(graph_bg_->width(), share.percentage));
  }
}
