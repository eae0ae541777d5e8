/*
 * Thin wrappers that put text on Qt's clipboard and read the primary screen's size.
 */
#include "platform/system_services.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QScreen>

void set_clipboard_text(const QString& text) {
  QGuiApplication::clipboard()->setText(text);
}

QSize screen_size() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // With no primary screen, the result is a default, invalid QSize.
  return screen ? screen->size() : QSize();
}
