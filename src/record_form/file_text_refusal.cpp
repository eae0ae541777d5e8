#include "record_form/file_text_refusal.h"

#include <QStringList>
#include <array>

#include "platform/win1252.h"
#include "records/field_text.h"

namespace {

// The code of a character as characters_not_in_win1252 gives it: a surrogate pair whole, or a
// lone half of one, which a conversion to UCS-4 would turn into the replacement character.
char32_t code_of(const QString& character) {
  return character.size() == 2 ? QChar::surrogateToUcs4(character[0], character[1])
                               : char32_t{character[0].unicode()};
}

// What the user is asked to do about a character, one sentence for each in this order.
enum class advice { drop_the_accent, latin_letters, leave_it_out };

// The word for a character that shows as nothing, as a blank or as a break of the line; none
// for one that shows as itself.
const char* unseen_kind(char32_t code) {
  switch (QChar::category(code)) {
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
      return "line break";
    case QChar::Separator_Space:
      return "blank";
    case QChar::Other_Control:
      return "control character";
    case QChar::Other_Format:
      return "invisible character";
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
      return "combining accent";
    case QChar::Other_Surrogate:
      return "broken character";
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
      return "unknown character";
    default:
      return nullptr;
  }
}

advice advice_for(char32_t code) {
  if (unseen_kind(code) != nullptr || !QChar::isLetter(code))
    return advice::leave_it_out;
  // A Latin letter the code page lacks carries an accent or a stroke it does not have.
  return QChar::script(code) == QChar::Script_Latin ? advice::drop_the_accent
                                                    : advice::latin_letters;
}

// The character in quotes; one that does not show as itself by its kind and code instead, so
// that the message shows what it is and keeps to its line.
QString named_character(const QString& character) {
  const char32_t code = code_of(character);
  if (const char* kind = unseen_kind(code)) {
    return QStringLiteral("the %1 U+%2")
        .arg(QString::fromLatin1(kind),
             QString::number(code, 16).toUpper().rightJustified(4, u'0'));
  }
  return u'"' + character + u'"';
}

// "a", "a and b", "a, b and c".
QString listed(const QStringList& items) {
  if (items.size() == 1)
    return items.front();
  return items.first(items.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") +
         items.back();
}

QString capitalised(QString text) {
  text[0] = text[0].toUpper();
  return text;
}

QString refusal_sentence(advice what, const QStringList& named) {
  const QString pronoun = named.size() == 1 ? QStringLiteral("it") : QStringLiteral("them");
  QString request;
  switch (what) {
    case advice::drop_the_accent:
      request =
          QStringLiteral("type %1 without the accent or as the database spells %1").arg(pronoun);
      break;
    case advice::latin_letters:
      request = QStringLiteral("type the text in Latin letters, as the database spells it");
      break;
    case advice::leave_it_out:
      request = QStringLiteral("type the text without %1").arg(pronoun);
      break;
  }
  return capitalised(listed(named)) + QStringLiteral(" cannot be stored in a .staff file; ") +
         request + u'.';
}

QStringList foreign_character_sentences(const QStringList& characters) {
  std::array<QStringList, 3> named_by_advice;
  for (const QString& character : characters) {
    const advice what = advice_for(code_of(character));
    named_by_advice[static_cast<std::size_t>(what)].append(named_character(character));
  }
  QStringList sentences;
  for (const advice what : {advice::drop_the_accent, advice::latin_letters, advice::leave_it_out}) {
    if (const QStringList& named = named_by_advice[static_cast<std::size_t>(what)];
        !named.isEmpty())
      sentences.append(refusal_sentence(what, named));
  }
  return sentences;
}

QString unheld_byte_sentence(const QString& name) {
  return capitalised(name) +
         QStringLiteral(" cannot be stored in a .staff file; type the text without it.");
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
  QStringList sentences = foreign_character_sentences(characters_not_in_win1252(text));
  for (const QString& name : unheld_byte_names(text))
    sentences.append(unheld_byte_sentence(name));
  if (sentences.isEmpty())
    return std::nullopt;
  return sentences.join(u'\n');
}
