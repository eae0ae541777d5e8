#include "platform/win1252.h"

#include <array>
#include <optional>

namespace {

// 0x80-0x9F are the only bytes where Windows-1252 differs from Latin-1. The five bytes with no
// character (0 here) keep their C1 code point, as Windows itself does, so they survive a round
// trip through a widget.
constexpr std::array<char16_t, 32> high_control_block = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char16_t decode_byte(unsigned char byte) {
  if (byte < 0x80 || byte > 0x9F)
    return byte;
  const char16_t mapped = high_control_block[byte - 0x80];
  return mapped != 0 ? mapped : char16_t{byte};
}

// The byte that stands for the character; none where the code page has no such character.
std::optional<char> encode_char(char16_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
    return static_cast<char>(c);
  if (c <= 0x9F && high_control_block[c - 0x80] == 0)
    return static_cast<char>(c);
  for (std::size_t i = 0; i < high_control_block.size(); ++i) {
    if (high_control_block[i] != 0 && high_control_block[i] == c) {
      return static_cast<char>(0x80 + i);
    }
  }
  return std::nullopt;
}

// The length of the character that starts at `at`: a surrogate pair is one character outside
// the Basic Multilingual Plane.
qsizetype character_length(const QString& text, qsizetype at) {
  return text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate() ? 2
                                                                                             : 1;
}

// The byte for the character that starts at `at`; none outside the Basic Multilingual Plane.
std::optional<char> encode_character(const QString& text, qsizetype at) {
  const QChar c = text[at];
  return c.isSurrogate() ? std::nullopt : encode_char(c.unicode());
}

// Qt's quick check hands back a text that is composed already, as nearly all are, uncopied.
QString composed(const QString& text) {
  return text.normalized(QString::NormalizationForm_C);
}

}  // namespace

QString from_win1252(std::string_view text) {
  QString result(static_cast<qsizetype>(text.size()), Qt::Uninitialized);
  for (std::size_t i = 0; i < text.size(); ++i) {
    result[static_cast<qsizetype>(i)] = QChar(decode_byte(static_cast<unsigned char>(text[i])));
  }
  return result;
}

void append_from_win1252(std::string_view text, std::u16string& to) {
  for (const char byte : text)
    to.push_back(decode_byte(static_cast<unsigned char>(byte)));
}

std::string to_win1252(const QString& typed) {
  const QString text = composed(typed);
  std::string result;
  result.reserve(static_cast<std::size_t>(text.size()));
  for (qsizetype i = 0; i < text.size(); i += character_length(text, i))
    result.push_back(encode_character(text, i).value_or('?'));
  return result;
}

std::optional<std::string> storable_win1252(const QString& typed) {
  const QString text = composed(typed);
  std::string result;
  result.reserve(static_cast<std::size_t>(text.size()));
  for (qsizetype i = 0; i < text.size(); i += character_length(text, i)) {
    const std::optional<char> byte = encode_character(text, i);
    if (!byte)
      return std::nullopt;
    result.push_back(*byte);
  }
  return result;
}

QStringList characters_not_in_win1252(const QString& typed) {
  const QString text = composed(typed);
  QStringList characters;
  for (qsizetype i = 0; i < text.size(); i += character_length(text, i)) {
    if (encode_character(text, i))
      continue;
    if (const QString character = text.mid(i, character_length(text, i));
        !characters.contains(character)) {
      characters.append(character);
    }
  }
  return characters;
}
