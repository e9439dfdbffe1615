// SPDX-FileCopyrightText: 2026 The Tolvane maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/run_fill.hpp"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define TOLVANE_HAS_AVX2_FILL 1
#endif

namespace tolvane {

int first_equal(const Attribute* row, Attribute value, int from, int to) {
  if (from > to) return to + 1;
  const void* found = std::memchr(row + from, value, static_cast<std::size_t>(to - from) + 1);
  return found != nullptr ? static_cast<int>(static_cast<const Attribute*>(found) - row) : to + 1;
}

// Kept out of line, so that the wide fill calling it for short runs stays a leaf function.
__attribute__((noinline)) int fill_run_plain(Attribute* row, int from, int to, Attribute border,
                                             Attribute fill) {
  const int end = first_equal(row, border, from, to);
  // An empty run may have no row behind it at all.
  if (end > from) std::memset(row + from, fill, static_cast<std::size_t>(end - from));
  return end;
}

namespace {

#ifdef TOLVANE_HAS_AVX2_FILL

constexpr int lanes = 32;
constexpr int half_lanes = 16;

// The block of 32 pixels from row[at].
__m256i* block_at(Attribute* row, int at) {
  return reinterpret_cast<__m256i*>(row + at);
}

// The lanes of a block that hold the border, as bits.
__attribute__((target("avx2"))) unsigned border_lanes(__m256i pixels, __m256i borders) {
  return static_cast<unsigned>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(pixels, borders)));
}

// Writes the block back with its lanes before lane `stop` filled and the rest as they were.
__attribute__((target("avx2"))) void store_filled_before(__m256i* block, __m256i pixels, int stop,
                                                         __m256i fills) {
  const __m256i index =
      _mm256_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,
                       22, 23, 24, 25, 26, 27, 28, 29, 30, 31);
  const __m256i before = _mm256_cmpgt_epi8(_mm256_set1_epi8(static_cast<char>(stop)), index);
  _mm256_storeu_si256(block, _mm256_blendv_epi8(pixels, fills, before));
}

// Searches and fills the block at `at`, whose pixels before x are filled already and are not
// searched again. Returns the x of the border pixel found, or the block's end.
__attribute__((target("avx2"))) int fill_block(Attribute* row, int at, int x, __m256i borders,
                                               __m256i fills) {
  __m256i* const block = block_at(row, at);
  const __m256i pixels = _mm256_loadu_si256(block);
  const unsigned hits = border_lanes(pixels, borders) >> static_cast<unsigned>(x - at);
  if (hits == 0) {
    _mm256_storeu_si256(block, fills);
    return at + lanes;
  }
  const int stop = x - at + std::countr_zero(hits);
  store_filled_before(block, pixels, stop, fills);
  return at + stop;
}

// Searches and fills the 16 pixels at `at`. Returns the x of the border pixel found, or their end.
__attribute__((target("avx2"))) int fill_half_block(Attribute* row, int at, __m256i borders,
                                                    __m256i fills) {
  auto* const half = reinterpret_cast<__m128i*>(row + at);
  const __m128i pixels = _mm_loadu_si128(half);
  const auto hits = static_cast<unsigned>(
      _mm_movemask_epi8(_mm_cmpeq_epi8(pixels, _mm256_castsi256_si128(borders))));
  const int stop = hits != 0 ? std::countr_zero(hits) : half_lanes;
  const __m128i index = _mm_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
  const __m128i before = _mm_cmpgt_epi8(_mm_set1_epi8(static_cast<char>(stop)), index);
  _mm_storeu_si128(half, _mm_blendv_epi8(pixels, _mm256_castsi256_si128(fills), before));
  return at + stop;
}

// The pixels from x to the next 32-byte boundary in memory.
int lanes_to_boundary(const Attribute* row, int x) {
  const auto address = reinterpret_cast<std::uintptr_t>(row + x);
  return static_cast<int>((lanes - (address % lanes)) % lanes);
}

// One pass over the run instead of a search and a fill: each block is compared with the border
// and, holding none, overwritten at once, and pairs of blocks are tested with one branch while
// the run goes on. Blocks are read fastest from 32-byte boundaries. A run's last pixels that
// make no whole block are done with a half block or with a block that ends at the run's end.
// Short runs are left to the plain fill.
__attribute__((target("avx2"))) int fill_run_avx2(Attribute* row, int from, int to,
                                                  Attribute border, Attribute fill) {
  const int end = to + 1;
  if (end - from < lanes) return fill_run_plain(row, from, to, border, fill);
  const __m256i borders = _mm256_set1_epi8(static_cast<char>(border));
  const __m256i fills = _mm256_set1_epi8(static_cast<char>(fill));
  int x = from;
  // The picture starts on a 16-byte boundary, so a run from a row's start is often half a block
  // from a 32-byte one: a half block first then brings the blocks after it onto boundaries.
  if (lanes_to_boundary(row, from) == half_lanes) {
    x = fill_half_block(row, from, borders, fills);
    if (x < from + half_lanes) return x;
  }
  for (; x + (2 * lanes) <= end; x += 2 * lanes) {
    __m256i* const pair = block_at(row, x);
    const __m256i either =
        _mm256_or_si256(_mm256_cmpeq_epi8(_mm256_loadu_si256(pair), borders),
                        _mm256_cmpeq_epi8(_mm256_loadu_si256(pair + 1), borders));
    if (_mm256_testz_si256(either, either) == 0) break;
    _mm256_storeu_si256(pair, fills);
    _mm256_storeu_si256(pair + 1, fills);
  }
  for (; x + lanes <= end; x += lanes) {
    const int stop = fill_block(row, x, x, borders, fills);
    if (stop < x + lanes) return stop;
  }
  if (x == end) return end;
  if (end - x == half_lanes) return fill_half_block(row, x, borders, fills);
  return fill_block(row, end - lanes, x, borders, fills);
}

#endif

}  // namespace

RunFill wide_run_fill() {
#ifdef TOLVANE_HAS_AVX2_FILL
  static const RunFill wide = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") ? fill_run_avx2 : nullptr;
  }();
  return wide;
#else
  return nullptr;
#endif
}

RunFill best_run_fill() {
  const RunFill wide = wide_run_fill();
  return wide != nullptr ? wide : fill_run_plain;
}

}  // namespace tolvane
