#include "platform/stray_modifier_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

// Super with anything, or Alt without Ctrl: Ctrl+Alt is how some systems give AltGr.
bool held_for_a_command(Qt::KeyboardModifiers modifiers) {
  return modifiers.testFlag(Qt::MetaModifier) ||
         (modifiers & (Qt::AltModifier | Qt::ControlModifier)) == Qt::AltModifier;
}

// A character the control would type: the text of the press, or a digit, which the number pad
// gives with Alt before its text is known.
bool types_a_character(const QKeyEvent& key) {
  const QString text = key.text();
  return (!text.isEmpty() && text.at(0).isPrint()) ||
         (key.key() >= Qt::Key_0 && key.key() <= Qt::Key_9);
}

// An access key or a shortcut that matched is delivered as a shortcut, so a key press of Alt or
// Super and a character that gets this far matched nothing.
class stray_modifier_key_filter : public QObject {
 public:
  explicit stray_modifier_key_filter(QWidget* window) : QObject(window), window_(window) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
      return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    return held_for_a_command(key->modifiers()) && types_a_character(*key) &&
           static_cast<QWidget*>(watched)->window() == window_;
  }

 private:
  QWidget* window_;
};

}  // namespace

void drop_stray_modifier_keys(QWidget* window) {
  qApp->installEventFilter(new stray_modifier_key_filter(window));
}
