#include "platform/menu_bar_place.h"

#include <QMenuBar>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

namespace {

// The application's style, drawing the bar's current title while the bar has the focus as it
// draws the title of an open menu.
class keyboard_place_style : public QProxyStyle {
 public:
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    const auto* title = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element == CE_MenuBarItem && title != nullptr && widget != nullptr && widget->hasFocus() &&
        (title->state & State_Selected)) {
      QStyleOptionMenuItem place = *title;
      place.state |= State_Sunken;
      QProxyStyle::drawControl(element, &place, painter, widget);
      return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
  }
};

}  // namespace

void show_menu_bar_keyboard_place(QMenuBar* bar) {
  // A widget does not own its style: the bar does.
  auto* style = new keyboard_place_style;
  style->setParent(bar);
  bar->setStyle(style);
}
