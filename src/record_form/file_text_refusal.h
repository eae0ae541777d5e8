#pragma once

#include <QString>
#include <optional>

// Why a .staff file cannot hold a text as the user typed it, as the message that refuses it:
// first the characters Windows-1252 has no byte for once the text is composed (win1252.h), each
// named once in the order they appear, with what to type instead (a Latin letter without its
// accent, another script in Latin letters, anything else left out; a character that does not
// show as itself is named by its kind and code), then the bytes no field text holds
// (records/field_text.h) in the user's words. None for a text the file holds as it is: nothing
// is ever changed into something the user did not type.
std::optional<QString> file_text_refusal(const QString& text);
