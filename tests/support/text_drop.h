#pragma once

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

// Text dragged from another program over `at` in the widget and dropped there, as the platform
// delivers it: enter, move, drop. Whether the widget took the drop.
inline bool drop_text(QWidget* widget, const QString& text, QPoint at) {
  QMimeData dragged;
  dragged.setText(text);
  const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
  QDragEnterEvent enter(at, actions, &dragged, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &enter);
  QDragMoveEvent move(at, actions, &dragged, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &move);
  QDropEvent drop(at, actions, &dragged, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &drop);
  return drop.isAccepted();
}

inline bool drop_text(QWidget* widget, const QString& text) {
  return drop_text(widget, text, widget->rect().center());
}
