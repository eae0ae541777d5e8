#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <string_view>

// The program keeps its texts as Windows-1252 bytes; widgets want QString. These functions are
// the only crossing point between the two. Text coming in is composed first (Unicode NFC): a
// letter typed or pasted as a plain letter and a combining accent is the one letter the code page
// holds, "e" and U+0301 the byte of "é".
QString from_win1252(std::string_view text);
// The same appended to UTF-16 text, for a list that keeps the texts of all its entries in one.
void append_from_win1252(std::string_view text, std::u16string& to);

// Characters that Windows-1252 cannot hold become '?': for finding and comparing, never for
// storing, which goes through storable_win1252.
std::string to_win1252(const QString& text);

// The bytes of the text, or none when a character has no byte: what a record stores, so that no
// character ever becomes another.
std::optional<std::string> storable_win1252(const QString& text);

// The characters of the text that Windows-1252 cannot hold, each once, in the order they first
// appear; a character outside the Basic Multilingual Plane is one, its surrogate pair whole.
QStringList characters_not_in_win1252(const QString& text);
