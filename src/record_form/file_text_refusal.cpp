#include "record_form/file_text_refusal.h"

#include <QStringList>

#include "platform/win1252.h"
#include "records/field_text.h"

namespace {

// The character in quotes; one that shows as nothing or as a blank gets its code as well.
QString named_character(const QString& character) {
  const char32_t code = character.toUcs4().front();
  QString text = u'"' + character + u'"';
  if (!QChar::isLetterOrNumber(code) && !QChar::isPunct(code) && !QChar::isSymbol(code))
    text +=
        QStringLiteral(" (U+%1)").arg(QString::number(code, 16).toUpper().rightJustified(4, u'0'));
  return text;
}

// "a", "a and b", "a, b and c".
QString listed(const QStringList& items) {
  if (items.size() == 1)
    return items.front();
  return items.first(items.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") +
         items.back();
}

QString foreign_characters_sentence(const QStringList& characters) {
  QStringList named;
  for (const QString& character : characters)
    named.append(named_character(character));
  const QString pronoun = characters.size() == 1 ? QStringLiteral("it") : QStringLiteral("them");
  return listed(named) + QStringLiteral(" cannot be stored in a .staff file; type ") + pronoun +
         QStringLiteral(" without the accent or as the database spells ") + pronoun + u'.';
}

QString unheld_byte_sentence(QString name) {
  name[0] = name[0].toUpper();
  return name + QStringLiteral(" cannot be stored in a .staff file; type the text without it.");
}

// The names of the bytes no field text holds, each once, in the order they appear.
QStringList unheld_byte_names(const QString& text) {
  QStringList names;
  // Every character the code page lacks becomes a '?', which a field holds.
  for (const char byte : to_win1252(text)) {
    for (const byte_no_field_text_holds& unheld : bytes_no_field_text_holds) {
      const QString name = QString::fromLatin1(unheld.name);
      if (unheld.byte == byte && !names.contains(name))
        names.append(name);
    }
  }
  return names;
}

}  // namespace

std::optional<QString> file_text_refusal(const QString& text) {
  QStringList sentences;
  if (const QStringList foreign = characters_not_in_win1252(text); !foreign.isEmpty())
    sentences.append(foreign_characters_sentence(foreign));
  for (const QString& name : unheld_byte_names(text))
    sentences.append(unheld_byte_sentence(name));
  if (sentences.isEmpty())
    return std::nullopt;
  return sentences.join(u'\n');
}
