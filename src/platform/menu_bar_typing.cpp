#include "platform/menu_bar_typing.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPointer>
#include <algorithm>
#include <array>

namespace {

// Keys pressed on the way to another key; the bar leaves them to the keys they modify.
bool is_modifier_key(int key) {
  constexpr std::array modifier_keys{Qt::Key_Shift,       Qt::Key_Control,  Qt::Key_Alt,
                                     Qt::Key_AltGr,       Qt::Key_Meta,     Qt::Key_Super_L,
                                     Qt::Key_Super_R,     Qt::Key_Hyper_L,  Qt::Key_Hyper_R,
                                     Qt::Key_Mode_switch, Qt::Key_CapsLock, Qt::Key_NumLock};
  return std::find(modifier_keys.begin(), modifier_keys.end(), key) != modifier_keys.end();
}

class typing_hand_back : public QObject {
 public:
  explicit typing_hand_back(QMenuBar* bar) : QObject(bar), bar_(bar) {
    bar->installEventFilter(this);
    // The control the keyboard is taken from, as the bar itself remembers it.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
      if (now == bar_ && old != nullptr && old->window() == bar_->window())
        control_ = old;
    });
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != bar_ || event->type() != QEvent::KeyPress || !bar_->hasFocus() ||
        QApplication::activePopupWidget() != nullptr || control_ == nullptr)
      return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (is_modifier_key(key->key()))
      return false;
    // The bar first: it walks its titles and opens the menu whose access key this is.
    key->accept();
    static_cast<QObject*>(bar_)->event(key);
    if (key->isAccepted() || !bar_->hasFocus())
      return true;
    QPointer<QWidget> control = control_;
    control->setFocus(Qt::MenuBarFocusReason);
    if (control != nullptr && control->hasFocus()) {
      QKeyEvent typed(key->type(), key->key(), key->modifiers(), key->nativeScanCode(),
                      key->nativeVirtualKey(), key->nativeModifiers(), key->text(),
                      key->isAutoRepeat(), key->count());
      QCoreApplication::sendEvent(control, &typed);
    }
    return true;
  }

 private:
  QMenuBar* bar_;
  QPointer<QWidget> control_;
};

}  // namespace

void give_typing_back_from_menu_bar(QMenuBar* bar) {
  new typing_hand_back(bar);
}
