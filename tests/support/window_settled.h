#pragma once

#include <QApplication>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>

// Lets the window take every event the window system has for it, and waits (bounded) until it is
// active again. On X11 a box that closes hands the activation back through the X server, whose
// answer comes after the code that showed the box has gone on, and later still on a loaded
// machine: the focus the user sees, and the window the next key press reaches, are known only
// then. Each round first waits until the server has answered every request made so far, so that
// a box on its way is not taken for a window that is still active.
inline bool settled_and_active(QWidget& window) {
  const auto round = [] {
    QGuiApplication::sync();
    QApplication::processEvents();
  };
  round();
  return QTest::qWaitFor([&] {
    round();
    return window.isActiveWindow();
  });
}
