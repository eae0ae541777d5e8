/*
 * Checks the quote searches against plain byte loops over texts whose lengths fall around 64-byte
 * blocks. find_quotes stores offsets into a caller's buffer, which must have room for
 * extra_quote_offsets past the wanted count. It reports how many offsets it stored and whether it
 * met a carriage return or a zero byte. find_quote returns the first quote or the end pointer, and
 * count_quotes counts the quotes in a range.
 */
#include "records/quote_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Texts of every length around the 64-byte blocks, with quotes at irregular places.
std::vector<std::string> quoted_texts() {
  std::vector<std::string> texts;
  for (std::size_t size : {0, 1, 7, 8, 15, 16, 63, 64, 65, 127, 128, 200}) {
    std::string text(size, 'a');
    // The step 1 + i % 7 puts quotes at 0, 1, 3, 7, 8, 10, 14 and so on, so the gaps between them
    // vary from one to seven bytes.
    for (std::size_t i = 0; i < size; i += 1 + i % 7) {
      text[i] = '"';
    }
    texts.push_back(text);
  }
  return texts;
}

std::vector<std::uint32_t> offsets_of_quotes(const std::string& text) {
  std::vector<std::uint32_t> offsets;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '"') {
      offsets.push_back(static_cast<std::uint32_t>(i));
    }
  }
  return offsets;
}

TEST(find_quotes, stores_at_least_the_wanted_quotes_in_order) {
  for (const std::string& text : quoted_texts()) {
    const std::vector<std::uint32_t> all = offsets_of_quotes(text);
    for (std::size_t wanted :
         {std::size_t{0}, std::size_t{1}, std::size_t{5}, all.size(), all.size() + 1}) {
      std::vector<std::uint32_t> offsets(wanted + extra_quote_offsets);
      const std::size_t found = find_quotes(text.data(), text.size(), wanted, offsets.data()).count;
      // The search may store more than wanted but never more than the text holds. With all.size()
      // + 1 wanted it still finds every quote, and whatever it stored must be the leading offsets
      // in order.
      ASSERT_GE(found, std::min(wanted, all.size())) << text.size() << " " << wanted;
      ASSERT_LE(found, all.size());
      offsets.resize(found);
      EXPECT_TRUE(std::equal(offsets.begin(), offsets.end(), all.begin()))
          << text.size() << " " << wanted;
    }
  }
}

// No field may keep either byte: the search notes each, wherever it stands up to the last wanted
// quote, and never one the text does not hold, also in a short text's last block.
TEST(find_quotes, sees_every_carriage_return_and_zero_byte_before_the_last_wanted_quote) {
  struct marked_byte {
    char byte;
    bool quotes_found::*seen;
  };
  for (const auto& [byte, seen] : {marked_byte{'\r', &quotes_found::carriage_return},
                                   marked_byte{'\0', &quotes_found::zero_byte}}) {
    for (const std::string& text : quoted_texts()) {
      const std::vector<std::uint32_t> all = offsets_of_quotes(text);
      std::vector<std::uint32_t> offsets(all.size() + extra_quote_offsets);
      EXPECT_FALSE(find_quotes(text.data(), text.size(), all.size(), offsets.data()).*seen)
          << text.size() << " " << int{byte};
      for (std::size_t at = 0; at < text.size(); ++at) {
        // Up to the first quote after the byte.
        const auto next = std::ranges::lower_bound(all, static_cast<std::uint32_t>(at));
        // Marking a quote would remove it, and a byte after the last quote lies past every quote
        // that could be wanted.
        if (text[at] == '"' || next == all.end()) {
          continue;
        }
        std::string marked = text;
        marked[at] = byte;
        const auto wanted = static_cast<std::size_t>(next - all.begin()) + 1;
        EXPECT_TRUE(find_quotes(marked.data(), marked.size(), wanted, offsets.data()).*seen)
            << text.size() << " " << at << " " << int{byte};
      }
    }
  }
}

TEST(find_quote, finds_the_first_quote_or_the_end) {
  for (const std::string& text : quoted_texts()) {
    for (std::size_t from = 0; from <= text.size(); from += 1 + from % 9) {
      // find gives npos when no quote remains, and from can reach the size itself, so both clamp
      // to the end pointer.
      const std::size_t first = std::min(text.find('"', from), text.size());
      EXPECT_EQ(find_quote(text.data() + from, text.data() + text.size()), text.data() + first)
          << text.size() << " " << from;
    }
  }
}

TEST(count_quotes, counts_every_quote_in_the_range) {
  for (const std::string& text : quoted_texts()) {
    for (std::size_t from = 0; from <= text.size(); from += 1 + from % 9) {
      const auto quotes =
          static_cast<std::size_t>(std::count(text.begin() + from, text.end(), '"'));
      EXPECT_EQ(count_quotes(text.data() + from, text.data() + text.size()), quotes)
          << text.size() << " " << from;
    }
  }
}

}  // namespace
