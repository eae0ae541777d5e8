/*
 * Checks that set_clipboard_text puts text on the system clipboard with CRLF line breaks and
 * non-ASCII characters intact, and that screen_size reports positive dimensions.
 */
#include <gtest/gtest.h>
#include <QClipboard>
#include <QGuiApplication>

#include "platform/system_services.h"

namespace {

TEST(clipboard, holds_the_text_last_set) {
  set_clipboard_text("Andersson\r\nBerg\r\n");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "Andersson\r\nBerg\r\n");
  set_clipboard_text(QString::fromUtf8("Zélio"));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("Zélio"));
}

TEST(screen_size, is_a_real_size) {
  const QSize size = screen_size();
  EXPECT_GT(size.width(), 0);
  EXPECT_GT(size.height(), 0);
}

}  // namespace
