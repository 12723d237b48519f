/*
 * Spreads one 64-bit seed over four state words and steps them on each raw draw, from which ranges
 * and fractions are built.
 */
#include "src/framework/core/game_random.h"

#include <chrono>

namespace {

std::uint64_t splitmix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// Needs k from 1 to 63, since a shift by 64 is undefined.
std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

game_random& game_random::instance() {
  static game_random r;
  return r;
}

game_random& game_random::scenery() {
  static game_random r;
  return r;
}

game_random::game_random() {
  seed(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
}

void game_random::seed(std::uint64_t in_seed) {
  std::uint64_t x = in_seed;
  // Successive outputs differ, so the words cannot all be zero, a state next_u64 would never
  // leave.
  for (auto& s : s_) s = splitmix(x);
}

std::uint64_t game_random::next_u64() {
  const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
  const std::uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = rotl(s_[3], 45);
  return result;
}

// For a bound of 10 the limit is 6: draws 0 to 5 are redrawn.
std::uint64_t game_random::below(std::uint64_t in_bound) {
  // Rejection of the short top range keeps every value equally likely.
  const std::uint64_t limit = (0 - in_bound) % in_bound;  // 2^64 mod bound
  while (true) {
    const std::uint64_t r = next_u64();
    if (r >= limit) return r % in_bound;
  }
}

std::int64_t game_random::range_inclusive(std::int64_t in_min, std::int64_t in_max) {
  if (in_max <= in_min) return in_min;
  // Unsigned, because the signed difference could overflow.
  const std::uint64_t span = static_cast<std::uint64_t>(in_max) - static_cast<std::uint64_t>(in_min);
  // At full span, span + 1 would wrap to 0 and below would divide by zero.
  const std::uint64_t offset = span == UINT64_MAX ? next_u64() : below(span + 1);
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(in_min) + offset);
}

float game_random::value01() {
  // The largest 24-bit draw, so the quotient can reach exactly 1.
  constexpr float denom = static_cast<float>((1u << 24) - 1u);
  return static_cast<float>(next_u64() >> 40) / denom;
}
