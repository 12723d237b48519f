// exact_integer: a fixed-width unsigned integer (416 bits in 32-bit limbs) for the references of
// the number tests, written the plain schoolbook way so that it shares nothing with the code it
// checks. Overflow past the width is the caller's mistake; the tests stay far below it.
#pragma once

#include <array>
#include <cstdint>

// Holds a number as 32-bit limbs, lowest first, and works limb by limb in a wider type, handing
// the carry, borrow or remainder on to the next limb. Values enter through of and leave through
// low128, which reads only the lowest four limbs, so bits or fits96 can show first whether
// anything lies above them. Apart from mul, the arithmetic overwrites the object, so a caller that
// needs the old value copies it first.
__extension__ typedef unsigned __int128 exact_u128;

struct exact_integer {
  static constexpr int LIMBS = 13;
  std::array<std::uint32_t, LIMBS> l{};

  static exact_integer of(exact_u128 in_value) {
    exact_integer r;
    for (int i = 0; i < 4; ++i) r.l[static_cast<std::size_t>(i)] = static_cast<std::uint32_t>(in_value >> (32 * i));
    return r;
  }

  bool is_zero() const {
    for (const auto limb : l) {
      if (limb != 0) return false;
    }
    return true;
  }
  bool odd() const { return (l[0] & 1u) != 0; }
  int bits() const {
    for (int i = LIMBS - 1; i >= 0; --i) {
      // The zero test must come first, as __builtin_clz is undefined for 0. With 5 in limb 1 on
      // top: 32 + 32 - 29 = 35 bits.
      if (l[static_cast<std::size_t>(i)] != 0) return i * 32 + 32 - __builtin_clz(l[static_cast<std::size_t>(i)]);
    }
    return 0;
  }
  bool fits96() const { return bits() <= 96; }
  exact_u128 low128() const {
    exact_u128 r = 0;
    for (int i = 3; i >= 0; --i) r = (r << 32) | l[static_cast<std::size_t>(i)];
    return r;
  }

  void mul_small(std::uint32_t in_m) {
    std::uint64_t carry = 0;
    for (auto& limb : l) {
      const std::uint64_t cur = static_cast<std::uint64_t>(limb) * in_m + carry;
      limb = static_cast<std::uint32_t>(cur);
      carry = cur >> 32;
    }
  }
  void mul_pow10(int in_n) {
    // 10^9 is the largest power of ten that fits a 32-bit factor; in_n = 20 takes two such steps,
    // then two tens.
    for (; in_n >= 9; in_n -= 9) mul_small(1000000000u);
    for (; in_n > 0; --in_n) mul_small(10u);
  }
  void add_small(std::uint32_t in_v) { add(of(in_v)); }
  void add(const exact_integer& in_o) {
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < LIMBS; ++i) {
      const std::uint64_t cur = static_cast<std::uint64_t>(l[i]) + in_o.l[i] + carry;
      l[i] = static_cast<std::uint32_t>(cur);
      carry = cur >> 32;
    }
  }
  // *this - in_o, for *this >= in_o.
  void sub(const exact_integer& in_o) {
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < LIMBS; ++i) {
      // Signed, so that the difference can fall below zero: 0 - 1 gives -1, stored as 4294967295
      // with a borrow of 1.
      std::int64_t cur = static_cast<std::int64_t>(l[i]) - in_o.l[i] - borrow;
      borrow = cur < 0 ? 1 : 0;
      if (cur < 0) cur += static_cast<std::int64_t>(1) << 32;
      l[i] = static_cast<std::uint32_t>(cur);
    }
  }
  void shl(int in_n) {
    for (; in_n >= 16; in_n -= 16) mul_small(1u << 16);
    if (in_n > 0) mul_small(1u << in_n);
  }
  // Divides in place; answers the remainder.
  std::uint32_t div_small(std::uint32_t in_d) {
    std::uint64_t rem = 0;
    for (int i = LIMBS - 1; i >= 0; --i) {
      const std::uint64_t cur = (rem << 32) | l[static_cast<std::size_t>(i)];
      l[static_cast<std::size_t>(i)] = static_cast<std::uint32_t>(cur / in_d);
      rem = cur % in_d;
    }
    return static_cast<std::uint32_t>(rem);
  }
  // Divides in place by a divisor below 2^96; answers the remainder.
  exact_u128 div_wide(exact_u128 in_d) {
    exact_u128 rem = 0;
    for (int i = LIMBS - 1; i >= 0; --i) {
      // rem stays below in_d, so under 2^96, and still fits 128 bits after the shift; a wider
      // divisor could lose top bits here. in_d must not be 0.
      const exact_u128 cur = (rem << 32) | l[static_cast<std::size_t>(i)];
      l[static_cast<std::size_t>(i)] = static_cast<std::uint32_t>(cur / in_d);
      rem = cur % in_d;
    }
    return rem;
  }

  static exact_integer mul(const exact_integer& in_a, const exact_integer& in_b) {
    exact_integer r;
    for (std::size_t i = 0; i < LIMBS; ++i) {
      std::uint64_t carry = 0;
      for (std::size_t j = 0; i + j < LIMBS; ++j) {
        // The largest case, (2^32 - 1)^2 + 2 * (2^32 - 1), is exactly 2^64 - 1, so the sum cannot
        // overflow.
        const std::uint64_t cur = static_cast<std::uint64_t>(in_a.l[i]) * in_b.l[j] + r.l[i + j] + carry;
        r.l[i + j] = static_cast<std::uint32_t>(cur);
        carry = cur >> 32;
      }
    }
    return r;
  }

  friend int compare(const exact_integer& in_a, const exact_integer& in_b) {
    // Goes from the top limb down, since the highest limb that differs outweighs all those below
    // it.
    for (int i = LIMBS - 1; i >= 0; --i) {
      const auto a = in_a.l[static_cast<std::size_t>(i)], b = in_b.l[static_cast<std::size_t>(i)];
      if (a != b) return a < b ? -1 : 1;
    }
    return 0;
  }
};
