#pragma once

#include <gtest/gtest.h>
#include <QApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

// Keys as the keyboard sends them: to the window, which hands them to its open popup, its menu
// bar or its focused control, and runs the shortcuts and mnemonics first.
inline void press_on(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
  QTest::keyClick(window.windowHandle(), key, modifiers);
}

inline void type_on(QWidget& window, const char* text) {
  for (const char* key = text; *key != '\0'; ++key)
    QTest::keyClick(window.windowHandle(), *key);
}

// Lets queued events run, and hands the activation back to the window where a menu or a
// combo's list kept it: the offscreen platform activates a popup as a window and may leave it
// active once closed, where a desktop never hands the activation to a popup.
inline void activate_again(QWidget& window) {
  QApplication::processEvents();
  if (QGuiApplication::focusWindow() != window.windowHandle())
    window.activateWindow();
  QApplication::processEvents();
  ASSERT_EQ(QGuiApplication::focusWindow(), window.windowHandle());
}
