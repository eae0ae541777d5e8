#pragma once

#include <QtTest/qtestspontaneevent.h>
#include <QApplication>
#include <QPoint>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

// Turns the wheel `notches` notches (positive: away from the user) with the pointer over `point`
// of `widget`, delivered as the window system delivers it: to the window, which hands the turn
// to the control under the pointer, and from one that leaves it to that control's parents.
inline void turn_wheel_over(QWidget* widget, QPoint point, int notches) {
  QWidget* window = widget->window();
  const QPointF at = widget->mapTo(window, point);
  QWheelEvent turn(at, window->mapToGlobal(at), QPoint(),
                   QPoint(0, notches * QWheelEvent::DefaultDeltasPerStep), Qt::NoButton,
                   Qt::NoModifier, Qt::NoScrollPhase, false);
  // sendEvent would mark the turn as the program's own, which Qt neither hands on nor lets
  // move the focus.
  QSpontaneKeyEvent::setSpontaneous(&turn);
  QApplication::instance()->notify(window->windowHandle(), &turn);
}

inline void turn_wheel_over(QWidget* widget, int notches) {
  turn_wheel_over(widget, widget->rect().center(), notches);
}
