#pragma once

#include <QSize>
#include <QString>

// Plain text on the system clipboard.
void set_clipboard_text(const QString& text);

// The size of the primary screen in pixels.
QSize screen_size();
