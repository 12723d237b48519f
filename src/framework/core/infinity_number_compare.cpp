// The order of two numbers, as the reference's util_infinity_number::compare finds it
// (tests/reference/reference_util_infinity_number.cpp): the highest group of 1 or more first, then
// the floors of the groups from there down.
#include "src/framework/core/infinity_number.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "src/framework/core/infinity_number_group.h"

namespace lib_infinity_number {

// Must equal the reference's util_infinity_number::compare on dense numbers.
int infinity_number::compare_wholes_general(const std::int64_t* in_a, int in_na, const std::int64_t* in_b, int in_nb) {
  int ta = in_na - 1, tb = in_nb - 1;
  while (ta > 0 && in_a[ta] < 1) --ta;
  while (tb > 0 && in_b[tb] < 1) --tb;
  ta = ta < 0 ? 0 : ta;
  tb = tb < 0 ? 0 : tb;
  if (ta != tb) return ta > tb ? 1 : -1;
  if (ta == 0) {
    const std::int64_t a = in_na == 0 ? 0 : in_a[0], b = in_nb == 0 ? 0 : in_b[0];
    return a == b ? 0 : (a > b ? 1 : -1);
  }
  if (ta > 3) return compare_down(in_a, in_b, ta);
  for (int g = ta; g >= 0; --g) {
    if (in_a[g] != in_b[g]) return in_a[g] > in_b[g] ? 1 : -1;
  }
  return 0;
}

int infinity_number::compare_down(const std::int64_t* in_a, const std::int64_t* in_b, int in_g) {
  int g = in_g;
#if defined(__SSE2__)
  // Eight groups a step while they agree (equal 32-bit halves side by side); at the first step
  // that differs, the highest unequal byte names the group. The last step takes eight groups
  // (four below seven), reaching back over groups already found equal.
  auto equal = [&](int in_i) {
    return _mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in_a + in_i)),
                           _mm_loadu_si128(reinterpret_cast<const __m128i*>(in_b + in_i)));
  };
  auto equal_bytes = [&](int in_i) { return static_cast<unsigned>(_mm_movemask_epi8(equal(in_i))); };
  auto order_at = [&](int in_i) { return in_a[in_i] > in_b[in_i] ? 1 : -1; };
  if (g >= 7) {
    for (;;) {
      const int low = g >= 7 ? g - 7 : 0;
      // One mask for the eight while they agree; the byte masks only at the step that differs.
      const __m128i e0 = equal(low), e1 = equal(low + 2), e2 = equal(low + 4), e3 = equal(low + 6);
      if (_mm_movemask_epi8(_mm_and_si128(_mm_and_si128(e0, e1), _mm_and_si128(e2, e3))) != 0xFFFF) {
        const auto bytes = [](__m128i in_e) { return static_cast<std::uint64_t>(_mm_movemask_epi8(in_e)); };
        const std::uint64_t differ = ~((bytes(e3) << 48) | (bytes(e2) << 32) | (bytes(e1) << 16) | bytes(e0));
        return order_at(low + (63 - __builtin_clzll(differ)) / 8);
      }
      if (low == 0) return 0;
      g = low - 1;
    }
  }
  for (;;) {
    const int low = g >= 3 ? g - 3 : 0;
    const unsigned differ = ~((equal_bytes(low + 2) << 16) | equal_bytes(low));
    if (differ != 0) return order_at(low + (31 - __builtin_clz(differ)) / 8);
    if (low == 0) return 0;
    g = low - 1;
  }
#else
  for (; g >= 0; --g) {
    if (in_a[g] != in_b[g]) return in_a[g] > in_b[g] ? 1 : -1;
  }
  return 0;
#endif
}

int infinity_number::compare_dense_far(const infinity_number& in_a, const infinity_number& in_b) {
  return compare_wholes(in_a.whole_data(), in_a.size_, in_b.whole_data(), in_b.size_);
}

// The shape of a number whose cache was forgotten, in one pass over its groups (what
// find_plain_above_zero finds: plain, or dense with a fraction in group 0), kept for the next
// comparison.
bool infinity_number::find_dense() const {
  if (!has_store_ || digit_ != infinity_number_enum::DIGIT_DEFAULT || !sorted_ || count_ != size_) return false;
  const std::int64_t* w = whole_data();
  const std::uint8_t* k = kind_data();
  if (size_ == 0) {
    shape_ = SHAPE_PLAIN;
    return true;
  }
  bool rest = true;
  for (int g = 1; g < size_; ++g) rest &= (k[g] == gv::WHOLE) & (static_cast<std::uint64_t>(w[g]) < BASE);
  if (!rest || static_cast<std::uint64_t>(w[0]) >= BASE || (k[0] != gv::WHOLE && k[0] != gv::SPLIT)) return false;
  shape_ = k[0] == gv::WHOLE ? SHAPE_PLAIN : SHAPE_DENSE;
  return true;
}

// Must equal the reference's util_infinity_number::compare (max_digit, then the floors).
int infinity_number::compare_general(const infinity_number& in_a, const infinity_number& in_b) {
  // (Finding a dense shape keeps it for the next comparison.)
  if (in_a.has_store_ && in_a.dense_known() && in_b.dense_known()) return compare_dense(in_a, in_b);
  const std::int64_t* aw = in_a.whole_data();
  const std::int64_t* bw = in_b.whole_data();
  const int ms = in_a.max_digit(), mt = in_b.max_digit();
  if (ms != mt) return ms > mt ? 1 : -1;
  const std::uint8_t* ak = in_a.kind_data();
  const std::uint8_t* bk = in_b.kind_data();
  for (int g = ms; g >= 0; --g) {
    // The floor of a group below 2^62 is its whole part; an absent group counts as 0.
    const std::uint8_t ka = g < in_a.size_ ? ak[g] : gv::ABSENT, kb = g < in_b.size_ ? bk[g] : gv::ABSENT;
    if (ka != gv::BIG && kb != gv::BIG) {
      const std::int64_t a = ka == gv::ABSENT ? 0 : aw[g], b = kb == gv::ABSENT ? 0 : bw[g];
      if (a != b) return a > b ? 1 : -1;
      continue;
    }
    const decimal da = in_a.read(g).floor().to_decimal(), db = in_b.read(g).floor().to_decimal();
    if (da != db) return da > db ? 1 : -1;
  }
  return 0;
}

}  // namespace lib_infinity_number
