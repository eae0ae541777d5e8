// What the record pages refuse of a typed text: what a .staff file cannot hold, told in the
// user's words.
#include "record_form/file_text_refusal.h"

#include <gtest/gtest.h>
#include <QList>
#include <optional>
#include <ostream>

namespace {

// One row of the table: the gtest name, the typed text, and the refusal expected, where no value
// means the text is accepted.
struct refusal_case {
  const char* name;
  QString text;
  std::optional<QString> message;
};

// Lets gtest print a failing case by its name alone instead of the bytes of its text.
void PrintTo(const refusal_case& c, std::ostream* out) {
  *out << c.name;
}

// Builds the refusal for letters that need their accent dropped; `one` picks "it" for a single
// quoted letter and "them" for several, so foreign("\"ł\"", true) ends "type it without the accent
// or as the database spells it."
QString foreign(const char* quoted_characters, bool one) {
  const QString pronoun = one ? QStringLiteral("it") : QStringLiteral("them");
  return QString::fromUtf8(quoted_characters) +
         QStringLiteral(" cannot be stored in a .staff file; type ") + pronoun +
         QStringLiteral(" without the accent or as the database spells ") + pronoun + u'.';
}

// Builds the refusal for letters of another script, which have no accent to drop; the wording is
// the same for one letter or several.
QString other_script(const char* quoted_characters) {
  return QString::fromUtf8(quoted_characters) +
         QStringLiteral(
             " cannot be stored in a .staff file; type the text in Latin letters, as "
             "the database spells it.");
}

// Builds the refusal for characters to leave out; the caller passes either the quoted characters
// or a phrase naming each by kind and code.
QString left_out(const char* named_characters, bool one) {
  return QString::fromUtf8(named_characters) +
         QStringLiteral(" cannot be stored in a .staff file; type the text without ") +
         (one ? QStringLiteral("it.") : QStringLiteral("them."));
}

// Fixed sentences for the double quote and the line break; the cases show that "\r\n", or several
// breaks, still give the line-break sentence only once.
const QString double_quote =
    QStringLiteral("A double quote cannot be stored in a .staff file; type the text without it.");
const QString line_break =
    QStringLiteral("A line break cannot be stored in a .staff file; type the text without it.");

// Each expected message quotes each offending character once, in the order of its first
// appearance. Where a text holds several kinds, the sentences are joined by line feeds in the
// order the last case shows: accents, other script, left out, double quote, line break.
const refusal_case cases[] = {
    {"empty", "", std::nullopt},
    {"plain", "Smith", std::nullopt},
    {"latin_1_accents", QString::fromUtf8("Zélio Müller Ñandú Ørsted"), std::nullopt},
    {"the_code_page_s_own_row", QString::fromUtf8("O’Neill – Œ € Š ž Ÿ “x”"), std::nullopt},
    {"c1_bytes_that_keep_their_code", QString::fromUtf16(u"a\u0081\u008D\u009Db"), std::nullopt},
    // Composed first: a letter and its combining accent are the code page's one letter.
    {"decomposed_letters_the_code_page_holds", QString::fromUtf16(u"Jose\u0301 Mu\u0308ller"),
     std::nullopt},
    {"decomposed_letter_it_lacks", QString::fromUtf16(u"S\u0326tefan"), foreign("\"Ș\"", true)},
    {"polish_one", QString::fromUtf8("Błaszczyk"), foreign("\"ł\"", true)},
    {"polish_each_once_in_order", QString::fromUtf8("Łódź Łęczna"),
     foreign("\"Ł\", \"ź\" and \"ę\"", false)},
    {"czech_and_romanian", QString::fromUtf8("Řepka Ștefan"), foreign("\"Ř\" and \"Ș\"", false)},
    {"turkish_dotless_i", QString::fromUtf8("Kılıç"), foreign("\"ı\"", true)},
    {"hungarian", QString::fromUtf8("Szőke"), foreign("\"ő\"", true)},
    // Letters with no accent to drop.
    {"greek", QString::fromUtf8("Νίκος"), other_script("\"Ν\", \"ί\", \"κ\", \"ο\" and \"ς\"")},
    {"cyrillic", QString::fromUtf8("Жуков"), other_script("\"Ж\", \"у\", \"к\", \"о\" and \"в\"")},
    {"outside_the_basic_plane", QString::fromUtf8("Rock 😀😀"), left_out("\"😀\"", true)},
    // What does not show as itself is named by its kind and code, and keeps the message's line.
    {"invisible_character", QString::fromUtf16(u"a\u200Bb"),
     left_out("The invisible character U+200B", true)},
    {"line_and_paragraph_separators", QString::fromUtf16(u"Anna\u2028Maria\u2029"),
     left_out("The line break U+2028 and the line break U+2029", false)},
    {"narrow_blank_and_control_character", QString::fromUtf16(u"12\u202F500\u0085"),
     left_out("The blank U+202F and the control character U+0085", false)},
    {"accent_left_alone", QString::fromUtf16(u"q\u0303"),
     left_out("The combining accent U+0303", true)},
    {"lone_half_of_a_pair", QString(QChar(0xD83D)), left_out("The broken character U+D83D", true)},
    {"double_quote", "The \"Rock\"", double_quote},
    {"carriage_return", "Anna\rMaria", line_break},
    {"line_feed", "Anna\nMaria", line_break},
    {"both_ends_of_a_line_named_once", "Anna\r\nMaria\r\n", line_break},
    {"null_character", QString::fromUtf16(u"AB\0CD", 5),
     QStringLiteral("A null character (U+0000) cannot be stored in a .staff file; type the text "
                    "without it.")},
    {"everything_in_order", QString::fromUtf8("\"Ł\"\nNiño ł Ж 😀"),
     foreign("\"Ł\" and \"ł\"", false) + u'\n' + other_script("\"Ж\"") + u'\n' +
         left_out("\"😀\"", true) + u'\n' + double_quote + u'\n' + line_break},
};

class file_text_refusals : public testing::TestWithParam<refusal_case> {};

TEST_P(file_text_refusals, name_what_the_file_cannot_hold) {
  const std::optional<QString> refusal = file_text_refusal(GetParam().text);
  // Comparing the optionals means an accepted text must give no message at all, and a refused one
  // exactly the expected text.
  EXPECT_EQ(refusal, GetParam().message);
  // Only the line feeds between its sentences break the message's lines or do not show.
  if (refusal) {
    // Walks code points rather than UTF-16 units, so a quoted "😀" counts as one printable
    // character; a failure prints the offending code in hex.
    for (const char32_t code : refusal->toUcs4())
      EXPECT_TRUE(code == U'\n' || QChar::isPrint(code)) << std::hex << static_cast<unsigned>(code);
  }
}

// Names each instantiated test after its case, so the names must be unique and consist of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(texts, file_text_refusals, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<refusal_case>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
