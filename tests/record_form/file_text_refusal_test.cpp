// What the record pages refuse of a typed text: what a .staff file cannot hold, told in the
// user's words.
#include "record_form/file_text_refusal.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>

namespace {

struct refusal_case {
  const char* name;
  QString text;
  std::optional<QString> message;
};

void PrintTo(const refusal_case& c, std::ostream* out) {
  *out << c.name;
}

QString foreign(const char* quoted_characters, bool one) {
  const QString pronoun = one ? QStringLiteral("it") : QStringLiteral("them");
  return QString::fromUtf8(quoted_characters) +
         QStringLiteral(" cannot be stored in a .staff file; type ") + pronoun +
         QStringLiteral(" without the accent or as the database spells ") + pronoun + u'.';
}

const QString double_quote =
    QStringLiteral("A double quote cannot be stored in a .staff file; type the text without it.");
const QString line_break =
    QStringLiteral("A line break cannot be stored in a .staff file; type the text without it.");

const refusal_case cases[] = {
    {"empty", "", std::nullopt},
    {"plain", "Smith", std::nullopt},
    {"latin_1_accents", QString::fromUtf8("Zélio Müller Ñandú Ørsted"), std::nullopt},
    {"the_code_page_s_own_row", QString::fromUtf8("O’Neill – Œ € Š ž Ÿ “x”"), std::nullopt},
    {"c1_bytes_that_keep_their_code", QString::fromUtf16(u"a\u0081\u008D\u009Db"), std::nullopt},
    {"polish_one", QString::fromUtf8("Błaszczyk"), foreign("\"ł\"", true)},
    {"polish_each_once_in_order", QString::fromUtf8("Łódź Łęczna"),
     foreign("\"Ł\", \"ź\" and \"ę\"", false)},
    {"czech_and_romanian", QString::fromUtf8("Řepka Ștefan"), foreign("\"Ř\" and \"Ș\"", false)},
    {"turkish_dotless_i", QString::fromUtf8("Kılıç"), foreign("\"ı\"", true)},
    {"hungarian", QString::fromUtf8("Szőke"), foreign("\"ő\"", true)},
    {"greek", QString::fromUtf8("Νίκος"), foreign("\"Ν\", \"ί\", \"κ\", \"ο\" and \"ς\"", false)},
    {"cyrillic", QString::fromUtf8("Жуков"),
     foreign("\"Ж\", \"у\", \"к\", \"о\" and \"в\"", false)},
    {"outside_the_basic_plane", QString::fromUtf8("Rock 😀😀"), foreign("\"😀\"", true)},
    {"unseen_character_with_its_code", QString::fromUtf16(u"a\u200Bb"),
     foreign("\"\u200B\" (U+200B)", true)},
    {"double_quote", "The \"Rock\"", double_quote},
    {"carriage_return", "Anna\rMaria", line_break},
    {"line_feed", "Anna\nMaria", line_break},
    {"both_ends_of_a_line_named_once", "Anna\r\nMaria\r\n", line_break},
    {"everything_in_order", QString::fromUtf8("\"Ł\"\nNiño ł"),
     foreign("\"Ł\" and \"ł\"", false) + u'\n' + double_quote + u'\n' + line_break},
};

class file_text_refusals : public testing::TestWithParam<refusal_case> {};

TEST_P(file_text_refusals, name_what_the_file_cannot_hold) {
  EXPECT_EQ(file_text_refusal(GetParam().text), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(texts, file_text_refusals, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<refusal_case>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
