#pragma once

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>
#include <ostream>

// gtest shows a QString that a failing check compares as its 16-bit units, byte by byte; through
// this PrintTo, found by argument-dependent lookup, it shows the text in quotes, with line breaks,
// tabs, quotes and backslashes as C escapes and any other character that prints nothing as its
// code point. Every unit of the GUI tests includes this header first (a forced include of their
// targets): a unit without it would give gtest's printer of QString another body, and the linker
// keeps only one of them.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"';
  for (const uint unit : text.toUcs4()) {
    const auto code = static_cast<char32_t>(unit);
    switch (code) {
      case U'\n':
        *out << "\\n";
        break;
      case U'\r':
        *out << "\\r";
        break;
      case U'\t':
        *out << "\\t";
        break;
      case U'"':
        *out << "\\\"";
        break;
      case U'\\':
        *out << "\\\\";
        break;
      default:
        if (QChar::isPrint(code)) {
          *out << QString::fromUcs4(&code, 1).toUtf8().constData();
        } else {
          *out << "\\u{" << std::hex << static_cast<unsigned>(code) << std::dec << '}';
        }
    }
  }
  *out << '"';
}
