#include "platform/unfocused_wheel.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QScrollBar>
#include <QWidget>

namespace {

// A scroll bar's value is only where its area is scrolled to, never part of a record.
bool is_value_control(const QObject* object) {
  return qobject_cast<const QComboBox*>(object) != nullptr ||
         qobject_cast<const QAbstractSpinBox*>(object) != nullptr ||
         (qobject_cast<const QAbstractSlider*>(object) != nullptr &&
          qobject_cast<const QScrollBar*>(object) == nullptr);
}

class unfocused_wheel_filter : public QObject {
 public:
  explicit unfocused_wheel_filter(QCoreApplication* application) : QObject(application) {
    application->installEventFilter(this);
  }

 private:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if ((type != QEvent::Polish && type != QEvent::Wheel) || !is_value_control(watched))
      return false;
    auto* control = static_cast<QWidget*>(watched);
    if (type == QEvent::Polish) {
      // Qt gives a control of wheel focus the focus when the wheel turns over it, and the
      // turn then changes it.
      if (control->focusPolicy() == Qt::WheelFocus)
        control->setFocusPolicy(Qt::StrongFocus);
      return false;
    }
    if (control->hasFocus())
      return false;
    // Left unaccepted, the window hands the turn on to the control's parents, up to the
    // scroll area round it.
    event->ignore();
    return true;
  }
};

}  // namespace

void keep_wheel_for_focused_values() {
  static QPointer<unfocused_wheel_filter> filter;
  if (filter.isNull())
    filter = new unfocused_wheel_filter(QCoreApplication::instance());
}
