/*
 * Makes choosing a list entry, by a double-click or by Enter on the selected entry, run one
 * callback through run_guarded.
 */
#include "analysis_views/entry_choice.h"

#include <QEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <utility>

#include "platform/run_guarded.h"

namespace {

// Takes Enter on the list's selected entry before the list, which only announces it.
class enter_on_entry : public QObject {
 public:
  // Parented to the list, so the filter is deleted with the list.
  enter_on_entry(QListWidget* list, std::function<void()> choose)
      : QObject(list), list_(list), choose_(std::move(choose)) {
    list->installEventFilter(this);
  }

 private:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != list_ || event->type() != QEvent::KeyPress)
      return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    const QListWidgetItem* entry = list_->currentItem();
    // Other keys, or Enter with no selected current entry, reach the list as usual.
    if ((key != Qt::Key_Return && key != Qt::Key_Enter) || entry == nullptr || !entry->isSelected())
      return false;
    run_guarded(choose_);
    // Returning true keeps the list from handling the Enter itself.
    return true;
  }

  QListWidget* list_;
  std::function<void()> choose_;
};

}  // namespace

void on_entry_chosen(QListWidget* list, std::function<void()> choose) {
  QObject::connect(list, &QListWidget::itemDoubleClicked, list, [choose] { run_guarded(choose); });
  // The filter keeps its own copy of the callback and is owned by the list.
  new enter_on_entry(list, std::move(choose));
}
