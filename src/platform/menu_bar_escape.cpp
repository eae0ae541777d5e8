#include "platform/menu_bar_escape.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

namespace {

// Watches the menus of the bar itself, not their submenus.
class menu_escape_filter : public QObject {
 public:
  explicit menu_escape_filter(QMenuBar* bar) : QObject(bar), bar_(bar) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress ||
        static_cast<const QKeyEvent*>(event)->key() != Qt::Key_Escape)
      return false;
    // The menu closes and hands the keyboard to the bar; the bar's own Escape hands it on to the
    // control it took it from.
    static_cast<QObject*>(watched)->event(event);
    if (bar_->hasFocus()) {
      QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      QCoreApplication::sendEvent(bar_, &escape);
    }
    return true;
  }

 private:
  QMenuBar* bar_;
};

}  // namespace

void give_keys_back_on_menu_escape(QMenuBar* bar) {
  auto* filter = new menu_escape_filter(bar);
  for (const QAction* title : bar->actions()) {
    if (QMenu* menu = title->menu())
      menu->installEventFilter(filter);
  }
}
