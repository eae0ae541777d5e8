#pragma once

#include <QObject>
#include <optional>
#include <vector>

#include "analysis/ability_ranges.h"
#include "analysis_views/page_number_check.h"

class QCheckBox;
class QFrame;
class QLabel;
class QRadioButton;
class QWidget;
class focus_tracker;

// The "Ranges" page: how the players spread over the current or potential ability scale, for an
// age range, as counts, percentages and bars.
class ability_ranges_page : public QObject {
 public:
  ability_ranges_page(QWidget* sheet, focus_tracker& focus);

  // Lays the page out for its mode and draws the graph, or hides it while an age is missing.
  void show_ability_ranges();

  // The band rows' controls, by band in ability_bands(potential) order.
  struct band_row {
    QLabel* caption;
    QLabel* count;
    QLabel* percent;
    QFrame* bar;
  };

 private:
  // The ages the graph is drawn from: each the last its check took, never a text it refuses.
  struct age_range {
    std::optional<int> from;
    std::optional<int> to;
    bool given() const { return from && to; }
  };

  age_range ages();
  bool age_exit(page_number& age);
  void show_graph(ability_mode mode, const age_range& range);

  page_number age_from_;
  page_number age_to_;
  QCheckBox* include_loanees_ = nullptr;
  QRadioButton* ca_mode_ = nullptr;
  QRadioButton* pa_mode_ = nullptr;
  QWidget* graph_panel_ = nullptr;
  QFrame* graph_bg_ = nullptr;
  QLabel* total_ = nullptr;
  QLabel* total_count_ = nullptr;
  QLabel* total_pa_ = nullptr;
  QLabel* total_count_pa_ = nullptr;
  std::vector<band_row> bands_;
};
