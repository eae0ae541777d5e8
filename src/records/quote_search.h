#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "byte_blocks.h"
#include "word_bytes.h"

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#endif

// Finding the double quotes of a line eight bytes at a time. Field texts are short and of every
// length, so a byte-by-byte search ends at a place the processor cannot foresee in each field;
// these tests find all quotes of a word at once, without a branch per byte. The same pass notes
// whether a carriage return or a zero byte is among the bytes, which no field may keep.

namespace quote_search {

using byte_blocks::byte_top_bits;

inline std::uint64_t quote_top_bits(std::uint64_t word) {
  return byte_top_bits(word, '"');
}

using byte_blocks::block_size;

// Gathers whether any of the bytes looked at is a carriage return, and whether any is a zero
// byte.
class unheld_byte_marks {
 public:
#if defined(__SSE2__) || defined(_M_X64)
  void add(__m128i bytes) {
    returns_ = _mm_or_si128(returns_, _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\r')));
    zeros_ = _mm_or_si128(zeros_, _mm_cmpeq_epi8(bytes, _mm_setzero_si128()));
  }
  bool any_carriage_return() const {
    return _mm_movemask_epi8(returns_) != 0;
  }
  bool any_zero() const {
    return _mm_movemask_epi8(zeros_) != 0;
  }

 private:
  __m128i returns_ = _mm_setzero_si128();
  __m128i zeros_ = _mm_setzero_si128();
#else
  void add(std::uint64_t word) {
    returns_ |= byte_top_bits(word, '\r');
    zeros_ |= byte_top_bits(word, '\0');
  }
  bool any_carriage_return() const {
    return returns_ != 0;
  }
  bool any_zero() const {
    return zeros_ != 0;
  }

 private:
  std::uint64_t returns_ = 0;
  std::uint64_t zeros_ = 0;
#endif
};

// Bit i set when byte i of the 64 bytes is a double quote.
inline std::uint64_t quote_bits_of_block(const char* block, unheld_byte_marks& marks) {
  std::uint64_t bits = 0;
#if defined(__SSE2__) || defined(_M_X64)
  const __m128i quote = _mm_set1_epi8('"');
  for (std::size_t part = 0; part < block_size / 16; ++part) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + 16 * part));
    const auto found = static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, quote)));
    bits |= std::uint64_t{found} << (16 * part);
    marks.add(bytes);
  }
#else
  for (std::size_t word = 0; word < block_size / 8; ++word) {
    const std::uint64_t bytes = load_word<std::uint64_t>(block + 8 * word);
    bits |= byte_blocks::gather_top_bits(quote_top_bits(bytes)) << (8 * word);
    marks.add(bytes);
  }
#endif
  return bits;
}

}  // namespace quote_search

// The first double quote in [from, end), or end.
inline const char* find_quote(const char* from, const char* end) {
  while (end - from >= 8) {
    const std::uint64_t top_bits = quote_search::quote_top_bits(load_word<std::uint64_t>(from));
    if (top_bits != 0) {
      return from + std::countr_zero(top_bits) / 8;
    }
    from += 8;
  }
  while (from != end && *from != '"') {
    ++from;
  }
  return from;
}

// How many double quotes lie in [from, end).
inline std::size_t count_quotes(const char* from, const char* end) {
  std::size_t count = 0;
  while (end - from >= 8) {
    count += static_cast<std::size_t>(
        std::popcount(quote_search::quote_top_bits(load_word<std::uint64_t>(from))));
    from += 8;
  }
  for (; from != end; ++from) {
    count += *from == '"' ? 1 : 0;
  }
  return count;
}

// The quotes among the 64 bytes of a text from `block` on (fewer at its end).
inline std::uint64_t quote_bits_at(const char* text, std::size_t size, std::size_t block,
                                   quote_search::unheld_byte_marks& marks) {
  using quote_search::block_size;
  const std::size_t left = size - block;
  if (left >= block_size) {
    return quote_search::quote_bits_of_block(text + block, marks);
  }
  // The last bytes of a longer text are read as the end of the 64 bytes before its end.
  if (size >= block_size) {
    return quote_search::quote_bits_of_block(text + size - block_size, marks) >>
           (block_size - left);
  }
  char last[block_size];  // blanks after the text: neither quotes nor bytes a field cannot keep
  std::memset(last, ' ', block_size);
  std::memcpy(last, text + block, left);
  return quote_search::quote_bits_of_block(last, marks);
}

// Room find_quotes may use beyond the quotes wanted: the rest of the last block's quotes and
// the one past them.
inline constexpr std::size_t extra_quote_offsets = quote_search::block_size;

struct quotes_found {
  std::size_t count;  // quote offsets stored
  // Whether a carriage return, or a zero byte, lies among the bytes looked at, which reach at
  // least to the last wanted quote.
  bool carriage_return;
  bool zero_byte;
};

// Stores the offsets of the first double quotes of a text, 64 bytes at a time: all of them, or
// at least `wanted` and the rest of the block the last of those lies in. `offsets` holds room
// for wanted + extra_quote_offsets.
inline quotes_found find_quotes(const char* text, std::size_t size, std::size_t wanted,
                                std::uint32_t* offsets) {
  quote_search::unheld_byte_marks marks;
  std::size_t found = 0;
  for (std::size_t block = 0; block < size && found < wanted; block += quote_search::block_size) {
    // The quotes of a line come in pairs, so two are stored each round: half the rounds, and
    // the ends of rounds the processor cannot foresee. After an odd last quote the second is
    // stored past it and not counted.
    std::uint64_t bits = quote_bits_at(text, size, block, marks);
    while (bits != 0) {
      offsets[found] = static_cast<std::uint32_t>(block + std::countr_zero(bits));
      bits &= bits - 1;
      offsets[found + 1] = static_cast<std::uint32_t>(block + std::countr_zero(bits));
      found += 1 + static_cast<std::size_t>(bits != 0);
      bits &= bits - 1;
    }
  }
  return {found, marks.any_carriage_return(), marks.any_zero()};
}
