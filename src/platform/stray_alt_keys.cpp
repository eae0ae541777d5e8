#include "platform/stray_alt_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

bool is_alt_alone(Qt::KeyboardModifiers modifiers) {
  return (modifiers & (Qt::AltModifier | Qt::ControlModifier)) == Qt::AltModifier;
}

// A character the control would type: the text of the press, or a digit, which the number pad
// gives with Alt before its text is known.
bool types_a_character(const QKeyEvent& key) {
  const QString text = key.text();
  return (!text.isEmpty() && text.at(0).isPrint()) ||
         (key.key() >= Qt::Key_0 && key.key() <= Qt::Key_9);
}

// An access key that matched is delivered as a shortcut, so a key press of Alt and a character
// that gets this far matched nothing.
class stray_alt_key_filter : public QObject {
 public:
  explicit stray_alt_key_filter(QWidget* window) : QObject(window), window_(window) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
      return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    return is_alt_alone(key->modifiers()) && types_a_character(*key) &&
           static_cast<QWidget*>(watched)->window() == window_;
  }

 private:
  QWidget* window_;
};

}  // namespace

void drop_stray_alt_keys(QWidget* window) {
  qApp->installEventFilter(new stray_alt_key_filter(window));
}
