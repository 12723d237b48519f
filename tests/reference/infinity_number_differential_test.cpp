// The big number against its reference (the first implementation, kept in reference_*): seeded
// random operations on pools of numbers of 1 to 40 groups (whole, fractional, negative, unsorted,
// beyond the decimal's range), every answer, text, saved form and resulting state compared.
// Ten cases of 10,000 operations each, so that they run side by side (100,000 each in the long
// form, TW_LONG_TESTS=1).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "tests/reference/reference_infinity_number.h"
#include "tests/reference/reference_util_infinity_number.h"
#include "src/framework/core/decimal.h"
#include "src/framework/core/infinity_number.h"
#include "src/framework/core/util_infinity_number.h"
#include "tests/support/long_tests.h"

namespace {

namespace ref = reference_infinity_number;
namespace cur = lib_infinity_number;

__extension__ typedef unsigned __int128 u128;

// The operations of a seed's case: the long form (TW_LONG_TESTS=1) runs ten times as many.
int operations(int in_short) { return tw_test::long_tests() ? 10 * in_short : in_short; }
const int OPERATIONS_PER_CASE = operations(10000);
// Dense numbers are larger and their operations normalise: fewer per case.
const int OPERATIONS_PER_DENSE_CASE = operations(4000);
constexpr int POOL = 6;
constexpr int MAX_GROUPS = 40;

bool same_bits(const decimal& in_a, const decimal& in_b) {
  return in_a.lo() == in_b.lo() && in_a.mid() == in_b.mid() && in_a.hi() == in_b.hi() && in_a.flags() == in_b.flags();
}

template <class N>
std::string describe(const N& in_n) {
  std::ostringstream out;
  out << (in_n.has_store() ? "" : "(no store) ") << "digit " << in_n.digit() << " base "
      << in_n.digit_offset_value().to_string() << " keys";
  for (const int g : in_n.index_list())
    out << " [" << g << "]" << in_n.get_value(g).to_string() << "/f" << std::hex << in_n.get_value(g).flags()
        << std::dec;
  return out.str();
}

// The same store, base, key list and group values, bit for bit: what texts and saved records
// are made of.
::testing::AssertionResult same_state(const ref::infinity_number& in_r, const cur::infinity_number& in_c) {
  bool equal = in_r.has_store() == in_c.has_store() && in_r.digit() == in_c.digit() &&
               same_bits(in_r.digit_offset_value(), in_c.digit_offset_value()) &&
               in_r.index_list() == in_c.index_list();
  if (equal) {
    for (const int g : in_r.index_list()) equal = equal && same_bits(in_r.get_value(g), in_c.get_value(g));
  }
  if (equal) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "\n  reference " << describe(in_r) << "\n  current   " << describe(in_c);
}

std::string text(const decimal& in_d) {
  std::ostringstream out;
  out << in_d.to_string() << "/f" << std::hex << in_d.flags();
  return out.str();
}

// --- Random inputs ---

class inputs {
 public:
  explicit inputs(std::uint64_t in_seed) : rng_(in_seed) {}

  std::uint64_t next() { return rng_(); }
  int below(int in_n) { return static_cast<int>(rng_() % static_cast<std::uint64_t>(in_n)); }
  bool chance(int in_percent) { return below(100) < in_percent; }

  decimal make(u128 in_c, int in_scale, bool in_negative) {
    const u128 c = in_c & ((static_cast<u128>(1) << 96) - 1);
    return *decimal::from_bits(
        static_cast<std::uint32_t>(c), static_cast<std::uint32_t>(c >> 32), static_cast<std::uint32_t>(c >> 64),
        (static_cast<std::uint32_t>(in_scale) << 16) | (in_negative && c != 0 ? 0x80000000u : 0u));
  }

  // Amounts and factors: mostly what the game passes (whole amounts, short fractions), with
  // zeros, negatives, exactly 1, and values near the decimal's limits.
  decimal amount() {
    switch (below(12)) {
      case 0:
        return decimal(1 + below(1000));
      case 1:
        return decimal(static_cast<std::int64_t>(next() % 100000000000ULL));
      case 2:
        return decimal(static_cast<std::int64_t>(next() % 1000000000000000000ULL));
      case 3:
        return make(next() % 100000, 1 + below(4), false);  // 1.5, 0.25, ...
      case 4:
        return make(next(), below(29), false);
      case 5:
        return make((static_cast<u128>(next()) << 64) | next(), below(29), chance(10));
      case 6:
        return decimal(below(3) - 1);  // -1, 0, 1
      case 7:
        return *decimal::parse(chance(50) ? "1.000" : "2.0");
      case 8:
        return make(next() % 1000, 28 - below(5), false);  // tiny
      case 9:
        return decimal::max_value() - decimal(below(1000));
      case 10:
        return decimal(2 + below(9));
      default:
        return make(next() % 10000000000ULL, below(12), false);
    }
  }

  float factor_float() {
    switch (below(8)) {
      case 0:
        return 1.5f;
      case 1:
        return 0.5f + static_cast<float>(below(40)) * 0.25f;
      case 2:
        return static_cast<float>(1 + below(100));
      case 3:
        return std::ldexp(1.0f + static_cast<float>(below(1000)) / 1000.0f, below(200) - 100);
      case 4:
        return chance(50) ? std::numeric_limits<float>::infinity() : std::numeric_limits<float>::quiet_NaN();
      case 5:
        return -static_cast<float>(below(10));
      case 6:
        return 1.0e30f * static_cast<float>(1 + below(1000));
      default: {
        std::uint32_t bits = static_cast<std::uint32_t>(next());
        float f = 0.0f;
        std::memcpy(&f, &bits, sizeof f);
        return f;
      }
    }
  }

  // A group value for set_value and raw numbers: whole groups below the base most of the time,
  // then fractions, negatives, zeros of every scale, big values and a negative zero.
  decimal group() {
    switch (below(14)) {
      case 0:
        return make(0, below(29), false);
      case 1:
        return make(next() % 100000000000ULL, below(3) == 0 ? 11 : 0, false);
      case 2:
        return make(next() % 10000000000ULL * 100000000000ULL, 11, false);  // a group at scale 11
      case 3:
        return make(next() % 100000, below(6), chance(30));
      case 4:
        return make(next(), below(29), chance(20));
      case 5:
        return make((static_cast<u128>(next()) << 64) | next(), below(29), chance(10));
      case 6:
        return *decimal::from_bits(0, 0, 0, 0x80000000u | (static_cast<std::uint32_t>(below(29)) << 16));
      case 7:
        return decimal(-1 - below(100));
      default:
        return decimal(static_cast<std::int64_t>(next() % 10000000000ULL));
    }
  }

  int group_index() { return below(MAX_GROUPS + 2) - (chance(3) ? 3 : 0); }

  // A saved form of up to 40 groups, dense or sparse, sometimes with groups above the base.
  std::string saved_form() {
    const int groups = 1 + below(MAX_GROUPS);
    const bool sparse = chance(30);
    std::string out;
    for (int g = groups - 1; g >= 0; --g) {
      if (sparse && chance(40)) continue;
      std::uint64_t v = next() % 10000000000ULL;
      if (chance(5)) v = 0;
      if (chance(3)) v = next() % 1000000000000000ULL;
      if (!out.empty()) out += '/';
      out += std::to_string(g) + "," + std::to_string(v);
    }
    if (chance(5)) out += "/x,5//0,-3";
    return out;
  }

 private:
  std::mt19937_64 rng_;
};

// --- One world per implementation: the same pools, the same operations ---

template <class Number, class Util>
struct world {
  std::vector<Number> pool = std::vector<Number>(POOL);
  Util& util = Util::instance();

  // Rebuilds pool[i] from a recipe drawn by the caller (both worlds get the same draws).
  void build(int in_i, int in_kind, const std::string& in_saved, const std::vector<std::pair<int, decimal>>& in_raw,
             const decimal& in_value, float in_float) {
    Number& n = pool[static_cast<std::size_t>(in_i)];
    switch (in_kind) {
      case 0: {
        auto from = util.convert_from_str(in_saved);
        n = from ? *from : Number();
        break;
      }
      case 1:
        n = Number();
        for (const auto& [g, v] : in_raw) n.set_value(g, v);
        break;
      case 2:
        n = Number(in_value);
        break;
      case 3:
        n = Number(in_float);
        break;
      case 4:
        // Another group size (only ever asked for by tools): every path has to take it.
        n = Number::with_digit(1 + static_cast<int>(in_raw.size()) % 18);
        for (const auto& [g, v] : in_raw) n.set_value(g, v);
        break;
      default:
        n = Number(static_cast<const Number*>(nullptr));
        break;
    }
  }

  // One operation; its answers as a text.
  std::string run(int in_op, int in_i, int in_j, const decimal& in_value, float in_float, int in_digit, bool in_flag_a,
                  bool in_flag_b, int in_limit) {
    Number& a = pool[static_cast<std::size_t>(in_i)];
    Number& b = pool[static_cast<std::size_t>(in_j)];
    std::ostringstream out;
    switch (in_op) {
      case 0:
        out << a.add(in_value, in_flag_a);
        break;
      case 1:
        out << a.add(in_float, in_flag_a);
        break;
      case 2:
        out << a.add(in_digit, in_value, in_flag_a);
        break;
      case 3:
        out << a.add(&b, in_flag_a);
        break;
      case 4:
        out << a.sub(&b, in_flag_a, in_flag_b);
        break;
      case 5:
        out << a.sub(in_value, in_flag_a);
        break;
      case 6:
        out << a.sub(in_float, in_flag_a);
        break;
      case 7:
        out << a.sub(in_digit, in_value, in_flag_a);
        break;
      case 8:
        out << a.multiply(in_value, in_flag_a);
        break;
      case 9:
        out << a.multiply(in_float, in_flag_a);
        break;
      case 10:
        out << a.divide(in_value, in_flag_a);
        break;
      case 11:
        out << a.divide(in_float, in_flag_a);
        break;
      case 12:
        out << a.reset();
        break;
      case 13:
        out << a.reset(in_value);
        break;
      case 14:
        out << a.reset(in_float);
        break;
      case 15:
        out << a.clone(in_flag_a ? &a : &b);
        break;
      case 16:
        out << a.refresh();
        break;
      case 17:
        out << a.sort_digit();
        break;
      case 18:
        out << util.compare(&a, &b);
        break;
      case 19:
        out << util.calc_ratio(&a, &b);
        break;
      case 20: {
        auto d = util.sub(&a, &b);
        out << (d ? util.convert_to_str(d.get(), -1) + "|" + d->ToStringDebug() : "null");
        break;
      }
      case 21: {
        auto q = util.divide(&a, &b);
        out << (q ? util.convert_to_str(q.get(), -1) + "|" + q->ToStringDebug() : "null");
        break;
      }
      case 22:
        out << a.ToString(true) << "|" << a.ToString(false) << "|" << a.ToStringDebug() << "|" << util.str_num(&a);
        break;
      case 23: {
        const std::string saved = util.convert_to_str(&a, in_limit);
        auto back = util.convert_from_str(saved);
        out << saved << "|" << (back ? back->ToStringDebug() : "null");
        break;
      }
      case 24:
        out << a.is_empty() << "|" << a.max_digit() << "|" << text(a.real_value());
        break;
      case 25:
        out << text(a.get_value(in_digit));
        break;
      case 26:
        out << a.set_value(in_digit, in_value);
        break;
      case 27: {
        Number copy(a);
        b = copy;
        out << copy.ToStringDebug();
        break;
      }
      case 28:
        out << a.add(in_value, in_flag_a) << a.sub(&b, true, true) << a.multiply(in_float, true);
        break;
      default: {
        // The battle's hit: a copy, scaled, taken off and put back.
        Number hit(b);
        out << hit.multiply(1.5f, true) << a.sub(&hit, true, true) << a.add(&hit, true);
        break;
      }
    }
    return out.str();
  }
};

using reference_world = world<ref::infinity_number, ref::util_infinity_number>;
using current_world = world<cur::infinity_number, cur::util_infinity_number>;

void run_case(std::uint64_t in_seed) {
  inputs in(in_seed);
  reference_world r;
  current_world c;
  auto rebuild = [&](int i) {
    const int roll = in.below(100);
    const int kind = roll < 40 ? 0 : (roll < 70 ? 1 : (roll < 82 ? 2 : (roll < 92 ? 3 : (roll < 98 ? 4 : 5))));
    const std::string saved = in.saved_form();
    std::vector<std::pair<int, decimal>> raw;
    for (int n = 1 + in.below(MAX_GROUPS); n > 0; --n) raw.emplace_back(in.group_index(), in.group());
    const decimal value = in.amount();
    const float f = in.factor_float();
    r.build(i, kind, saved, raw, value, f);
    c.build(i, kind, saved, raw, value, f);
  };
  for (int i = 0; i < POOL; ++i) rebuild(i);

  for (int step = 0; step < OPERATIONS_PER_CASE; ++step) {
    const int i = in.below(POOL), j = in.below(POOL);
    // Numbers that grew past the range of interest start again.
    if (r.pool[static_cast<std::size_t>(i)].index_list().size() > static_cast<std::size_t>(MAX_GROUPS + 5) ||
        in.chance(2)) {
      rebuild(i);
    }
    const int op = in.below(30);
    const decimal value = in.amount();
    const float f = in.factor_float();
    const int digit = in.group_index();
    const bool flag_a = in.chance(70), flag_b = in.chance(70);
    const int limit = in.below(4) - 1;
    const std::string before =
        describe(r.pool[static_cast<std::size_t>(i)]) + "\n  other  " + describe(r.pool[static_cast<std::size_t>(j)]);
    const std::string want = r.run(op, i, j, value, f, digit, flag_a, flag_b, limit);
    const std::string got = c.run(op, i, j, value, f, digit, flag_a, flag_b, limit);
    ASSERT_EQ(got, want) << "step " << step << " op " << op << " value " << value.to_string() << " float " << f
                         << " digit " << digit << " flags " << flag_a << flag_b << "\n  before " << before;
    ASSERT_TRUE(same_state(r.pool[static_cast<std::size_t>(i)], c.pool[static_cast<std::size_t>(i)]))
        << "step " << step << " op " << op << " value " << value.to_string() << " float " << f << " digit " << digit
        << " flags " << flag_a << flag_b << "\n  before " << before;
    ASSERT_TRUE(same_state(r.pool[static_cast<std::size_t>(j)], c.pool[static_cast<std::size_t>(j)]))
        << "step " << step << " op " << op << " (second operand)";
  }
}

// The seeds of each kind of case: CI runs the first few; TW_DIFFERENTIAL_SEEDS=K runs K times as
// many, for a longer check by hand.
int seed_count(int in_ci) {
  const char* k = std::getenv("TW_DIFFERENTIAL_SEEDS");
  const int times = k != nullptr ? std::atoi(k) : 1;
  return in_ci * (times > 1 ? times : 1);
}

class InfinityNumberDifferentialTest : public ::testing::TestWithParam<int> {};

TEST_P(InfinityNumberDifferentialTest, MatchesTheReference) { run_case(3400 + static_cast<std::uint64_t>(GetParam())); }

INSTANTIATE_TEST_SUITE_P(Seeds, InfinityNumberDifferentialTest, ::testing::Range(0, seed_count(10)));

// --- Dense numbers, as battles and shops make them ---
//
// Every group present and whole below the base (group 0 at times with a fraction), at the scales
// the arithmetic leaves behind (0, 1, 11, 12, 18, 19 and more), with runs of groups equal to the
// other operand's (long borrow chains), zeros, groups next to the base, and the operations the
// fast paths take: adding and taking off numbers, factors short and long, even and uneven
// divisions, and the battle's hit, mostly normalising.

class dense_inputs : public inputs {
 public:
  using inputs::inputs;

  // A whole group value below the base.
  std::uint64_t whole() {
    switch (below(10)) {
      case 0:
        return 0;
      case 1:
        return 9999999999ULL - static_cast<std::uint64_t>(below(3));
      case 2:
        return static_cast<std::uint64_t>(1 + below(20));
      case 3:
        return next() % 100000ULL * 100000ULL;  // trailing zeros
      default:
        return next() % 10000000000ULL;
    }
  }

  // A scale the arithmetic leaves on groups; the largest below it where the value fits.
  int scale_for(u128 in_coefficient) {
    static constexpr int SCALES[] = {0, 0, 0, 0, 1, 2, 10, 11, 11, 12, 17, 18, 19, 19, 20, 21, 28};
    return fitting(in_coefficient, SCALES[below(static_cast<int>(sizeof SCALES / sizeof SCALES[0]))]);
  }

  // The largest scale up to in_scale where the coefficient fits.
  static int fitting(u128 in_coefficient, int in_scale) {
    const u128 max96 = (static_cast<u128>(1) << 96) - 1;
    while (in_scale > 0 && in_coefficient > max96 / pow(in_scale)) --in_scale;
    return in_scale;
  }

  decimal whole_group(std::uint64_t in_value) {
    const int s = scale_for(in_value);
    return make(static_cast<u128>(in_value) * pow(s), s, false);
  }

  // Group 0: whole, or with a fraction of 1 to 28 digits.
  decimal group_zero(std::uint64_t in_value) {
    if (!chance(35)) return whole_group(in_value);
    const int digits = chance(50) ? 1 + below(2) : 1 + below(28);
    u128 unit = pow(digits);
    u128 fraction = chance(40) ? unit / 2 : ((static_cast<u128>(next()) << 64) | next()) % unit;
    if (fraction == 0) fraction = 1;
    const u128 max96 = (static_cast<u128>(1) << 96) - 1;
    u128 whole_part = in_value;
    while (whole_part > (max96 - fraction) / unit) whole_part /= 10;
    return make(whole_part * unit + fraction, digits, false);
  }

  // A dense number of in_groups groups; with a partner, most groups copy the partner's value
  // (equal groups, one more or one less, or its own).
  std::vector<decimal> groups(int in_groups, const std::vector<decimal>* in_partner) {
    std::vector<decimal> out;
    for (int g = 0; g < in_groups; ++g) {
      std::uint64_t v = whole();
      if (in_partner != nullptr && g < static_cast<int>(in_partner->size()) && chance(75)) {
        const auto p = (*in_partner)[static_cast<std::size_t>(g)].floor().to_uint64().value_or(0);
        const int roll = below(10);
        v = roll < 6 ? p : (roll < 8 ? (p + 1) % 10000000000ULL : (p == 0 ? 0 : p - 1));
      }
      out.push_back(g == 0 ? group_zero(v) : whole_group(v));
    }
    return out;
  }

  decimal factor() {
    static const char* const FIXED[] = {"2",     "3",    "7",      "9",       "11",        "1.5", "1.25",
                                        "0.5",   "0.75", "1.1",    "0.9",     "2.5",       "10",  "100",
                                        "1.0",   "2.00", "0.3333", "123.456", "1.0000001", "6",   "4",
                                        // whole divisors about 2^31 and just below 2^32
                                        "2147483647", "2147483659", "4294967291"};
    if (chance(70)) return *decimal::parse(FIXED[below(static_cast<int>(sizeof FIXED / sizeof FIXED[0]))]);
    // Many digits: 3 to 20 significant digits at scales 0 to 18, kept within a few thousand.
    const int digits = 3 + below(18);
    const int scale = std::min(digits - 1, below(19));
    const u128 c = (static_cast<u128>(next()) << 64 | next()) % pow(digits) + 1;
    u128 whole_limit = pow(scale) * 5000;
    return make(c % whole_limit == 0 ? 1 : c % whole_limit, scale, false);
  }

  float factor_float() {
    static constexpr float FIXED[] = {1.5f, 1.2f, 0.8f, 2.0f, 3.0f, 1.1f, 0.5f, 7.0f, 1.25f};
    if (chance(70)) return FIXED[below(static_cast<int>(sizeof FIXED / sizeof FIXED[0]))];
    return 0.5f + static_cast<float>(below(1000)) / 250.0f;
  }

 protected:
  static u128 pow(int in_k) {
    u128 p = 1;
    for (int i = 0; i < in_k; ++i) p *= 10;
    return p;
  }
};

template <class Number, class Util>
struct dense_world {
  std::vector<Number> pool = std::vector<Number>(POOL);
  Util& util = Util::instance();

  void build(int in_i, const std::vector<decimal>& in_groups, bool in_refresh) {
    Number& n = pool[static_cast<std::size_t>(in_i)];
    n = Number();
    for (std::size_t g = 0; g < in_groups.size(); ++g) n.set_value(static_cast<int>(g), in_groups[g]);
    if (in_refresh) n.refresh();
  }

  // The operand as the battle passes it: read-only where the number has that form (the
  // reference's operations all take a mutable one; on these sorted numbers they leave it alone).
  static auto operand(Number& in_n) {
    if constexpr (std::is_same_v<Number, ref::infinity_number>) {
      return &in_n;
    } else {
      return static_cast<const Number*>(&in_n);
    }
  }

  std::string run(int in_op, int in_i, int in_j, const decimal& in_factor, float in_float, bool in_flag) {
    Number& a = pool[static_cast<std::size_t>(in_i)];
    Number& b = pool[static_cast<std::size_t>(in_j)];
    const auto cb = operand(b);
    std::ostringstream out;
    switch (in_op) {
      case 0:
      case 1:
        out << a.add(cb, true);
        break;
      case 2:
      case 3:
        out << a.sub(cb, in_flag, true);
        break;
      case 4:
        out << a.sub(&b, in_flag, true);
        break;
      case 5:
        out << a.multiply(in_factor, true);
        break;
      case 6:
        out << a.divide(in_factor, true);
        break;
      case 7:
        out << a.multiply(in_factor, true) << a.divide(in_factor, true);
        break;
      case 8:
        out << a.multiply(in_float, true) << a.divide(in_float, true);
        break;
      case 9:
      case 10: {
        Number hit(*cb);
        out << hit.multiply(in_float, true) << a.sub(operand(hit), true, true) << a.add(hit, true)
            << hit.ToStringDebug();
        break;
      }
      case 11:
        out << util.compare(operand(a), cb) << util.compare(cb, operand(a));
        break;
      case 12:
        out << a.add(in_factor, true) << a.sub(in_factor, true);
        break;
      case 13:
        out << a.add(cb, in_flag) << a.sub(cb, true, in_flag);
        break;
      case 14: {
        Number copy(*cb);
        out << copy.multiply(in_factor, in_flag) << copy.ToStringDebug();
        a = copy;
        break;
      }
      default:
        out << a.ToString(true) << "|" << util.convert_to_str(&a, -1) << "|" << a.ToStringDebug() << "|"
            << util.calc_ratio(&a, cb);
        break;
    }
    return out.str();
  }
};

void run_dense_case(std::uint64_t in_seed) {
  dense_inputs in(in_seed);
  dense_world<ref::infinity_number, ref::util_infinity_number> r;
  dense_world<cur::infinity_number, cur::util_infinity_number> c;
  std::vector<std::vector<decimal>> shapes(POOL);
  auto rebuild = [&](int i) {
    const int partner = in.below(POOL);
    const int groups = in.chance(50) ? 1 + in.below(10) : 1 + in.below(MAX_GROUPS);
    const bool use_partner = partner != i && in.chance(70);
    shapes[static_cast<std::size_t>(i)] =
        in.groups(groups, use_partner ? &shapes[static_cast<std::size_t>(partner)] : nullptr);
    const bool refresh = in.chance(90);
    r.build(i, shapes[static_cast<std::size_t>(i)], refresh);
    c.build(i, shapes[static_cast<std::size_t>(i)], refresh);
  };
  for (int i = 0; i < POOL; ++i) rebuild(i);

  for (int step = 0; step < OPERATIONS_PER_DENSE_CASE; ++step) {
    const int i = in.below(POOL), j = in.below(POOL);
    if (r.pool[static_cast<std::size_t>(i)].index_list().size() > static_cast<std::size_t>(MAX_GROUPS + 5) ||
        r.pool[static_cast<std::size_t>(i)].index_list().empty() || in.chance(3)) {
      rebuild(i);
    }
    const int op = in.below(16);
    const decimal factor = in.factor();
    const float f = in.factor_float();
    const bool flag = in.chance(60);
    // The operands as they were, described only when the step fails.
    const ref::infinity_number before_a(r.pool[static_cast<std::size_t>(i)]), before_b(r.pool[static_cast<std::size_t>(j)]);
    auto before = [&] { return describe(before_a) + "\n  other  " + describe(before_b); };
    const std::string want = r.run(op, i, j, factor, f, flag);
    const std::string got = c.run(op, i, j, factor, f, flag);
    ASSERT_EQ(got, want) << "step " << step << " op " << op << " factor " << factor.to_string() << " float " << f
                         << " flag " << flag << "\n  before " << before() << "\n  cur " << describe(c.pool[static_cast<std::size_t>(i)]) << "\n  cur other " << describe(c.pool[static_cast<std::size_t>(j)]);
    ASSERT_TRUE(same_state(r.pool[static_cast<std::size_t>(i)], c.pool[static_cast<std::size_t>(i)]))
        << "step " << step << " op " << op << " factor " << factor.to_string() << " float " << f << " flag " << flag
        << "\n  before " << before();
    ASSERT_TRUE(same_state(r.pool[static_cast<std::size_t>(j)], c.pool[static_cast<std::size_t>(j)]))
        << "step " << step << " op " << op << " (second operand)";
  }
}

class InfinityNumberDenseDifferentialTest : public ::testing::TestWithParam<int> {};

TEST_P(InfinityNumberDenseDifferentialTest, MatchesTheReference) {
  run_dense_case(7700 + static_cast<std::uint64_t>(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Seeds, InfinityNumberDenseDifferentialTest, ::testing::Range(0, seed_count(10)));

// --- Taking a smaller number off and adding it back, as hits do ---
//
// Pairs of dense numbers whose group differences are chosen: borrows from the group above or
// through one group of 0 or less, at the scales sums and borrows leave (0 and 11 mostly; 1, 12, 18
// and 19 at times), the smaller number mostly at scale 0, and differences at the borrows' edges (a
// value landing on a scale's very limit, trailing zeros that shorten the lent amount, roundings
// that reach the next place, zero groups, debts of almost the base), then taken off and added
// back a few rounds, every answer and state compared.

class subadd_inputs : public dense_inputs {
 public:
  using dense_inputs::dense_inputs;

  // A group difference d, above -B and below B.
  std::int64_t difference() {
    // Limits of scales 19 and 20 (the largest whole parts that fit), and B less them: where what is
    // lent or handed back lands exactly on a limit.
    static constexpr std::int64_t EDGES[] = {7922816251, 7922816252, 792281625, 792281626, 2077183749,
                                             2077183748, 2077183750, 9207718375, 9207718374, 1,
                                             9999999999, 5000000000, 5, 50};
    std::int64_t d = 0;
    switch (below(8)) {
      case 0:
        d = EDGES[below(static_cast<int>(sizeof EDGES / sizeof EDGES[0]))];
        break;
      case 1: {
        // Trailing zeros: one to nine.
        std::int64_t unit = 1;
        for (int z = 1 + below(9); z > 0; --z) unit *= 10;
        d = static_cast<std::int64_t>(next() % static_cast<std::uint64_t>(10000000000LL / unit)) * unit;
        break;
      }
      case 2:
        return 0;
      default:
        d = static_cast<std::int64_t>(next() % 10000000000ULL);
        break;
    }
    if (d >= 10000000000LL) d = 9999999999;
    return chance(60) ? -d : d;
  }

  int scale() {
    static constexpr int SCALES[] = {0, 0, 0, 0, 11, 11, 11, 1, 12, 18, 19};
    return SCALES[below(static_cast<int>(sizeof SCALES / sizeof SCALES[0]))];
  }

  decimal at_scale(std::uint64_t in_value, int in_scale) {
    const int s = fitting(in_value, in_scale);
    return make(static_cast<u128>(in_value) * pow(s), s, false);
  }

  // The two numbers' groups, the first the larger at its top group.
  void pair(int in_groups, std::vector<decimal>& out_a, std::vector<decimal>& out_b) {
    out_a.clear();
    out_b.clear();
    const bool whole_target = chance(80);
    for (int g = 0; g < in_groups; ++g) {
      std::int64_t d = difference();
      if (g == in_groups - 1 && d <= 0) d = d == 0 ? 1 : -d;
      const std::uint64_t room = static_cast<std::uint64_t>(10000000000LL - (d < 0 ? -d : d));
      const std::uint64_t low = next() % room;
      const std::uint64_t a = d < 0 ? low : low + static_cast<std::uint64_t>(d);
      const std::uint64_t b = d < 0 ? low - static_cast<std::uint64_t>(d) : low;
      out_a.push_back(g == 0 && chance(15) ? group_zero(a) : at_scale(a, scale()));
      out_b.push_back(at_scale(b, whole_target || chance(70) ? 0 : scale()));
    }
  }
};

void run_subadd_case(std::uint64_t in_seed) {
  subadd_inputs in(in_seed);
  dense_world<ref::infinity_number, ref::util_infinity_number> r;
  dense_world<cur::infinity_number, cur::util_infinity_number> c;
  // Pool slots 2k and 2k + 1 hold a pair.
  auto rebuild = [&](int in_k) {
    std::vector<decimal> a, b;
    in.pair(in.chance(50) ? 1 + in.below(10) : 1 + in.below(31), a, b);
    r.build(2 * in_k, a, true);
    c.build(2 * in_k, a, true);
    r.build(2 * in_k + 1, b, true);
    c.build(2 * in_k + 1, b, true);
  };
  for (int k = 0; k < POOL / 2; ++k) rebuild(k);
  for (int step = 0; step < OPERATIONS_PER_DENSE_CASE / 2; ++step) {
    const int k = in.below(POOL / 2);
    if (in.chance(20)) rebuild(k);
    const int i = 2 * k, j = in.chance(90) ? 2 * k + 1 : in.below(POOL);
    // Taking off and adding back (a few rounds), a hit, or the texts.
    static constexpr int OPS[] = {2, 2, 2, 3, 4, 0, 9, 15};
    const int op = OPS[in.below(static_cast<int>(sizeof OPS / sizeof OPS[0]))];
    const int rounds = op == 2 ? 1 + in.below(3) : 1;
    const float f = in.factor_float();
    const bool flag = in.chance(50);
    for (int round = 0; round < rounds; ++round) {
      const ref::infinity_number before_a(r.pool[static_cast<std::size_t>(i)]), before_b(r.pool[static_cast<std::size_t>(j)]);
      for (const int o : {op, op == 2 ? 0 : -1}) {
        if (o < 0) continue;
        const std::string want = r.run(o, i, j, decimal(1), f, flag);
        const std::string got = c.run(o, i, j, decimal(1), f, flag);
        ASSERT_EQ(got, want) << "step " << step << " round " << round << " op " << o << "\n  before " << describe(before_a)
                             << "\n  other  " << describe(before_b);
        ASSERT_TRUE(same_state(r.pool[static_cast<std::size_t>(i)], c.pool[static_cast<std::size_t>(i)]))
            << "step " << step << " round " << round << " op " << o << "\n  before " << describe(before_a)
            << "\n  other  " << describe(before_b);
        ASSERT_TRUE(same_state(r.pool[static_cast<std::size_t>(j)], c.pool[static_cast<std::size_t>(j)]))
            << "step " << step << " op " << o << " (second operand)";
      }
    }
  }
}

class InfinityNumberSubAddDifferentialTest : public ::testing::TestWithParam<int> {};

TEST_P(InfinityNumberSubAddDifferentialTest, MatchesTheReference) { run_subadd_case(9100 + static_cast<std::uint64_t>(GetParam())); }

INSTANTIATE_TEST_SUITE_P(Seeds, InfinityNumberSubAddDifferentialTest, ::testing::Range(0, seed_count(4)));

// --- Hits as the battle makes them ---
//
// Hit points of 1 to 30 random groups after the max-HP buff (x1.2), and damages made as the damage
// calculation makes them (an attack x1.5 for a critical hit, then a float ratio): group 0 with a
// fraction, the groups above at the scales the products leave (up to 28). Each case takes the same
// damage off a few hundred times with the below-zero flag, healing at times, as a boss fight does:
// the lower groups of the hit points fade to 0 under the decimal's rounding, so that later hits
// borrow through chains of empty groups.

template <class N>
N battle_number(const std::vector<std::uint64_t>& in_groups) {
  N out;
  for (std::size_t g = 0; g < in_groups.size(); ++g) {
    if (in_groups[g] != 0) out.set_value(static_cast<int>(g), decimal(static_cast<std::int64_t>(in_groups[g])));
  }
  out.refresh();
  return out;
}

void run_battle_case(std::uint64_t in_seed) {
  std::mt19937_64 rng(in_seed);
  auto below = [&](std::uint64_t in_n) { return rng() % in_n; };
  static constexpr float RATIOS[] = {1.0734f, 0.85f, 1.2f, 1.0f + 0.3f * 0.777f, 0.9312f, 1.5f};
  for (int fight = 0; fight < 20; ++fight) {
    const int n = 1 + static_cast<int>(below(30));
    const int m = 1 + static_cast<int>(below(static_cast<std::uint64_t>(n)));
    std::vector<std::uint64_t> hp_groups, damage_groups;
    for (int g = 0; g < n; ++g) hp_groups.push_back(g == n - 1 ? 1 + below(9999999999ULL) : below(10000000000ULL));
    for (int g = 0; g < m; ++g) {
      damage_groups.push_back(g == m - 1 ? 1 + below(m == n ? 9ULL : 9999999999ULL) : below(10000000000ULL));
    }
    ref::infinity_number rh = battle_number<ref::infinity_number>(hp_groups);
    cur::infinity_number ch = battle_number<cur::infinity_number>(hp_groups);
    ref::infinity_number rd = battle_number<ref::infinity_number>(damage_groups);
    cur::infinity_number cd = battle_number<cur::infinity_number>(damage_groups);
    const float ratio = RATIOS[below(sizeof RATIOS / sizeof RATIOS[0])];
    ASSERT_EQ(rh.multiply(1.2f, true), ch.multiply(1.2f, true));
    ASSERT_EQ(rd.multiply(1.5f, true), cd.multiply(1.5f, true));
    ASSERT_EQ(rd.multiply(ratio, true), cd.multiply(ratio, true));
    ASSERT_TRUE(same_state(rd, cd)) << "fight " << fight << " damage";
    const cur::infinity_number* const_damage = &cd;
    for (int hit = 0; hit < 300; ++hit) {
      const bool heal = below(10) == 0;
      const std::string before = describe(rh);
      const bool r_done = heal ? rh.add(rd, true) : rh.sub(&rd, true, true);
      const bool c_done = heal ? ch.add(cd, true) : ch.sub(const_damage, true, true);
      ASSERT_EQ(r_done, c_done) << "fight " << fight << " hit " << hit;
      ASSERT_TRUE(same_state(rh, ch)) << "fight " << fight << " hit " << hit << (heal ? " heal" : "") << "\n  before "
                                      << before << "\n  damage " << describe(rd);
      if (rh.is_empty()) break;
    }
  }
}

// A wallet of whole groups paying whole prices again and again (and now and then a reward): the
// groups handed back by its borrows sit at scales 18 and 19, and its lower groups fade under long
// borrow chains, as a long-lived wallet's do.
void run_wallet_case(std::uint64_t in_seed) {
  std::mt19937_64 rng(in_seed);
  auto below = [&](std::uint64_t in_n) { return rng() % in_n; };
  for (int round = 0; round < 12; ++round) {
    const int n = 2 + static_cast<int>(below(29));
    const int m = 1 + static_cast<int>(below(static_cast<std::uint64_t>(n)));
    std::vector<std::uint64_t> wallet_groups, price_groups;
    for (int g = 0; g < n; ++g) wallet_groups.push_back(g == n - 1 ? 5000000000ULL + below(5000000000ULL) : below(10000000000ULL));
    for (int g = 0; g < m; ++g) {
      price_groups.push_back(g == m - 1 ? 1 + below(m == n ? 9ULL : 9999999999ULL) : below(10000000000ULL));
    }
    ref::infinity_number rw = battle_number<ref::infinity_number>(wallet_groups);
    cur::infinity_number cw = battle_number<cur::infinity_number>(wallet_groups);
    ref::infinity_number rp = battle_number<ref::infinity_number>(price_groups);
    const cur::infinity_number cp = battle_number<cur::infinity_number>(price_groups);
    for (int pay = 0; pay < 1500; ++pay) {
      const bool reward = below(25) == 0;
      const bool below_0 = below(2) == 0;
      const std::string before = describe(rw);
      const bool r_done = reward ? rw.add(rp, true) : rw.sub(&rp, below_0, true);
      const bool c_done = reward ? cw.add(cp, true) : cw.sub(&cp, below_0, true);
      ASSERT_EQ(r_done, c_done) << "round " << round << " pay " << pay;
      ASSERT_TRUE(same_state(rw, cw)) << "round " << round << " pay " << pay << (reward ? " reward" : "")
                                      << "\n  before " << before << "\n  price " << describe(rp);
      if (rw.is_empty()) break;
    }
  }
}

class InfinityNumberWalletDifferentialTest : public ::testing::TestWithParam<int> {};

TEST_P(InfinityNumberWalletDifferentialTest, MatchesTheReference) {
  run_wallet_case(7700 + static_cast<std::uint64_t>(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Seeds, InfinityNumberWalletDifferentialTest, ::testing::Range(0, seed_count(4)));

class InfinityNumberBattleDifferentialTest : public ::testing::TestWithParam<int> {};

TEST_P(InfinityNumberBattleDifferentialTest, MatchesTheReference) {
  run_battle_case(5300 + static_cast<std::uint64_t>(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Seeds, InfinityNumberBattleDifferentialTest, ::testing::Range(0, seed_count(4)));

// One group added to and taken off numbers at the edges of the in-place paths: an emptied
// number, sums that reach the base (carrying into a group that carries on, or into a new one),
// a group of 0, scales beyond 18, a number that once grew beyond its inline groups.
TEST(InfinityNumberDifferentialTest, OneGroupAmountsAtTheEdges) {
  struct edge {
    const char* number;  // a saved form
    const char* amount;
    bool emptied;        // reset before the operations
  };
  const edge EDGES[] = {
      {"0,5", "0,7", true},
      {"0,9999999999", "0,1", false},
      {"1,9999999999/0,9999999999", "0,1", false},
      {"1,3/0,9999999998", "0,2", false},
      {"0,4", "0,0", false},
      {"2,1/1,0/0,0", "0,9999999999", false},
      {"0,123", "0,123", false},
  };
  auto& ru = ref::util_infinity_number::instance();
  auto& cu = cur::util_infinity_number::instance();
  for (const edge& e : EDGES) {
    for (int variant = 0; variant < 3; ++variant) {
      ref::infinity_number r = *ru.convert_from_str(e.number);
      cur::infinity_number c = *cu.convert_from_str(e.number);
      ref::infinity_number ra = *ru.convert_from_str(e.amount);
      cur::infinity_number ca = *cu.convert_from_str(e.amount);
      if (e.emptied) {
        r.reset();
        c.reset();
      }
      if (variant == 1) {
        // Scales the arithmetic leaves behind: 19 on the number, 11 on the amount.
        r.set_value(0, r.get_value(0) + *decimal::parse("0.0000000000000000000"));
        c.set_value(0, c.get_value(0) + *decimal::parse("0.0000000000000000000"));
        ra.set_value(0, ra.get_value(0) + *decimal::parse("0.00000000000"));
        ca.set_value(0, ca.get_value(0) + *decimal::parse("0.00000000000"));
        r.refresh();
        c.refresh();
        ra.refresh();
        ca.refresh();
      } else if (variant == 2) {
        // Grown onto the heap, emptied and filled again.
        const ref::infinity_number rv = *ru.convert_from_str(e.number);
        const cur::infinity_number cv = *cu.convert_from_str(e.number);
        r.add(40, decimal(1), false);
        c.add(40, decimal(1), false);
        r.reset();
        c.reset();
        r.add(rv, true);
        c.add(cv, true);
      }
      const cur::infinity_number& cca = ca;
      const std::string where = std::string(e.number) + " and " + e.amount + " variant " + std::to_string(variant);
      EXPECT_EQ(c.add(cca, true), r.add(ra, true)) << where;
      EXPECT_TRUE(same_state(r, c)) << where;
      EXPECT_EQ(c.sub(&cca, false, true), r.sub(&ra, false, true)) << where;
      EXPECT_TRUE(same_state(r, c)) << where;
      EXPECT_EQ(c.sub(&cca, true, true), r.sub(&ra, true, true)) << where;
      EXPECT_TRUE(same_state(r, c)) << where;
    }
  }
}

// A number and another, both as saved forms read by each side (as read: a copy would drop the
// groups of 0).
struct saved_pair {
  const char* number;
  const char* other;
};

// Every pair read by both sides, then in_check with (reference number, reference other, current
// number, current other, where); the other empty where there is none.
template <class Check>
void for_each_saved_pair(std::initializer_list<saved_pair> in_pairs, Check&& in_check) {
  auto& ru = ref::util_infinity_number::instance();
  auto& cu = cur::util_infinity_number::instance();
  for (const saved_pair& e : in_pairs) {
    const auto r = ru.convert_from_str(e.number);
    const auto c = cu.convert_from_str(e.number);
    const auto ro = *e.other != 0 ? ru.convert_from_str(e.other) : nullptr;
    const auto co = *e.other != 0 ? cu.convert_from_str(e.other) : nullptr;
    in_check(*r, ro.get(), *c, co.get(), std::string(e.number) + " and " + e.other);
  }
}

// Taken off without and with the below-zero flag (each from the same start), then added back.
void sub_both_ways_then_add_back(ref::infinity_number& r, ref::infinity_number* ro, cur::infinity_number& c,
                                 cur::infinity_number* co, const std::string& where) {
  const cur::infinity_number* cco = co;
  for (const bool below_0 : {false, true}) {
    ref::infinity_number rs(r);
    cur::infinity_number cs(c);
    EXPECT_EQ(cs.sub(cco, below_0, true), rs.sub(ro, below_0, true)) << where;
    EXPECT_TRUE(same_state(rs, cs)) << where << " " << describe(rs) << " / " << describe(cs);
    EXPECT_EQ(cs.add(*cco, true), rs.add(*ro, true)) << where;
    EXPECT_TRUE(same_state(rs, cs)) << where;
  }
}

// Taken off with the below-zero flag, then added back, on the numbers as read (a copy would drop
// their groups of 0).
void sub_then_add_back_as_read(ref::infinity_number& r, ref::infinity_number* ro, cur::infinity_number& c,
                               cur::infinity_number* co, const std::string& where) {
  EXPECT_EQ(c.sub(co, true, true), r.sub(ro, true, true)) << where;
  EXPECT_TRUE(same_state(r, c)) << where;
  EXPECT_EQ(c.add(*co, true), r.add(*ro, true)) << where;
  EXPECT_TRUE(same_state(r, c)) << where;
}

// number less other, each read by both sides, with or without the below-zero flag, then added back.
void read_sub_then_add_back(const std::string& number, const std::string& other, bool below_zero) {
  const std::string where = number + " less " + other;
  const auto r = ref::util_infinity_number::instance().convert_from_str(number);
  const auto c = cur::util_infinity_number::instance().convert_from_str(number);
  const auto ro = ref::util_infinity_number::instance().convert_from_str(other);
  const auto co = cur::util_infinity_number::instance().convert_from_str(other);
  ASSERT_TRUE(r && c && ro && co) << where;
  EXPECT_EQ(c->sub(co.get(), below_zero, true), r->sub(ro.get(), below_zero, true)) << where;
  EXPECT_TRUE(same_state(*r, *c)) << where;
  EXPECT_EQ(c->add(*co, true), r->add(*ro, true)) << where;
  EXPECT_TRUE(same_state(*r, *c)) << where;
}

// Group 0 with a fraction at the edges of its closed forms: a whole factor whose carry out of group
// 0 (fraction at scale 20) meets a group at scale 28 that cannot take it, and subtractions whose
// group 0 goes below 0 at scale 19, lending a quotient of B that rounds (up or down) at 28 places.
TEST(InfinityNumberDifferentialTest, GroupZeroFractionsAtTheEdges) {
  for_each_saved_pair(
      {
          {"0,692000004.92631757663023440000/1,9999999999/2,0.0000000000000000000000000000/3,5", ""},
          {"0,692000004.92631757663023440000/1,6643201688/2,0.0000000000000000000000000000", ""},
          {"2,6739134093.00000000000/1,4.00", "0,4607441999.9999999999999999997"},
          {"1,2/0,6557920000.00000000000", "0,7377200000.0000000000000000003"},
          {"3,1/2,0/1,0/0,5.5000000000000000000", "0,6.0000000000000000001"},
      },
      [](ref::infinity_number& r, ref::infinity_number* ro, cur::infinity_number& c, cur::infinity_number* co,
         const std::string& where) {
        if (co == nullptr) {
          EXPECT_EQ(c.multiply(decimal(100), true), r.multiply(decimal(100), true)) << where;
          EXPECT_TRUE(same_state(r, c)) << where;
          EXPECT_EQ(c.divide(decimal(100), true), r.divide(decimal(100), true)) << where;
          EXPECT_TRUE(same_state(r, c)) << where;
          return;
        }
        EXPECT_EQ(c.sub(co, false, true), r.sub(ro, false, true)) << where;
        EXPECT_TRUE(same_state(r, c)) << where;
        EXPECT_EQ(c.add(*co, true), r.add(*ro, true)) << where;
        EXPECT_TRUE(same_state(r, c)) << where;
      });
}

// Group 0 sums and differences of dense numbers, with the number's fraction, the other's or both:
// fractions that reach exactly 1 or leave exactly 0, a sum reaching B (the carry drops the
// fraction), differences that borrow a unit from the whole part or go below 0, scales 18 against
// 19 (the edge of the 64-bit fractions), an other whose group 0 is 0, and beyond scale 18 results
// on either side of the limit of 96 bits (at 19 and at 28, above and below 0, where the decimal
// rounds); each compared both ways, taken off without and with the below-zero flag, then added
// back.
TEST(InfinityNumberDifferentialTest, GroupZeroSums) {
  for_each_saved_pair(
      {
          {"0,5.25/1,3", "0,1.75"},
          {"0,5.25/1,3", "0,0.25000"},
          {"0,5.5/1,3", "0,5.5/1,1"},
          {"0,5.123456789012345678/1,3", "0,2.876543210987654322"},
          {"0,5.123456789012345678/1,3", "0,2.8765432109876543221"},
          {"0,5.1234567890123456789/1,3", "0,2.876543210987654322"},
          {"0,9999999999.5/1,3", "0,0.5"},
          {"0,9999999999.5/1,9999999999/2,4", "0,0.75"},
          {"0,9999999998.999999999999999999/1,3", "0,1.000000000000000001"},
          {"0,3.25/1,7", "0,9999999999.5"},
          {"0,3.25/1,7", "0,3.5/1,6"},
          {"0,3/1,7", "0,2.125"},
          {"0,3.125/1,7", "0,2"},
          {"0,3.125/1,7", "0,0/1,2"},
          {"0,0.000000000000000001/1,1", "0,0.5"},
          {"0,7922816250.4000000000000000000/1,3", "0,0.6"},
          {"0,7922816249.4000000000000000000/1,3", "0,0.5000000000000000001"},
          {"0,7922816250.9999999999999999999/1,3", "0,0.0000000000000000001"},
          {"0,6.5000000000000000000000000000/1,3", "0,0.5"},
          {"0,3.0000000000000000000000000001/1,3", "0,5.5"},
          {"0,0.5000000000000000000000000000/1,3", "0,7.5000000000000000000000000000"},
          {"0,0.2000000000000000000000000000/1,3", "0,7.5000000000000000000000000000"},
          {"0,0.6000000000000000000000000000/1,3", "0,7.5000000000000000000000000000"},
      },
      [](ref::infinity_number& r, ref::infinity_number* ro, cur::infinity_number& c, cur::infinity_number* co,
         const std::string& where) {
        auto& ru = ref::util_infinity_number::instance();
        auto& cu = cur::util_infinity_number::instance();
        const cur::infinity_number* cco = co;
        const cur::infinity_number& cc = c;
        EXPECT_EQ(static_cast<int>(cu.compare(&cc, cco)), static_cast<int>(ru.compare(&r, ro))) << where;
        EXPECT_EQ(static_cast<int>(cu.compare(cco, &cc)), static_cast<int>(ru.compare(ro, &r))) << where;
        for (const bool below_0 : {false, true}) {
          ref::infinity_number rs(r);
          cur::infinity_number cs(c);
          EXPECT_EQ(cs.sub(cco, below_0, true), rs.sub(ro, below_0, true)) << where;
          EXPECT_TRUE(same_state(rs, cs)) << where;
          EXPECT_EQ(cs.add(*cco, true), rs.add(*ro, true)) << where;
          EXPECT_TRUE(same_state(rs, cs)) << where;
        }
        EXPECT_EQ(c.add(*cco, true), r.add(*ro, true)) << where;
        EXPECT_TRUE(same_state(r, c)) << where;
      });
}

// The order of two dense numbers before taking one off the other, as their top groups decide it,
// and the scales of the group differences: equal top groups with the order decided lower down (up
// to eight groups and beyond), an equal pair, pairs apart only by group 0's fraction, top groups of
// 0, different lengths; targets with groups of 0 at a scale above this number's (they leave its
// scale as it is) over the first and the second sixteen groups, beside a whole target. Each pair
// both ways round (refused or zero one way), without and with the below-zero flag, then added back;
// and without the refresh, twice (the first change forgets the dense shape the second finds again).
TEST(InfinityNumberDifferentialTest, OrdersAndScalesOfDenseDifferences) {
  for_each_saved_pair(
      {
          {"2,5/1,3/0,7", "2,5/1,4/0,1"},
          {"2,5/1,3/0,7", "2,5/1,3/0,8"},
          {"2,5/1,3/0,7", "2,5/1,3/0,7"},
          {"1,5/0,7.25", "1,5/0,7.5"},
          {"1,5/0,7.25", "1,5/0,7"},
          {"0,7.25", "0,7.5"},
          {"9,5/8,1/7,1/6,1/5,1/4,1/3,1/2,3/1,1/0,1", "9,5/8,1/7,1/6,1/5,1/4,1/3,1/2,2/1,9/0,9"},
          {"9,5/8,1/7,1/6,1/5,1/4,1/3,1/2,3/1,1/0,1.5", "9,5/8,1/7,1/6,1/5,1/4,1/3,1/2,3/1,1/0,1.75"},
          {"9,5/8,1/7,1/6,1/5,1/4,1/3,1/2,3/1,1/0,1.5", "9,5/8,1/7,1/6,1/5,1/4,1/3,1/2,3/1,1/0,1"},
          {"9,6/8,1/7,1/6,1/5,1/4,1/3,1/2,3/1,1/0,1", "9,5/8,9/7,9/6,9/5,9/4,9/3,9/2,9/1,9/0,9"},
          {"2,0/1,5/0,1", "1,5/0,2"},
          {"2,0/1,5/0,1", "2,0/1,4/0,9"},
          {"3,1/2,0/1,0/0,0", "2,9999999999/1,9999999999/0,9999999999.5"},
          {"3,7/2,5/1,3/0,9", "2,0.00000000000/1,1.00000000000/0,1"},
          {"3,7/2,5/1,7922816251.0000000000000000000/0,9", "2,0.00000000000/1,0/0,1"},
          {"19,9/18,5/17,5/16,5/15,5/14,5/13,5/12,5/11,5/10,5/9,5/8,5/7,5/6,5/5,5/4,5/3,5/2,5/1,5/0,5", "19,1/18,0/17,0.00000000000/16,7.00000000000/15,1/14,1/13,1/12,1/11,1/10,1/9,1/8,1/7,1/6,1/5,1/4,1/3,1/2,1/1,1/0,1"},
          {"19,9/18,5/17,5/16,5/15,5/14,5/13,5/12,5/11,5/10,5/9,5/8,5/7,5/6,5/5,5/4,5/3,5/2,5/1,5/0,5", "19,1/18,1/17,1/16,1/15,1/14,1/13,1/12,1/11,1/10,1/9,1/8,1/7,1/6,1/5,1/4,1/3,0.00000000000/2,6.00000000000/1,1/0,1"},
          {"19,9/18,5/17,5/16,5/15,5/14,5/13,5/12,5/11,5/10,5/9,5/8,5/7,5/6,5/5,5/4,5/3,5/2,5/1,5/0,5", "19,1/18,1/17,1/16,1/15,1/14,1/13,1/12,1/11,1/10,1/9,1/8,1/7,1/6,1/5,1/4,1/3,0/2,6/1,1/0,1.5"},
      },
      [](ref::infinity_number& r, ref::infinity_number* ro, cur::infinity_number& c, cur::infinity_number* co,
         const std::string& where) {
        sub_both_ways_then_add_back(r, ro, c, co, where);
        sub_both_ways_then_add_back(*ro, &r, *co, &c, where + " (the other way)");
        for (const bool below_0 : {false, true}) {
          ref::infinity_number rs(r);
          cur::infinity_number cs(c);
          const cur::infinity_number* cco = co;
          for (int round = 0; round < 2; ++round) {
            EXPECT_EQ(cs.sub(cco, below_0, false), rs.sub(ro, below_0, false)) << where << ": round " << round;
            EXPECT_TRUE(same_state(rs, cs)) << where << ": round " << round;
          }
        }
      });
}

// Borrows among whole groups at scale 19 (what a borrow hands back below FIT64[19]): a debt there
// beyond FIT64[19] that drops to 18 (with three trailing zeros, where its amount's scale shows it),
// a lender at 19 right on that limit (its sum no longer fits), a middle group of a two-group borrow
// on it, debts at 19 with two and three trailing zeros under a lender at 0 (the amount keeping the
// debt's scale less 11), a lender at 19 under a target at scale 11, and a chain of three through
// groups at 19; each taken off without and with the below-zero flag, then added back.
TEST(InfinityNumberDifferentialTest, BorrowsAtScaleNineteen) {
  for_each_saved_pair(
      {
          {"0,5/1,1.0000000000000000000/2,4", "1,8000001001"},
          {"0,5/1,1.0000000000000000000/2,4", "1,9500001001"},
          {"0,5/1,1.0000000000000000000/2,4", "0,3/1,9500001001"},
          {"0,5/1,7922816252.0000000000000000000/2,3", "0,7"},
          {"0,5/1,7922816252.0000000000000000000/2,3", "0,7.5"},
          {"0,5/1,7922816251.0000000000000000000/2,3", "0,7/1,7922816250"},
          {"0,5/1,1.0000000000000000000/2,3", "0,7/1,7922816252"},
          {"0,5/1,1.0000000000000000000/2,7922816252.0000000000000000000/3,1", "0,7/1,7922816252"},
          {"0,5/1,100.0000000000000000000/2,4", "1,1100"},
          {"0,5/1,100.0000000000000000000/2,4", "1,100100"},
          {"0,5/1,100.0000000000000000000/2,4", "0,6/1,1100"},
          {"0,5/1,7000000000.0000000000000000000/2,4", "0,9.00000000000/1,7000000001.00000000000/2,2.00000000000"},
          {"0,5/1,0.0000000000000000000/2,0.0000000000000000000/3,4", "0,7/1,1/2,3"},
          {"0,5.25/1,3000000000.0000000000000000000/2,0.0000000000000000000/3,4", "0,7.5/1,3000000001/2,2"},
      },
      sub_both_ways_then_add_back);
}

// A group 0 below 0 at scale 19 or more borrowing from a whole group 1 (what a hit on hit points
// whose group 0 a borrow left at 19 gives): the amount lent rounded at 28 places with ties to an
// even and to an odd place, rounding up to the next unit (and so to no places at all, with a debt
// whose zeros then decide group 0's scale), the largest debt that scale 19 holds (and differences
// above 0 whose whole part sits on that limit, fitting and not); lenders less 1 just below, on and
// just above the limit of 19 (where 1 - amount is rounded at 18 places: ties to even and to odd, a
// rounding up reaching the next unit, and one reaching a whole number), on the limit of 20, and a
// lender of exactly 1, a damage of two groups (whose group 1 leaves the lender); group 0 at scale
// 20 (a fraction beyond 64 bits) and 28 (an amount whole at scale 17), against damages at the
// scales hits bring; and at 18 and below, where nothing of the amount rounds (a lender whose sum
// rounds, one that keeps every place, a debt near B); each taken off without and with the
// below-zero flag, then added back.
TEST(InfinityNumberDifferentialTest, GroupZeroBorrowsFromGroupOne) {
  for_each_saved_pair(
      {
          {"0,5.0000000000000000035/1,3", "0,7.5"},
          {"0,5.0000000000000000045/1,3", "0,7.5"},
          {"0,5.0000000000000000000/1,3", "0,7.0000000000000000025"},
          {"0,5.0000000000000000000/1,3", "0,7.0000000000000000035"},
          {"0,5.0000000000000000005/1,3", "0,7"},
          {"0,5.0000000000000000005/1,3", "0,5.00001"},
          {"0,5.0000000000000000005/1,3", "0,10005"},
          {"0,1.0000000000000000000/1,3", "0,7922816252.4"},
          {"0,7922816251.4000000000000000000/1,3", "0,0.1"},
          {"0,7922816252.1/1,3", "0,0.2000000000000000001"},
          {"0,6955014974.0000000000000000000/1,4529991481", "0,9069330191.85810"},
          {"0,5.0000000000000000000/1,7922816251", "0,6.999999875"},
          {"0,5.0000000000000000000/1,7922816252", "0,6.999999875"},
          {"0,5.0000000000000000000/1,7922816253", "0,6.999999875"},
          {"0,5.0000000000000000000/1,7922816253", "0,6.999999865"},
          {"0,5.0000000000000000000/1,7922816253", "0,7.000000000000000001"},
          {"0,5.0000000000000000000/1,7922816253", "0,5.000000000000000001"},
          {"0,5.0000000000000000000/1,792281626", "0,6.25"},
          {"0,5.0000000000000000000/1,1", "0,6.25"},
          {"0,5.0000000000000000000/1,1/2,4", "0,6.2500000000000000001"},
          {"0,5.0000000000000000000/1,3/2,4", "0,6.25/1,1"},
          {"0,5.00000000000000000001/1,3", "0,6.5"},
          {"0,5.00000000000000000000/1,3", "0,9.12345"},
          {"0,5.0000001000000000000000000000/1,3", "0,6"},
          {"0,5.0000000000000000000000000001/1,3", "0,6.00000000005"},
          {"0,5.000000000000000001/1,7922816253", "0,7"},
          {"0,5.000000000000000001/1,7922816251", "0,7.25"},
          {"0,5.000000000000000001/1,1/2,4", "0,7.25"},
          {"0,5.283800000000000000/1,4529991479", "0,9069330191.85810"},
          {"0,5.5/1,3", "0,7.25"},
          {"0,5.5/1,3", "0,9999999999.75"},
      },
      sub_both_ways_then_add_back);
}

// Group 0 differences at scale 19 that leave 96 bits (a magnitude beyond FIT64[19] at that scale):
// the decimal rounds them half to even at 18, below 0 and above, ties going down to an even place
// and up from an odd one, a rounding up that reaches the next unit, and a difference whose
// magnitude's whole part sits at the limit (where its fraction decides whether it fits).
TEST(InfinityNumberDifferentialTest, GroupZeroDifferencesThatRound) {
  for_each_saved_pair(
      {
          {"0,100.0000000000000000005/1,3", "0,8500000000"},
          {"0,100.0000000000000000015/1,3", "0,8500000000"},
          {"0,100.0000000000000000016/1,3", "0,8500000000"},
          {"0,100.9999999999999999995/1,3", "0,8500000000"},
          {"0,100.5000000000000000000/1,3", "0,8500000000.25"},
          {"0,100.2500000000000000000/1,3", "0,9999999999.7500000000000000001"},
          {"0,1.9000000000000000000/1,3", "0,7922816253.25"},
          {"0,1.5000000000000000000/1,3", "0,7922816253.25"},
          {"0,1.5000000000000000000/1,3", "0,7922816252.25"},
          {"0,8500000000.5/1,3", "0,100.1000000000000000005"},
          {"0,8500000000.5/1,3", "0,100.1000000000000000015"},
      },
      sub_both_ways_then_add_back);
}

// Healing: a damage whose group 0 has a fraction at scale 19 or more added onto hit points, where
// the sum's whole part lies at or beyond the limit of 96 bits at that scale and the decimal rounds
// it half to even at the largest scale that fits: ties to an even and to an odd last place, either
// side of half, a rounding up that reaches the next unit (and with it B, which carries), fractions
// at scale 19 whose sum passes 2^64 (with the whole part small, and with it reaching B), whole parts
// at the very limit (where the fraction decides whether it fits) and one past it, and scales 20 and
// 28 (one place dropped, and two). Each added a few times over, as repeated healing does.
TEST(InfinityNumberDifferentialTest, HealingSumsThatRound) {
  for_each_saved_pair(
      {
          {"0,5000000000.00000000000/1,3", "0,3000000000.1234567890123456785"},
          {"0,5000000000.00000000000/1,3", "0,3000000000.1234567890123456775"},
          {"0,5000000000.00000000000/1,3", "0,3000000000.1234567890123456786"},
          {"0,5000000000.00000000000/1,3", "0,3000000000.1234567890123456784"},
          {"0,5000000000.00000000000/1,3", "0,3000000000.9999999999999999995"},
          {"0,5000000000.00000000000/1,3", "0,4999999999.9999999999999999995"},
          {"0,5000000000.00000000000/1,9999999999/2,3", "0,4999999999.9999999999999999995"},
          {"0,6000000000.9999999999999999999/1,3", "0,4000000000.9999999999999999999"},
          {"0,1.9999999999999999999/1,3", "0,2.9999999999999999999"},
          {"0,7922816250.5000000000000000000/1,3", "0,0.5000000000000000001"},
          {"0,7922816250.5/1,3", "0,0.9264337593543950335"},
          {"0,7922816250.5/1,3", "0,0.9264337593543950336"},
          {"0,7922816251.5000000000000000000/1,3", "0,0.5000000000000000005"},
          {"0,7922816251.5000000000000000000/1,3", "0,0.5000000000000000015"},
          {"0,5000000000.00000000000/1,3", "0,3000000000.12345678901234567895"},
          {"0,500000000.00000000000/1,3", "0,300000000.12345678901234567895"},
          {"0,500000000.00000000000/1,3", "0,300000000.12345678901234567885"},
          {"0,5.00000000000/1,3", "0,2.9999999999999999999999999995"},
          {"0,5.00000000000/1,3", "0,2.0000000000000000000000000005"},
          {"0,7.00000000000/1,3", "0,0.9228162514264337593543950335"},
          {"0,7.00000000000/1,3", "0,0.9228162514264337593543950336"},
      },
      [](ref::infinity_number& r, ref::infinity_number* ro, cur::infinity_number& c, cur::infinity_number* co,
         const std::string& where) {
        const cur::infinity_number& cco = *co;
        for (int heal = 0; heal < 3; ++heal) {
          EXPECT_EQ(c.add(cco, true), r.add(*ro, true)) << where << " heal " << heal;
          EXPECT_TRUE(same_state(r, c)) << where << " heal " << heal;
        }
      });
}

// Borrow chains through groups at the base less 1: an amount rounding up to 1 there leaves a debt
// of B, which lends a whole 1 to the group above: the lender (whole after it) or the next group
// of the chain.
TEST(InfinityNumberDifferentialTest, BorrowChainsThroughAWholeDebt) {
  for_each_saved_pair(
      {
          {"0,0/1,0/2,5", "0,9999999999.99999999999/1,9999999999"},
          {"0,0/1,0/2,0/3,5", "0,9999999999.99999999999/1,9999999999/2,7"},
          {"0,0/1,0/2,0/3,0/4,5", "0,1/1,9999999999/2,9999999999/3,9999999999"},
      },
      [](ref::infinity_number& r, ref::infinity_number* ro, cur::infinity_number& c, cur::infinity_number* co,
         const std::string& where) {
        EXPECT_EQ(c.sub(co, true, true), r.sub(ro, true, true)) << where;
        EXPECT_TRUE(same_state(r, c)) << where;
      });
}

// Long borrow chains whose debts sit where each lent amount's rounding turns: last two digits and
// the next debt's first eight at the rounding's thresholds (so that a rounding bit from further
// down decides), debts at the very limit of a scale or within 100 of the base, and runs of groups
// of 0 where the amount fades; group 0 whole or with a fraction, taken off with and without the
// below-zero flag, then added back.
TEST(InfinityNumberDifferentialTest, LongBorrowChainsAtTheRoundingThresholds) {
  std::mt19937_64 rng(6061);
  constexpr std::uint64_t B = 10000000000ULL;
  const std::uint64_t at_limits[] = {7922816251ULL, 792281625ULL, 79228162ULL, 7922816ULL, 792281ULL, 79228ULL};
  const std::uint64_t low_twos[] = {44, 45, 49, 50, 54, 55, 99, 0};
  auto debt = [&]() -> std::uint64_t {
    switch (rng() % 8) {
      case 0: return 0;
      case 1: return rng() % 100;
      case 2: return at_limits[rng() % std::size(at_limits)];
      case 3: return B - 1 - rng() % 100;
      case 4: return 5000000000ULL + rng() % 100;  // first eight digits 50000000
      case 5: return 4999999900ULL + rng() % 100;  // first eight digits 49999999
      case 6: return (rng() % (B / 100)) * 100 + low_twos[rng() % std::size(low_twos)];
      default: return rng() % B;
    }
  };
  for (int round = 0; round < 3000; ++round) {
    const int chain = 3 + static_cast<int>(rng() % 12);
    // The number: group 0 (0 or small), groups of 0 up the chain, a lender of 1 or more on top.
    std::string number = "0," + std::to_string(rng() % 3 == 0 ? rng() % 1000 : 0);
    for (int g = 1; g <= chain; ++g) number += "/" + std::to_string(g) + ",0";
    number += "/" + std::to_string(chain + 1) + "," + std::to_string(1 + rng() % 3);
    // The other: the debts, group 0 at times with a fraction.
    std::vector<std::uint64_t> debts(static_cast<std::size_t>(chain) + 1);
    for (auto& d : debts) d = debt();
    if (rng() % 2 == 0) {
      // The top three debts at a threshold x of the rounding at t places (the top debt's scale
      // limit): places 19 to 28 of the amount reaching the top group are x or x + 1 by the bit
      // from below. x is 5 * 10^9 + u / 2 or 5 * 10^9 - u / 2 - 1 with u = 10^(28 - t) from 20
      // places; 5 * 10^9 at 18, 4.5 * 10^9 at 19.
      const int t = 18 + static_cast<int>(rng() % 5);
      const auto pow10 = [](int in_n) {
        u128 p = 1;
        for (int i = 0; i < in_n; ++i) p *= 10;
        return p;
      };
      const auto fit = [&](int in_s) { return static_cast<std::uint64_t>(((u128{1} << 96) - 1) / pow10(in_s)); };
      const std::uint64_t top = std::min(fit(t), B - 101), bottom = fit(t + 1);
      const std::uint64_t half = t >= 20 ? static_cast<std::uint64_t>(pow10(28 - t) / 2) : 0;
      std::uint64_t x = 5000000000ULL;
      if (t == 19) {
        x = 4500000000ULL;
      } else if (t > 19) {
        x = rng() % 2 == 0 ? x + half : x - half - 1;
      }
      debts[debts.size() - 1] = bottom + 1 + rng() % (top - bottom);
      debts[debts.size() - 3] = (rng() % 100000000ULL) * 100 + x / 100000000ULL;
      debts[debts.size() - 4] = (x % 100000000ULL) * 100 + rng() % 100;
    } else if (rng() % 4 == 0) {
      // Places 19 to 28 that carry into the places above: a debt ending in 99 over one within 100 of
      // the base.
      const std::size_t at = 2 + rng() % (debts.size() - 2);
      debts[at] = (rng() % 100000000ULL) * 100 + 99;
      debts[at - 1] = B - 1 - rng() % 100;
    }
    std::string other = "0," + std::to_string(debts[0]);
    if (rng() % 2 == 0) {
      std::string digits = std::to_string(rng() % 10000000000000000000ULL);
      digits.resize(1 + rng() % digits.size());
      other += "." + digits;
    }
    for (int g = 1; g <= chain; ++g) other += "/" + std::to_string(g) + "," + std::to_string(debts[static_cast<std::size_t>(g)]);
    const bool below_zero = rng() % 2 == 0;
    read_sub_then_add_back(number, other, below_zero);
  }
}

// Chains of two middle groups over a whole debt, at the edges of their one step: the lowest debt's
// last two digits at the thresholds of the top middle group's scale (18 and 19: 45, 46, 50, 54,
// 55, with an odd and an even place above them), and either middle group at the very limit of its
// scale with the places below it beyond the limit (the sum then keeps a place fewer, and rounding
// there once differs from rounding at 19 and then 18) or within it.
TEST(InfinityNumberDifferentialTest, TwoGroupChainsAtTheirEdges) {
  for_each_saved_pair(
      {
          {"0,0/1,0/2,0/3,5", "0,1234567346/1,5000000000/2,7922816251"},
          {"0,0/1,0/2,0/3,5", "0,1234567346/1,4000000000/2,7922816251"},
          {"0,0/1,0/2,0/3,5", "0,1234567346/1,7922816251/2,5000000000"},
          {"0,0/1,0/2,0/3,5", "0,1234567350/1,5000000000/2,9000000000"},
          {"0,0/1,0/2,0/3,5", "0,1234567250/1,5000000000/2,9000000000"},
          {"0,0/1,0/2,0/3,5", "0,1234567351/1,5000000000/2,9000000000"},
          {"0,0/1,0/2,0/3,5", "0,1234567345/1,5000000000/2,5000000000"},
          {"0,0/1,0/2,0/3,5", "0,1234567346/1,5000000000/2,5000000000"},
          {"0,0/1,0/2,0/3,5", "0,1234567246/1,5000000000/2,5000000000"},
          {"0,0/1,0/2,0/3,5", "0,1234567354/1,5000000000/2,5000000000"},
          {"0,0/1,0/2,0/3,5", "0,1234567255/1,5000000000/2,5000000000"},
          {"0,7/1,0/2,0/3,5/4,1", "0,1234567346/1,5000000000/2,7922816251/3,4"},
      },
      // (On the numbers as read: a copy would drop the groups of 0.)
      sub_then_add_back_as_read);
}

// Borrow chains of every length from every group, in numbers of 2 to 40 groups (beyond the inline
// groups too): chains of 2, 3 and 4 middle groups and of 16 and more, lenders on either side of
// every four-group step and at the top group, middle groups of 0 and owing within 100 of the base
// at every place of the chain (the last one among them too, where an odd count pairs it with the
// one before), debts at the very limit of a scale (the top one, one just below it with the places
// that reach the top one at a rounding threshold of its scale, or one further down), amounts
// reaching the top debt that carry into the next place or reach 1, amounts fading to 0 over runs
// of groups of 0, lowest debts whose last two digits sit at a two-group chain's thresholds, middle
// groups at scales 11 and 19, and group 0 with a fraction; taken off with and without the
// below-zero flag, then added back.
TEST(InfinityNumberDifferentialTest, BorrowChainsOfEveryLengthAndPlace) {
  std::mt19937_64 rng(7127);
  constexpr std::uint64_t B = 10000000000ULL;
  const std::uint64_t at_limits[] = {7922816251ULL, 792281625ULL, 79228162ULL, 7922816ULL, 792281ULL,
                                     79228ULL,      7922ULL,      792ULL,      79ULL,      7ULL};
  const std::uint64_t low_twos[] = {45, 46, 49, 50, 51, 54, 55, 56, 0, 99};
  auto debt = [&]() -> std::uint64_t {
    switch (rng() % 8) {
      case 0: return 0;
      case 1: return B - 1 - rng() % 100;
      case 2: return at_limits[rng() % std::size(at_limits)];
      case 3: return (rng() % (B / 100)) * 100 + low_twos[rng() % std::size(low_twos)];
      default: return 1 + rng() % (B - 1);
    }
  };
  const char* scales[] = {"", "", "", ".00000000000", ".0000000000000000000"};
  for (int round = 0; round < 4000; ++round) {
    const int n = 2 + static_cast<int>(rng() % 39);
    const int bottom = static_cast<int>(rng() % static_cast<std::uint64_t>(n - 1));
    const int lender = bottom + 1 + static_cast<int>(rng() % static_cast<std::uint64_t>(n - 1 - bottom));
    // Own and other group values: the middle groups [bottom + 1, lender) owing a debt each.
    std::vector<std::uint64_t> own(static_cast<std::size_t>(n)), other(static_cast<std::size_t>(n));
    for (std::size_t g = 0; g < own.size(); ++g) {
      const auto at = static_cast<int>(g);
      if (at > bottom && at < lender) {
        own[g] = rng() % 4 == 0 ? rng() % 3 : 0;
        other[g] = std::min(own[g] + debt(), B - 1);
      } else if (at == lender || at == n - 1) {
        own[g] = 1 + rng() % (rng() % 2 == 0 ? 3 : B - 1);
        other[g] = rng() % own[g];
      } else {
        own[g] = rng() % B;
        other[g] = at == bottom ? own[g] + 1 + rng() % (B - 1 - own[g]) : rng() % B;
        other[g] = std::min(other[g], B - 1);
      }
    }
    const auto top = static_cast<std::size_t>(lender - 1);  // the top middle group
    const int count = lender - bottom - 1;
    if (count >= 3 && rng() % 2 == 0) {
      // The places 19 to 28 reaching the top debt (the last two digits of the debt two below it,
      // then the first eight of the one below that) at a threshold of the top debt's scale (18 or
      // 19 here, the top debt at times on the limit of 19); a debt at a limit just below the top
      // one, or further down.
      const std::uint64_t thresholds[] = {5000000000ULL, 4500000000ULL, 5500000000ULL, 4999999999ULL};
      const std::uint64_t x = thresholds[rng() % std::size(thresholds)];
      for (std::size_t g = top + 1 - static_cast<std::size_t>(std::min(count, 4)); g <= top; ++g) own[g] = 0;
      other[top] = rng() % 4 == 0 ? 7922816251ULL : 792281625ULL + 1 + rng() % (B - 101 - 792281625ULL);
      other[top - 2] = (rng() % 100000000ULL) * 100 + x / 100000000ULL;
      if (count >= 4) other[top - 3] = (x % 100000000ULL) * 100 + rng() % 100;
      const std::size_t limit_at = count <= 4 || rng() % 2 == 0 ? top - 1 : top - 4 - rng() % (count - 4);
      own[limit_at] = 0;
      other[limit_at] = at_limits[rng() % std::size(at_limits)];
    } else if (count >= 3 && rng() % 4 == 0) {
      // Two debts of all nines but for the last two digits below the top one: the amount reaching
      // the top debt carries into the next place, or reaches 1 (then a whole debt of B).
      own[top - 1] = own[top - 2] = 0;
      other[top - 1] = B - 1 - rng() % 3;
      other[top - 2] = B - 1 - rng() % 100;
    } else if (count >= 2 && rng() % 3 == 0) {
      // A run of two groups of 0 over a debt below 100 in the chain, at its top at times: the
      // amount fades.
      const auto at = rng() % 2 == 0 ? top - 2 : static_cast<std::size_t>(bottom) + rng() % static_cast<std::size_t>(count - 1);
      own[at] = 0;
      other[at] = 1 + rng() % 99;
      own[at + 1] = other[at + 1] = own[at + 2] = other[at + 2] = 0;
    }
    std::string number, taken;
    for (int g = n - 1; g >= 0; --g) {
      const auto i = static_cast<std::size_t>(g);
      if (g != n - 1) {
        number += "/";
        taken += "/";
      }
      number += std::to_string(g) + "," + std::to_string(own[i]) + (g > 0 ? scales[rng() % std::size(scales)] : "");
      taken += std::to_string(g) + "," + std::to_string(other[i]);
      if (g == 0 && rng() % 3 == 0) taken += ".5" + std::to_string(rng() % 1000000);
    }
    const bool below_zero = rng() % 2 == 0;
    read_sub_then_add_back(number, taken, below_zero);
  }
}

// Taking off and adding back without the refresh, as hits and healing do with in_need_refresh
// false, a few rounds in a row so that the groups go below 0 and come back: whole groups and
// fractions on either side, scales 18 against 19 (the edge of the 64-bit fractions), results on
// either side of the limit of 96 bits (at 19 and at 28, above and below 0, with a fraction and
// without), sums leaving 2^62 and groups beyond it, target groups of 0, groups absent on one side
// (new groups, an unsorted key list) and sums reaching the base. After every step the states and
// the comparisons both ways; at the end a refreshing add and subtract, which trust the shape the
// steps left behind.
TEST(InfinityNumberDifferentialTest, SubAndAddWithoutTheRefresh) {
  for_each_saved_pair(
      {
          {"0,5/1,3", "0,7"},
          {"0,6023596614.0", "0,3.22020"},
          {"0,3464607879.00000000000/1,4530036828/2,9422415289", "0,9154733011.2224/1,6944712742/2,9"},
          {"0,3785424192.00000000000/1,6013587122/2,1444155849", "0,3677839549.2094000000000000000/1,5812857546"},
          {"0,5.123456789012345678/1,3", "0,2.8765432109876543221"},
          {"0,5.1234567890123456789/1,3", "0,2.876543210987654322"},
          {"0,7922816250.4000000000000000000/1,3", "0,0.6"},
          {"0,7922816251.5/1,3", "0,0.0000000000000000001"},
          {"0,7922816250.5/1,3", "0,0.0000000000000000001"},
          {"0,0.5/1,9", "0,7922816251.0000000000000000001"},
          {"0,0.0000000000000000001/1,9", "0,7922816252"},
          {"0,3.0000000000000000000/1,9", "0,7922816253"},
          {"0,3.0000000000000000000/1,9", "0,7922816254"},
          {"0,3.0000000000000000000/1,9", "0,7922816255"},
          {"0,3/1,5.0000000000000000000000000000", "0,1/1,2"},
          {"0,3.0000000000000000000000000001/1,3", "0,5.5"},
          {"0,9999999999.5/1,3", "0,0.75"},
          {"0,9999999999/1,3", "0,5"},
          {"0,4611686018427387903/1,3", "0,1"},
          {"0,5/1,4611686018427387904", "0,1"},
          {"0,5/1,3", "0,0/1,1"},
          {"0,5/2,3", "0,1/1,2"},
          {"2,3/0,5", "0,1/1,2"},
          {"0,5/1,3/2,8", "0,1.5/1,4/2,0"},
          {"0,5/1,3", "0,1/1,1/2,0/3,0"},
          // Group 0 sums at 19 beyond its limit, rounded to 18 (a tie to an even place, to an odd
          // one, a rounding up reaching the next unit), and a difference above 0 rounded there.
          {"0,7976887906.8/1,3", "0,7129333829.0008000000000000000"},
          {"0,5000000000.0000000000000000005/1,3", "0,3000000000.0000000000000000000"},
          {"0,5000000000.0000000000000000015/1,3", "0,3000000000.0000000000000000000"},
          {"0,5000000000.9999999999999999995/1,3", "0,3000000000.0000000000000000000"},
          {"0,9000000000.5/1,3", "0,0.0000000000000000005"},
          // Groups above 0: a target group of 0 or absent between others, the target's at the
          // larger scale, a sum at 19 that stops fitting on the second add, and numbers of more
          // than sixteen groups (one at 19 among them, a fraction in group 0).
          {"0,5/1,3/2,4", "0,1/1,0/2,1"},
          {"0,5/1,3/2,8", "0,1/2,2"},
          {"0,5/1,3/2,8.00000000000", "0,1/1,4.00000000000/2,1"},
          {"0,5/1,7922816250.0000000000000000000/2,3", "0,1/1,5"},
          {"0,5.5/1,9999999999/2,1/3,2/4,3/5,4/6,5/7,6/8,7/9,8/10,9/11,10/12,11/13,12/14,13/15,14/16,15/17,"
           "7922816249.0000000000000000000/18,16/19,17",
           "0,7.25/1,9999999999/2,2/3,3/4,4/5,5/6,6/7,7/8,8/9,9/10,10/11,11/12,12/13,13/14,14/15,15/16,16/17,"
           "1/18,1.00000000000/19,1"},
      },
      [](ref::infinity_number& r, ref::infinity_number* ro, cur::infinity_number& c, cur::infinity_number* co,
         const std::string& where) {
        auto& ru = ref::util_infinity_number::instance();
        auto& cu = cur::util_infinity_number::instance();
        const cur::infinity_number* cco = co;
        // (The sorting comparisons, as the reference's: an unsorted key list ends sorted.)
        auto compared = [&](const std::string& in_step) {
          EXPECT_TRUE(same_state(r, c)) << where << in_step;
          EXPECT_EQ(static_cast<int>(cu.compare(&c, co)), static_cast<int>(ru.compare(&r, ro))) << where << in_step;
          EXPECT_EQ(static_cast<int>(cu.compare(co, &c)), static_cast<int>(ru.compare(ro, &r))) << where << in_step;
          EXPECT_TRUE(same_state(r, c)) << where << in_step;
        };
        compared("");
        for (int round = 0; round < 3; ++round) {
          const bool below_0 = round == 1;
          EXPECT_EQ(c.sub(co, below_0, false), r.sub(ro, below_0, false)) << where << ": round " << round;
          compared(": sub, round " + std::to_string(round));
          EXPECT_EQ(c.add(*cco, false), r.add(*ro, false)) << where << ": round " << round;
          compared(": add, round " + std::to_string(round));
        }
        EXPECT_EQ(c.add(*cco, false), r.add(*ro, false)) << where;
        compared(": add twice");
        EXPECT_EQ(c.add(*cco, true), r.add(*ro, true)) << where;
        compared(": refreshing add");
        EXPECT_EQ(c.sub(cco, false, true), r.sub(ro, false, true)) << where;
        compared(": refreshing sub");
      });
}

// Sums and differences without the refresh of numbers that earlier calls without it left
// unrepaired: a target with groups below 0 (a dent taken off it first), a number with fractions
// above group 0 (divided first) and one with a group below 0 above the target's groups (a longer
// number taken off it first), a few rounds in a row, then added to with the refresh and repaired.
TEST(InfinityNumberDifferentialTest, SumsWithoutTheRefreshOfUnrepairedNumbers) {
  struct unrepaired {
    const char* number;
    const char* other;
    const char* dent;   // taken off the other without the refresh ("": none)
    int divisor;        // the number divided by it without the refresh (1: not)
    const char* first;  // taken off the number without the refresh ("": none)
  };
  const unrepaired CASES[] = {
      {"0,5/1,3/2,8", "0,3/1,5/2,7", "0,4/1,6", 1, ""},
      {"0,5.5/1,3/2,8/3,1", "0,3/1,5/2,7", "0,3.25/1,9", 1, ""},
      {"0,5/1,3/2,8", "0,1/1,2", "", 3, ""},
      {"0,5/1,3/2,8/3,4", "0,3/1,5/2,7", "0,4/1,6", 8, ""},
      {"0,5/1,3/2,0/3,8", "0,1/1,1", "", 1, "0,1/1,1/2,5"},
  };
  auto& ru = ref::util_infinity_number::instance();
  auto& cu = cur::util_infinity_number::instance();
  for (const unrepaired& e : CASES) {
    ref::infinity_number r = *ru.convert_from_str(e.number);
    cur::infinity_number c = *cu.convert_from_str(e.number);
    ref::infinity_number ro = *ru.convert_from_str(e.other);
    cur::infinity_number co = *cu.convert_from_str(e.other);
    const std::string where = std::string(e.number) + " and " + e.other + " less " + e.dent;
    if (*e.dent != 0) {
      ref::infinity_number rd = *ru.convert_from_str(e.dent);
      const cur::infinity_number cd = *cu.convert_from_str(e.dent);
      EXPECT_EQ(co.sub(&cd, false, false), ro.sub(&rd, false, false)) << where;
    }
    if (e.divisor > 1) {
      EXPECT_EQ(c.divide(decimal(e.divisor), false), r.divide(decimal(e.divisor), false)) << where;
    }
    if (*e.first != 0) {
      ref::infinity_number rf = *ru.convert_from_str(e.first);
      const cur::infinity_number cf = *cu.convert_from_str(e.first);
      EXPECT_EQ(c.sub(&cf, false, false), r.sub(&rf, false, false)) << where;
    }
    EXPECT_TRUE(same_state(ro, co)) << where;
    const cur::infinity_number* cco = &co;
    for (int round = 0; round < 3; ++round) {
      EXPECT_EQ(c.add(*cco, false), r.add(ro, false)) << where << ": round " << round;
      EXPECT_TRUE(same_state(r, c)) << where << ": add, round " << round;
      EXPECT_EQ(c.sub(cco, round == 1, false), r.sub(&ro, round == 1, false)) << where << ": round " << round;
      EXPECT_TRUE(same_state(r, c)) << where << ": sub, round " << round;
    }
    EXPECT_EQ(c.add(*cco, false), r.add(ro, false)) << where;
    EXPECT_TRUE(same_state(r, c)) << where;
    EXPECT_EQ(c.add(*cco, true), r.add(ro, true)) << where;
    EXPECT_TRUE(same_state(r, c)) << where << ": refreshing add";
    r.refresh();
    c.refresh();
    EXPECT_TRUE(same_state(r, c)) << where << ": refreshed";
  }
}

// Whole divisors of twos and fives only (quotients that end within a few places) on dense numbers
// at the edges of their closed forms: a group's quotient plus the remainder above times B / d at
// and next to the limits of scales 19, 20, 21 and 28, groups at scales below the quotient's places
// and far above them, remainders of 0 beside ones that are not, and group 0 with a fraction whose
// quotient ends at its own scale, beyond it, beyond 28 places or at the limit of 96 bits; divided
// with and without the refresh. Divisors of ten places and of eleven (2048), and one with a
// factor of three (6), beside them.
TEST(InfinityNumberDifferentialTest, DivisionsByTwosAndFivesAtTheEdges) {
  constexpr std::uint64_t B = 10000000000ULL;
  const std::uint64_t divisors[] = {2,   4,   5,    8,    10,   16,     25,        100,        256,  500,
                                    512, 1024, 3125, 390625, 100000000, 2000000000, 2048, 6};
  const std::uint64_t limits[] = {7922816251ULL, 792281625ULL, 79228162ULL, 7ULL};
  const int scales[] = {0, 0, 1, 2, 11, 12, 19, 28};
  const char* const group_zero[] = {
      "7", "0", "5.5", "9999999999.75", "3.0000000000",
      // at 19 places: over 2 and 4, quotients whose whole part is fit96 of their scale (20, 21
      // places), fitting there or not, and one below it
      "1584563250.0000000000000000001", "1584563251.0000000000000000001", "1584563248.0000000000000000001",
      "316912651.0000000000000000001",
      // quotients beyond 28 places
      "1.000000000000000000000000001", "0.0000000000000000000000000001", "9999999999.000000000000000001",
  };
  std::mt19937_64 rng(5003);
  auto group = [](std::uint64_t in_w, int in_scale) {
    const int s = dense_inputs::fitting(in_w, in_scale);
    return *decimal::parse(std::to_string(in_w) + (s > 0 ? "." + std::string(static_cast<std::size_t>(s), '0') : ""));
  };
  for (const std::uint64_t d : divisors) {
    const std::uint64_t share = B / d;
    for (int round = 0; round < 100; ++round) {
      const int n = 3 + static_cast<int>(rng() % 6);
      std::vector<std::uint64_t> w(static_cast<std::size_t>(n));
      for (auto& v : w) {
        switch (rng() % 6) {
          case 0: v = 0; break;  // the moved part alone, at the scale it takes
          case 1: v = rng() % share * d; break;  // a remainder of 0
          case 2: v = rng() % d; break;  // a quotient of 0
          case 3: v = B - 1 - rng() % d; break;
          default: v = rng() % B; break;
        }
      }
      // A group (not the top) whose quotient plus the share of the remainder above lands on a
      // limit, or next to it; its own remainder not 0.
      const int e = 1 + static_cast<int>(rng() % static_cast<std::uint64_t>(n - 2));
      const std::uint64_t sum = limits[rng() % std::size(limits)] + rng() % 3 - 1;
      const std::uint64_t above = sum / share;
      w[static_cast<std::size_t>(e)] = (sum - above * share) * d + 1 + rng() % (d - 1);
      w[static_cast<std::size_t>(e) + 1] = rng() % share * d + above;
      // At times the top three at scale 0: a remainder of half the divisor (a short fraction on its
      // way down), a small one, and 0, which takes the moved part at the places the fraction's
      // scale leaves it.
      const bool short_top = n >= 4 && round % 8 == 0;
      if (short_top) {
        w[static_cast<std::size_t>(n) - 1] = rng() % share * d + d / 2;
        w[static_cast<std::size_t>(n) - 2] = 1 + rng() % 3;
        w[static_cast<std::size_t>(n) - 3] = 0;
      }
      std::vector<decimal> groups;
      groups.push_back(*decimal::parse(group_zero[rng() % std::size(group_zero)]));
      for (int g = 1; g < n; ++g) {
        groups.push_back(group(w[static_cast<std::size_t>(g)], short_top && g >= n - 3 ? 0 : scales[rng() % std::size(scales)]));
      }
      for (const bool refresh : {true, false}) {
        ref::infinity_number r;
        cur::infinity_number c;
        for (int g = 0; g < n; ++g) {
          r.set_value(g, groups[static_cast<std::size_t>(g)]);
          c.set_value(g, groups[static_cast<std::size_t>(g)]);
        }
        r.refresh();
        c.refresh();
        const std::string where = "d " + std::to_string(d) + " round " + std::to_string(round) + " refresh " +
                                  std::to_string(refresh) + "\n  before " + describe(r);
        ASSERT_TRUE(same_state(r, c)) << where;
        EXPECT_EQ(c.divide(decimal(d), refresh), r.divide(decimal(d), refresh)) << where;
        EXPECT_TRUE(same_state(r, c)) << where;
      }
    }
  }
}

// The const overloads leave their operands alone and agree with the sorting ones.
TEST(InfinityNumberDifferentialTest, ConstOperandsAreNotTouched) {
  auto& util = cur::util_infinity_number::instance();
  cur::infinity_number a;
  a.set_value(2, decimal(7));
  a.set_value(0, decimal(3));
  cur::infinity_number b;
  b.set_value(1, decimal(5));
  b.set_value(0, decimal(9));
  const cur::infinity_number& cb = b;
  EXPECT_EQ(util.compare(&a, &cb), cur::infinity_number_enum::BIG);
  EXPECT_EQ(b.index_list(), (std::vector<int>{1, 0}));
  cur::infinity_number x(a);
  EXPECT_TRUE(x.sub(&cb, false, true));
  EXPECT_EQ(b.index_list(), (std::vector<int>{1, 0}));
  cur::infinity_number y(a);
  EXPECT_TRUE(y.sub(&b, false, true));
  EXPECT_EQ(b.index_list(), (std::vector<int>{0, 1}));  // the non-const form sorts, as before
  EXPECT_EQ(x.ToStringDebug(), y.ToStringDebug());
}

// Borrow chains as the negative pass finds their lenders from the groups the differences left below
// 0: debts within 100 of the base among the middle groups (below the top one, at it, all of them),
// a middle group of 0 there (the lender then looked for group by group) and two over a small debt,
// group 0 whole or with a fraction; amounts over one middle group that are shorter than 18 places;
// lenders less 1 at the very limit of a scale after amounts whose last place lies below that scale,
// at it and above it; lenders of 1 to 80, whose sums keep every place or all but one or two; and
// an amount whose 1 - amount has just its 28th place beyond the 20th.
TEST(InfinityNumberDifferentialTest, BorrowChainsFromTheGroupsBelowZero) {
  for_each_saved_pair(
      {
          {"0,0/1,0/2,0/3,0/4,0/5,0/6,0/7,0/8,0/9,0/10,5",
           "0,123/1,456/2,9999999999/3,9999999950/4,777/5,888/6,999/7,1111/8,2222/9,3333"},
          {"0,0/1,0/2,0/3,0/4,0/5,0/6,0/7,0/8,0/9,0/10,5",
           "0,123.75/1,456/2,9999999999/3,9999999950/4,777/5,888/6,999/7,1111/8,2222/9,3333"},
          {"0,0/1,0/2,0/3,0/4,0/5,0/6,0/7,0/8,0/9,0/10,5",
           "0,123/1,456/2,789/3,1011/4,1213/5,1415/6,1617/7,9999999999/8,9999999999/9,3333"},
          {"0,0/1,0/2,0/3,0/4,0/5,0/6,0/7,0/8,0/9,0/10,5",
           "0,123/1,456/2,789/3,1011/4,1213/5,1415/6,9999999999/7,9999999999/8,9999999999/9,9999999999"},
          {"0,0/1,0/2,0/3,0/4,0/5,0/6,0/7,0/8,0/9,0/10,5",
           "0,9999999999.5/1,9999999999/2,9999999999/3,9999999999/4,9999999999/5,9999999999/6,9999999999/"
           "7,9999999999/8,9999999999/9,9999999999"},
          {"0,0/1,0/2,0/3,0/4,0/5,0/6,0/7,0/8,0/9,0/10,5",
           "0,123/1,456/2,0/3,789/4,1/5,2/6,3/7,4/8,5/9,6"},
          {"0,0/1,0/2,0/3,0/4,0/5,0/6,0/7,0/8,0/9,0/10,5",
           "0,123.5/1,456/2,0/3,789/4,1/5,2/6,3/7,4/8,5/9,6"},
          {"0,0/1,0/2,0/3,0/4,0/5,0/6,0/7,0/8,0/9,0/10,5",
           "0,123/1,45/2,0/3,0/4,1/5,2/6,3/7,4/8,5/9,6"},
          {"0,0/1,0/2,0/3,0/4,0/5,0/6,0/7,0/8,0/9,0/10,5",
           "0,0/1,0/2,0/3,0/4,1/5,2/6,3/7,4/8,5/9,6"},
          {"0,0/1,0/2,5", "0,3000.000000000001/1,7"},
          {"0,0/1,0/2,5", "0,1000.0000000000000001/1,9999999"},
          {"0,0/1,0/2,5", "0,5000000000.000000001/1,123456789"},
          {"0,0/1,0/2,7922816252", "0,3000.000000000001/1,7"},
          {"0,0/1,0/2,79229", "0,3000.000000000001/1,7"},
          {"0,0.0000000000000000000/1,0/2,5", "0,3000.000000000001/1,7"},
          {"0,0/1,0/2,0/3,0/4,0/5,7922816252", "0,1/1,2345678901/2,3456789012/3,4567890123/4,5678901234"},
          {"0,0/1,0/2,0/3,0/4,0/5,79229", "0,5/1,42/2,300000000/3,1234567890/4,2345678901"},
          {"0,0/1,0/2,0/3,0/4,0/5,79229.0000000000000000000000",
           "0,5/1,42/2,300000000/3,1234567890/4,2345678901"},
          {"0,0/1,0/2,0/3,0/4,0/5,792282", "0,5/1,42/2,300000000/3,1234567890/4,2345678901"},
          {"0,0/1,0/2,0/3,0/4,0/5,7922817", "0,5/1,42/2,300000000/3,1234567890/4,2345678901"},
          {"0,0/1,0/2,0/3,0/4,0/5,79229", "0,5/1,42/2,345678901/3,1234567890/4,2345678901"},
          {"0,0/1,0/2,0/3,0/4,0/5,1", "0,5/1,42/2,345678901/3,1234567890/4,2345678901"},
          {"0,0/1,0/2,0/3,0/4,0/5,8", "0,5/1,42/2,345678901/3,1234567890/4,2345678901"},
          {"0,0/1,0/2,0/3,0/4,0/5,9", "0,5/1,42/2,345678901/3,1234567890/4,2345678901"},
          {"0,0/1,0/2,0/3,0/4,0/5,80", "0,5/1,42/2,345678901/3,1234567890/4,2345678901"},
          {"0,0/1,0/2,0/3,0/4,0/5,81", "0,5.25/1,42/2,345678901/3,1234567890/4,2345678901"},
          {"0,0/1,0/2,0/3,0/4,0/5,5", "0,5/1,1234/2,9999999850/3,1234567890/4,8000000000"},
          {"0,0.0000000000000000000/1,0/2,0/3,0/4,0/5,5",
           "0,5.1234567890123456789/1,1234/2,9999999850/3,1234567890/4,8000000000"},
      },
      // (On the numbers as read: a copy would drop the groups of 0.)
      sub_then_add_back_as_read);
}

// The group differences and their scales over every length of number and target up to the inline
// 32 groups (eight groups a step, then the last three to seven in one window, or one or two alone):
// target groups at scales above the number's, groups of 0 at a scale (whose scale does not count),
// at 20 and 21 (beyond 18, where a difference near B no longer fits and drops scales), targets
// whole in some steps and not in others, with and without a fraction in group 0 (the dense and the
// plain forms); each taken off without and with the below-zero flag, then added back.
TEST(InfinityNumberDifferentialTest, DifferencesAndScalesOfEveryLength) {
  // A group's saved form: its index, then whole part and fraction places.
  const auto group = [](int in_g, const char* in_whole, int in_places) {
    return std::to_string(in_g) + "," + in_whole + (in_places > 0 ? "." + std::string(static_cast<std::size_t>(in_places), '0') : "");
  };
  // The number: hit points' scales (19 and 20, a group of 0 at 19, values near the limits of both),
  // and a group at scale 0 above a group that does not borrow (so that the scale it is given stays).
  const auto number = [&](int in_n, bool in_fraction) {
    std::string out = group(in_n - 1, "9", 0);
    for (int g = in_n - 2; g >= 0; --g) {
      static constexpr const char* WHOLE[] = {"4000000001", "0", "792281625", "7922816251", "9999999999", "1"};
      static constexpr int PLACES[] = {19, 19, 20, 19, 0, 20};
      const int i = (g * 5 + in_n) % 6;
      out += "/" + (g == 0 && in_fraction ? std::string("0,5.25") : group(g, WHOLE[i], PLACES[i]));
    }
    return out;
  };
  // The target: damages' scales (11, 19 and 21 above the number's, groups of 0 at 11), mostly small
  // (few borrows, which would reset the scales), whole from in_whole_from on (a price's part).
  const auto target = [&](int in_n, int in_whole_from, bool in_fraction) {
    std::string out = group(in_n - 1, "1", 0);
    for (int g = in_n - 2; g >= 0; --g) {
      static constexpr const char* WHOLE[] = {"2", "0", "5", "3", "0", "1", "9999999998", "1"};
      static constexpr int PLACES[] = {11, 11, 21, 0, 11, 20, 0, 19};
      const int i = (g * 3 + in_n) % 8;
      out += "/" + (g == 0 && in_fraction ? std::string("0,7.5") : group(g, WHOLE[i], g >= in_whole_from ? 0 : PLACES[i]));
    }
    return out;
  };
  auto& ru = ref::util_infinity_number::instance();
  auto& cu = cur::util_infinity_number::instance();
  for (int n = 2; n <= 32; ++n) {
    for (int nt = 1; nt <= n; ++nt) {
      for (const int whole_from : {0, 8, 32}) {
        for (const bool fraction : {false, true}) {
          const std::string a = number(n, fraction), b = target(nt, whole_from, fraction);
          const auto r = ru.convert_from_str(a);
          const auto c = cu.convert_from_str(a);
          const auto ro = ru.convert_from_str(b);
          const auto co = cu.convert_from_str(b);
          sub_both_ways_then_add_back(*r, ro.get(), *c, co.get(), a + " and " + b);
        }
      }
    }
  }
}

// Rounds of taking off and adding back without the refresh (the below-zero flag either way), every
// state and both comparisons checked after each step, then an add again and the refreshing forms.
void rounds_without_the_refresh(ref::infinity_number& r, ref::infinity_number* ro, cur::infinity_number& c,
                                cur::infinity_number* co, const std::string& where) {
  auto& ru = ref::util_infinity_number::instance();
  auto& cu = cur::util_infinity_number::instance();
  const cur::infinity_number* cco = co;
  auto compared = [&](const std::string& in_step) {
    EXPECT_TRUE(same_state(r, c)) << where << in_step;
    EXPECT_EQ(static_cast<int>(cu.compare(&c, co)), static_cast<int>(ru.compare(&r, ro))) << where << in_step;
    EXPECT_EQ(static_cast<int>(cu.compare(co, &c)), static_cast<int>(ru.compare(ro, &r))) << where << in_step;
  };
  for (int round = 0; round < 6; ++round) {
    const std::string step = ", round " + std::to_string(round);
    EXPECT_EQ(c.sub(cco, round % 2 == 1, false), r.sub(ro, round % 2 == 1, false)) << where << step;
    compared(": sub" + step);
    EXPECT_EQ(c.add(*cco, false), r.add(*ro, false)) << where << step;
    compared(": add" + step);
  }
  EXPECT_EQ(c.add(*cco, false), r.add(*ro, false)) << where;
  compared(": add twice");
  EXPECT_EQ(c.sub(cco, false, true), r.sub(ro, false, true)) << where;
  compared(": refreshing sub");
  EXPECT_EQ(c.add(*cco, true), r.add(*ro, true)) << where;
  compared(": refreshing add");
}

// Sums and differences without the refresh on each of their straight forms and at those forms'
// edges. A target of one group: whole against whole at a smaller or larger scale, a target group
// of 0 at a larger scale (the scale stays), a sum at the limit of scale 19, and a group 0 taken
// below 0 under many groups (after which those are looked at again). Group 0 whole on both sides
// (with the groups above) or with a fraction, against few groups (one at a time) and more (two at
// a time: an even count, an odd one ending in half a pair, twelve, twenty-five), a target group of
// 0 at a larger scale there and in group 0 against a fraction, a sum beyond the limit at 19 (its
// own scale, or the target's), and a group 0 the decimal rounds.
TEST(InfinityNumberDifferentialTest, SumsWithoutTheRefreshOnTheirStraightForms) {
  for_each_saved_pair(
      {
          {"0,9999999999.00000/1,3/2,4", "0,3.000"},
          {"0,5.000/1,3", "0,2.00000"},
          {"0,5.000/1,3", "0,0.00000"},
          {"0,7922816251.0000000000000000000/1,3", "0,1"},
          {"0,7922816249.0000000000000000000/1,3", "0,2"},
          {"0,3/1,1/2,2/3,3/4,4/5,5/6,6/7,7/8,8/9,9/10,1/11,2/12,3/13,4/14,5/15,6/16,7/17,8/18,9/19,9", "0,7"},
          {"0,3/1,1/2,2/3,3/4,4/5,5/6,6/7,7/8,8/9,9/10,1/11,2/12,3/13,4", "0,7"},
          // Group 0 whole on both sides.
          {"0,5/1,3/2,8", "0,1/1,2/2,3"},
          {"0,5.00/1,3/2,8.0/3,6", "0,1/1,0.000/2,3.0000/3,5"},
          {"0,5/1,3/2,8/3,9/4,2/5,7", "0,1/1,2/2,3/3,4/4,1/5,1"},
          {"0,5/1,3/2,8/3,9/4,2/5,7/6,4", "0,6/1,4/2,9/3,1/4,3/5,8/6,0.00000"},
          {"0,5/1,3/2,7922816251.0000000000000000000/3,4/4,2/5,7", "0,1/1,2/2,1/3,1/4,1/5,1"},
          {"0,5/1,3/2,9000000000/3,4/4,2/5,7/6,1", "0,1/1,2/2,1.0000000000000000000/3,1/4,1/5,1/6,1"},
          {"0,5/1,3/2,8/3,9/4,2/5,7/6,4/7,1/8,9/9,3/10,6/11,2",
           "0,1/1,2/2,3/3,4/4,1/5,1/6,0.000/7,1/8,8/9,2/10,5/11,1"},
          {"0,5/1,3/2,8/3,9/4,2/5,7/6,4/7,1/8,9/9,3/10,6/11,2/12,5/13,4/14,3/15,2/16,1/17,9/18,8/19,7/20,6/21,5/"
           "22,7922816250.0000000000000000000/23,3/24,2",
           "0,1/1,2/2,3/3,4/4,1/5,1/6,1/7,1/8,8/9,2/10,5/11,1/12,4/13,3/14,2/15,1/16,0/17,8/18,7/19,6/20,5/21,4/"
           "22,1/23,2/24,1"},
          // Group 0 with a fraction on either side.
          {"0,5.5/1,3", "0,0.00000"},
          {"0,5.5/1,3/2,8", "0,0.000/1,2/2,3"},
          {"0,5.5/1,3/2,8/3,9/4,2", "0,1.25/1,2/2,3/3,4/4,1"},
          {"0,5.5/1,3/2,8/3,9/4,2/5,7", "0,1.25/1,2/2,3/3,4/4,1/5,1"},
          {"0,5.5/1,3/2,8/3,9/4,2/5,7/6,4", "0,1.25/1,2/2,3/3,4/4,1/5,1/6,3"},
          {"0,5/1,3/2,8/3,9/4,2/5,7.000/6,4", "0,1.25/1,2/2,3/3,4/4,1/5,1.00000/6,3"},
          {"0,7922816251.5/1,3/2,8/3,9/4,2/5,7", "0,0.0000000000000000001/1,2/2,3/3,4/4,1/5,1"},
      },
      [](ref::infinity_number& r, ref::infinity_number* ro, cur::infinity_number& c, cur::infinity_number* co,
         const std::string& where) { rounds_without_the_refresh(r, ro, c, co, where); });
}

// The same on numbers no saved form gives (reading one normalises it): a group set beyond the limit
// at 18 (at scale 0, or at 18 itself, where the second sum leaves it), just below 2^62, one of B or
// with a fraction above the target's groups (the last of thirteen among them); and targets with a
// group below 0 (taken off them first).
TEST(InfinityNumberDifferentialTest, SumsWithoutTheRefreshOfUnnormalisedNumbers) {
  struct unnormalised {
    const char* number;
    const char* other;
    int group;          // set in the number (-1: none)
    const char* value;  // to this
    const char* dent;   // taken off the other without the refresh ("": none)
  };
  const char* const SIX = "0,5/1,3/2,8/3,9/4,2/5,7";
  const char* const SIX_OTHER = "0,1/1,2/2,3/3,1/4,1/5,1";
  const char* const TWENTY =
      "0,3/1,1/2,2/3,3/4,4/5,5/6,6/7,7/8,8/9,9/10,1/11,2/12,3/13,4/14,5/15,6/16,7/17,8/18,9/19,9";
  const unnormalised CASES[] = {
      {SIX, SIX_OTHER, 3, "79228162513", ""},
      {SIX, SIX_OTHER, 3, "79228162514.000000000000000000", ""},
      {SIX, SIX_OTHER, 3, "4611686018427387903", ""},
      {"0,5/1,3/2,8", "0,1/1,2/2,3", 2, "79228162514.000000000000000000", ""},
      {"0,5/1,3/2,8", "0,1/1,2/2,3", 2, "4611686018427387903", ""},
      {TWENTY, "0,7", 14, "10000000000", ""},
      {TWENTY, "0,7", 19, "9.5", ""},
      {"0,3/1,1/2,2/3,3/4,4/5,5/6,6/7,7/8,8/9,9/10,1/11,2/12,3/13,4", "0,7", 13, "10000000000", ""},
      {"0,5/1,3/2,8/3,9/4,2/5,7/6,4", "0,3/1,5/2,7/3,1/4,1/5,1/6,1", -1, "", "0,4/1,6"},
      {"0,5.5/1,3/2,8/3,9/4,2/5,7/6,4", "0,3/1,5/2,7/3,1/4,1/5,1/6,1", -1, "", "0,1/3,6"},
  };
  auto& ru = ref::util_infinity_number::instance();
  auto& cu = cur::util_infinity_number::instance();
  for (const unnormalised& e : CASES) {
    ref::infinity_number r = *ru.convert_from_str(e.number);
    cur::infinity_number c = *cu.convert_from_str(e.number);
    ref::infinity_number ro = *ru.convert_from_str(e.other);
    cur::infinity_number co = *cu.convert_from_str(e.other);
    const std::string where = std::string(e.number) + " and " + e.other + ", group " + std::to_string(e.group) +
                              " set to " + e.value + ", less " + e.dent;
    if (e.group >= 0) {
      r.set_value(e.group, *decimal::parse(e.value));
      c.set_value(e.group, *decimal::parse(e.value));
    }
    if (*e.dent != 0) {
      ref::infinity_number rd = *ru.convert_from_str(e.dent);
      const cur::infinity_number cd = *cu.convert_from_str(e.dent);
      EXPECT_EQ(co.sub(&cd, false, false), ro.sub(&rd, false, false)) << where;
    }
    EXPECT_TRUE(same_state(r, c)) << where;
    EXPECT_TRUE(same_state(ro, co)) << where;
    rounds_without_the_refresh(r, &ro, c, &co, where);
  }
}

}  // namespace

// Group 0 below 0 with a fraction under one or two whole groups of 0 or less and a whole lender
// (the commonest chains of a hit): the fraction's 19th place a tie rounding down and up, rounding
// the amount up to a whole unit, and to B; a middle group of 0, of a debt on the limit of a scale,
// near B; an amount fading to 0 through two groups of 0; a lender of 1 and one less 1 on the limit
// of 19; a group 0 handed back on that limit; group 0 at scales 2, 18 and 20; debts above the
// chain left to the later borrows. (A middle group of 0 is a difference: a group read as 0 would
// leave the number's shape to the general path.)
TEST(InfinityNumberDifferentialTest, ShortChainsFromGroupZero) {
  for_each_saved_pair(
      {
          {"0,5.0000000000000000005/1,4/2,3", "0,7.5/1,4"},
          {"0,5.0000000000000000015/1,4/2,3", "0,7.5/1,4"},
          {"0,5.0000000000000000005/1,4/2,3", "0,8/1,4"},
          {"0,0.0000000000000000001/1,4/2,3", "0,9999999999.999999999999999999/1,4"},
          {"0,0.0000000000000000005/1,4/2,3", "0,9999999999.999999999999999999/1,4"},
          {"0,5.5/1,4/2,3", "0,7.25/1,6"},
          {"0,5.0000000000000000000/1,4/2,1", "0,7.25/1,6"},
          {"0,5.00/1,2/2,7922816252", "0,7.25/1,9"},
          {"0,5.00/1,2/2,7922816253", "0,7.25/1,9"},
          {"0,5.00/1,2/2,7922816252", "0,7.25/1,8"},
          {"0,5.00/1,2/2,7922816253", "0,7.25/1,8"},
          {"0,5.0000000000000000001/1,1/2,3", "0,7.5/1,7922816252"},
          {"0,5.0000000000000000001/1,1/2,3", "0,7.5/1,7922816251"},
          {"0,5.0000000000000000001/1,1/2,9999999999", "0,7.5/1,9999999999"},
          {"0,5.25/1,4/2,3", "0,2077183753.5/1,4"},
          {"0,5.25/1,4/2,3", "0,2077183752.5/1,4"},
          {"0,5.250000000000000000/1,4/2,3", "0,2077183753.500000000000000001/1,4"},
          {"0,5.00000000000000000001/1,4/2,3", "0,7.5/1,4"},
          {"0,5.000000000000000001/1,4/2,9999999999", "0,7.2/1,4"},
          {"0,6814607900.0000000000000000000/1,8892891054/2,9421930565", "0,9154733011.2224/1,9892891054/2,9"},
          {"0,5.5/1,4/2,4/3,3", "0,7.25/1,4/2,4"},
          {"0,5.5/1,4/2,1/3,3", "0,7.25/1,6/2,1"},
          {"0,5.0000000000000000001/1,4/2,4/3,3", "0,5.0000000000000000002/1,4/2,4"},
          {"0,5.0000000000000000045/1,4/2,7922816250/3,1", "0,7.5/1,4/2,7922816250"},
          {"0,5.0000000000000000045/1,9999999999/2,0/3,2/4,9", "0,7.5/1,9999999999/2,9999999999"},
          {"0,5.5/1,4/2,4/3,1/4,6", "0,7.25/1,4/2,1/3,2"},
          {"0,5.5/1,4/2,4/3,3/4,1/5,1/6,6", "0,7.25/1,5/2,4/3,1/4,2/5,1"},
          {"0,5.0000000000000000005/1,4/2,1/3,3", "0,7.5/1,6/2,1"},
      },
      sub_both_ways_then_add_back);
}

// Group 0 differences beyond scale 19 whose magnitude leaves 96 bits, where the decimal rounds it
// half to even at the largest scale its whole part fits: below 0 and above, a rounding up, a tie
// going up from an odd place and staying at an even one, a rounding that reaches the next unit, at
// 20 and at 28; a whole part on the limit of the scale above (the fraction decides) and a target
// group 0 of 0 at a larger scale (nothing changes).
TEST(InfinityNumberDifferentialTest, WideGroupZeroDifferencesThatRound) {
  for_each_saved_pair(
      {
          {"0,485799563.01033023705161793536/1,3", "0,9514200436.2518"},
          {"0,485799563.01033023705161793536/1,3/2,1", "0,9514200436.2518/1,3"},
          {"0,9000000000/1,3", "0,0.00000000000000000001"},
          {"0,9000000000/1,3", "0,0.00000000000000000005"},
          {"0,9000000000/1,3", "0,0.00000000000000000150"},
          {"0,1.00000000000000000005/1,3", "0,9000000000"},
          {"0,1.00000000000000000050/1,3", "0,9000000000"},
          {"0,1.00000000000000000150/1,3", "0,9000000000"},
          {"0,1.00000000000000000250/1,3", "0,8000000000.5"},
          {"0,1.00000000000000000001/1,3", "0,7922816253"},
          {"0,1.00000000000000000001/1,3", "0,7922816254"},
          {"0,1.00000000000000000001/1,3", "0,792281627"},
          {"0,0.0000000000000000000000000001/1,3", "0,9"},
          {"0,0.0000000000000000000000000005/1,3", "0,9.5"},
          {"0,0.0000000000000000000000000001/1,3", "0,5"},
          {"0,9000000000/1,3", "0,0.00000000000000000000/1,1"},
      },
      sub_both_ways_then_add_back);
}

// Chains of three or more middle groups from group 0 with a fraction, at the edges of the first
// amount taken on their own path: group 0 at scale 19 (on it) and 20 and 22 (off it: 22 lends a
// quotient whole at its scale less 11), |v|'s fraction rounding up to a whole unit or down to 0 at
// 18 places, a group 0 at -B, a middle group of 0, exactly three middle groups and a lender on top;
// and the same chains from a whole debt above group 0. (Five middle groups mostly: the steps from
// group 0 through up to three are also taken another way where a closed form stops.)
TEST(InfinityNumberDifferentialTest, LongChainsFromGroupZeroAtTheirEdges) {
  for_each_saved_pair(
      {
          {"0,5.0000000000000000001/1,1234567891/2,1234567891/3,1234567891/4,1234567891/5,1234567891/6,3/7,1", "0,7.5/1,9876543219/2,9876543219/3,9876543219/4,9876543219/5,5"},
          {"0,5.00000000000000000001/1,1234567891/2,1234567891/3,1234567891/4,1234567891/5,1234567891/6,3/7,1", "0,7.5/1,9876543219/2,9876543219/3,9876543219/4,9876543219/5,5"},
          {"0,5.00000000000000000001/1,1234567891/2,1234567891/3,1234567891/4,1234567891/5,1234567891/6,1234567891/7,3", "0,7.5/1,9876543219/2,9876543219/3,9876543219/4,9876543219/5,9876543219/6,9999999999"},
          {"0,5.0000000000000000000000/1,1234567891/2,1234567891/3,1234567891/4,1234567891/5,1234567891/6,3", "0,7.5/1,9876543219/2,9876543219/3,9876543219/4,9876543219/5,5"},
          {"0,5.0000000000000000005/1,1234567891/2,1234567891/3,1234567891/4,1234567891/5,1234567891/6,3", "0,7/1,9876543219/2,9876543219/3,9876543219/4,9876543219/5,5"},
          {"0,5.0000000000000000015/1,1234567891/2,1234567891/3,1234567891/4,1234567891/5,1234567891/6,3", "0,7/1,9876543219/2,9876543219/3,9876543219/4,9876543219/5,5"},
          {"0,5/1,1234567891/2,1234567891/3,1234567891/4,1234567891/5,1234567891/6,3", "0,5.0000000000000000004/1,9876543219/2,9876543219/3,9876543219/4,9876543219/5,5"},
          {"0,5/1,1234567891/2,1234567891/3,1234567891/4,1234567891/5,1234567891/6,3", "0,5.0000000000000000005/1,9876543219/2,9876543219/3,9876543219/4,9876543219/5,5"},
          {"0,0.5/1,1234567891/2,1234567891/3,1234567891/4,1234567891/5,1234567891/6,3", "0,9999999999.6/1,9876543219/2,9876543219/3,9876543219/4,9876543219/5,5"},
          {"0,0.5000000000000000001/1,1234567891/2,1234567891/3,1234567891/4,1234567891/5,1234567891/6,3", "0,9999999999.6/1,9876543219/2,9876543219/3,9876543219/4,9876543219/5,5"},
          {"0,5.5/1,1234567891/2,1234567891/3,1234567891/4,1234567891/5,1234567891/6,3/7,2", "0,7.25/1,9876543219/2,9876543219/3,4/4,9876543219/5,9876543219/6,1"},
          {"0,5.5/1,1234567891/2,1234567891/3,1234567891/4,3", "0,7.25/1,9876543219/2,9876543219/3,9876543219/4,2"},
          {"0,5.5/1,1234567891/2,1234567891/3,1234567891/4,1/5,3", "0,7.25/1,9876543219/2,9876543219/3,9876543219/4,1"},
          {"0,5/1,1234567891/2,1234567891/3,1234567891/4,1234567891/5,1234567891/6,1234567891/7,3", "0,1/1,9876543219/2,9876543219/3,9876543219/4,9876543219/5,9876543219/6,5"},
          {"0,5/1,1234567891/2,1234567891/3,1234567891/4,1234567891/5,1234567891/6,1234567891/7,3", "0,1/1,9999999999/2,9876543219/3,9876543219/4,9876543219/5,9876543219/6,5"},
          {"0,5/1,1234567891/2,1234567891/3,1234567891/4,1234567891/5,1234567891/6,1234567891/7,1/8,3", "0,1/1,9876543219/2,9876543219/3,9876543219/4,9876543219/5,9876543219/6,9876543219/7,1"},
      },
      sub_both_ways_then_add_back);
}

// The wide passes of the sums without the refresh (six groups or more), on numbers of up to 32
// groups, a group set in the number first where asked (the shape then not known). Half a pair at
// the end, with the number's group above the target's top below 0, at B or beyond the limit at 18
// (that lane is stored back as it is and not looked at), and at the 32nd group (done on its own);
// a sum beyond the limit at 18 where neither number is known dense, in a pair and in half a pair,
// and one leaving 2^62; group 0 at equal scales on both sides (a carry out of the fraction, two
// fractions of 19 places passing 2^64, a sum at the limit of 19 dropping a place) and at scales
// that change every round; and this number's groups above the target's looked at after a sum: one
// at B, below 0 or with a fraction, four at a time, in the pair after them and in the last one, and
// a fraction in the second block of kinds.
TEST(InfinityNumberDifferentialTest, SumsWithoutTheRefreshInTheirWidePasses) {
  // Groups 0 to in_n - 1, group 0 as given, the others spread over 1 to in_top (B - 1 unless told).
  const auto groups = [](int in_n, const std::string& in_group0, std::uint64_t in_seed,
                         std::uint64_t in_top = 9999999999u) {
    std::string out = "0," + in_group0;
    for (int g = 1; g < in_n; ++g) {
      const std::uint64_t v = (static_cast<std::uint64_t>(g) * 2654435761u + in_seed * 40503u) % in_top + 1;
      out += "/" + std::to_string(g) + "," + std::to_string(v);
    }
    return out;
  };
  struct wide_case {
    std::string number;
    std::string other;
    int group;          // set in the number (-1: none)
    const char* value;  // to this
  };
  const std::string F18 = "5.500000000000000000", F19 = "7.9500000000000000000";
  // Beyond the limit at 18 once the target's group is added back; a target whose sums leave the
  // groups below it below B (so that a shape wrongly kept dense meets the refreshing sub).
  const char* const BEYOND = "79228162514.000000000000000000";
  const std::string SMALL = groups(14, "1.25", 16, 9);
  const wide_case CASES[] = {
      {groups(8, F18, 1), groups(6, "1.25", 2), 6, "-5"},
      {groups(8, F18, 1), groups(6, "1.25", 2), 6, "10000000000"},
      {groups(8, F18, 1), groups(6, "1.25", 2), 6, "79228162515"},
      {groups(9, "5", 3), groups(7, "1", 4), 7, "-5"},
      {groups(32, "5", 3), groups(31, "1", 4), 31, "-7"},
      {groups(32, F18, 5), groups(32, "1.25", 6), -1, ""},
      {groups(32, F18, 5), groups(32, "1.25", 6), 31, BEYOND},
      {groups(32, "5", 5), groups(32, "1", 6), 30, BEYOND},
      {groups(12, F18, 7), groups(12, "1.25", 8), 4, BEYOND},
      {groups(13, F18, 7), groups(12, "1.25", 8), 11, BEYOND},
      {groups(12, F18, 7), groups(12, "1.25", 8), 6, "4611686018427387903"},
      {groups(7, "5.50", 9), groups(7, "1.75", 10), -1, ""},
      {groups(3, "5.50", 9), groups(3, "1.75", 10), -1, ""},
      {groups(3, "5.50", 9), groups(1, "1.75", 10), -1, ""},
      {groups(7, "1.9500000000000000000", 11), groups(7, "1.9500000000000000001", 12), -1, ""},
      {groups(7, "7922816250.5000000000000000000", 11), groups(7, "0.5000000000000000001", 12), -1, ""},
      {groups(7, "7922816250.5000000000000000000", 11), groups(1, "0.5000000000000000001", 12), -1, ""},
      {groups(30, "7976887906.800000000000000000", 13), groups(30, "7129333829.0008000000000000000", 14), -1, ""},
      {groups(30, F19, 13), groups(14, "2814790364.00000000000", 14), -1, ""},
      {groups(29, F18, 15), SMALL, 20, "-1"},
      {groups(29, F18, 15), SMALL, 22, "9.5"},
      {groups(29, F18, 15), groups(1, "1.25", 16), 20, "9.5"},
      {groups(29, F18, 15), SMALL, 25, "10000000000"},
      {groups(29, F18, 15), SMALL, 27, "10000000000"},
      {groups(29, F18, 15), SMALL, 28, "10000000000"},
      {groups(29, F18, 15), SMALL, 28, "-1"},
  };
  auto& ru = ref::util_infinity_number::instance();
  auto& cu = cur::util_infinity_number::instance();
  for (const wide_case& e : CASES) {
    ref::infinity_number r = *ru.convert_from_str(e.number);
    cur::infinity_number c = *cu.convert_from_str(e.number);
    ref::infinity_number ro = *ru.convert_from_str(e.other);
    cur::infinity_number co = *cu.convert_from_str(e.other);
    const std::string where = e.number + " and " + e.other + ", group " + std::to_string(e.group) + " set to " + e.value;
    if (e.group >= 0) {
      r.set_value(e.group, *decimal::parse(e.value));
      c.set_value(e.group, *decimal::parse(e.value));
    }
    EXPECT_TRUE(same_state(r, c)) << where;
    rounds_without_the_refresh(r, &ro, c, &co, where);
  }
}

// The ends of borrow chains through one to five middle groups, where the lender less 1 sets the
// places 1 - amount keeps: 0 (all 28), on and beside the limits of scales 28, 21, 20 and 19, and
// the largest; middle debts whose last two digits put the places dropped there at half (both
// parities), all nines (1 - amount rounding up to a whole unit, then to a whole number where the
// top debt is 0), 0 (middle groups of 0), and top two debts handing groups down on the limit of a
// scale; lowest debts at the two-group amount's rounding thresholds, 1 and the largest. The chain
// from group 1 over a whole group 0, or from group 0 with a fraction (which keeps places 21 to 28
// of a chain of one as its fraction, under places 11 to 20 on a limit at times); taken off with
// the below-zero flag or without, then added back.
TEST(InfinityNumberDifferentialTest, ChainEndsAtTheLendersScales) {
  constexpr std::uint64_t B = 10000000000ULL;
  const std::uint64_t lends[] = {0,         6,          7,          8,          5000,       79228162,   79228163,
                                 100000000, 792281625, 792281626, 7922816250, 7922816251, 7922816252, B - 2};
  const std::uint64_t middles[] = {1234567850, 1234567950, B - 1, 0, 4999999999, 2077183748, 9207718374};
  // The debt below the top one: turned from the top one, or handing down a group of places 11 to 20
  // on the limit of scale 19 or 20.
  const std::uint64_t below_top[] = {0, 2077183748, 9207718374};
  // (2077183755 and 56: group 0 with a fraction, 7.0000000000000000005, owing 2077183748.)
  const std::uint64_t lowest[] = {1, 49, 50, 51, 4999999999, B - 1, 2077183755, 2077183756};
  int round = 0;
  for (int count = 1; count <= 5; ++count) {
    for (const bool split : {false, true}) {
      for (const std::uint64_t lend : lends) {
        for (const std::uint64_t middle : middles) {
          for (const std::uint64_t below : below_top) {
            for (const std::uint64_t low : lowest) {
              const int bottom = split ? 0 : 1;
              const int lender = bottom + count + 1;
              const int n = lender + 2;
              std::string number, taken;
              for (int g = n - 1; g >= 0; --g) {
                std::uint64_t own = 0, other = 0;
                if (g == n - 1) {
                  own = 3;
                } else if (g == lender) {
                  own = lend + 1 + round % 3;
                  other = round % 3;
                } else if (g > bottom) {
                  // The top middle debt from the table, the ones below it turned a little apart.
                  other = g == lender - 1                ? middle
                          : g == lender - 2 && below != 0 ? below
                                                          : (middle + static_cast<std::uint64_t>(g) * 100) % B;
                } else if (g == bottom) {
                  own = split ? 7 : 0;
                  other = low;
                } else {
                  own = 7 + static_cast<std::uint64_t>(round) % 5;
                }
                if (g != n - 1) {
                  number += "/";
                  taken += "/";
                }
                number += std::to_string(g) + "," + std::to_string(own);
                taken += std::to_string(g) + "," + std::to_string(other);
                if (split && g == 0) {
                  number += ".0000000000000000005";
                  taken += round / 8 % 2 == 1 ? ".5" : "";  // (every lowest debt both ways)
                }
              }
              read_sub_then_add_back(number, taken, round % 2 == 0);
              ++round;
            }
          }
        }
      }
    }
  }
}

// Sums without the refresh where the number's shape was not known: the groups above the target's
// are looked at again, four at a time from the first, the last four ending at the top group (so
// that the top groups may be looked at twice). Numbers of 13 to 32 groups (a count above the
// target's of a multiple of four, and one or three past one) with one group of them out of a dense
// number's shape (B, below 0, or with a fraction): the first looked at, one in the middle, one
// looked at only by the last four, and the top group; a target of one group (with a fraction or
// whole) or of a few groups.
TEST(InfinityNumberDifferentialTest, SumsWithoutTheRefreshLookingAtTheGroupsAbove) {
  const auto groups = [](int in_n, const std::string& in_group0, std::uint64_t in_seed) {
    std::string out = "0," + in_group0;
    for (int g = 1; g < in_n; ++g) {
      const std::uint64_t v = (static_cast<std::uint64_t>(g) * 2654435761u + in_seed * 40503u) % 9999999999u + 1;
      out += "/" + std::to_string(g) + "," + std::to_string(v);
    }
    return out;
  };
  struct shape_case {
    int groups;        // of the number
    int other_groups;  // of the target
    int group;         // set in the number (-1: none)
  };
  const shape_case CASES[] = {
      {13, 1, -1}, {13, 1, 1},  {13, 1, 6},  {13, 1, 9},  {13, 1, 12}, {14, 1, 13}, {16, 1, 13}, {16, 1, 15},
      {17, 4, 4},  {17, 4, 16}, {30, 1, 1},  {30, 1, 16}, {30, 1, 26}, {30, 1, 29}, {32, 1, 28}, {32, 1, 31},
      {30, 14, 14}, {30, 14, 29}, {32, 20, 31},
  };
  const char* const VALUES[] = {"10000000000", "-1", "9.5"};
  auto& ru = ref::util_infinity_number::instance();
  auto& cu = cur::util_infinity_number::instance();
  for (const shape_case& e : CASES) {
    for (const char* const group0 : {"5.5", "5"}) {
      for (const char* const value : VALUES) {
        const std::string number = groups(e.groups, group0, 21), other = groups(e.other_groups, "1.25", 22);
        const std::string where = number + " and " + other + ", group " + std::to_string(e.group) + " set to " + value;
        ref::infinity_number r = *ru.convert_from_str(number);
        cur::infinity_number c = *cu.convert_from_str(number);
        ref::infinity_number ro = *ru.convert_from_str(other);
        cur::infinity_number co = *cu.convert_from_str(other);
        if (e.group >= 0) {
          r.set_value(e.group, *decimal::parse(value));
          c.set_value(e.group, *decimal::parse(value));
        }
        EXPECT_TRUE(same_state(r, c)) << where;
        rounds_without_the_refresh(r, &ro, c, &co, where);
        if (e.group < 0) break;
      }
    }
  }
}

// Dense differences at the scales beyond 18, where fit_wide brings them down to fit: debts and
// middle groups of 0 at 20 and 28 (beyond the closed-form borrows' reach, as the general steps take
// them), differences just on and just beyond the limits of 19 and 20 from either side's scale,
// lenders at 20 and 28, and thirty groups with such scales in each step of eight and in the last
// window; each refreshed first (so that the subtraction knows its shape and takes the dense path),
// then taken off without and with the below-zero flag, and added back.
TEST(InfinityNumberDifferentialTest, DenseDifferencesAtWideScales) {
  const auto refreshed_sub_both_ways = [](ref::infinity_number& r, ref::infinity_number* ro, cur::infinity_number& c,
                                          cur::infinity_number* co, const std::string& where) {
    r.refresh();
    c.refresh();
    ro->refresh();
    co->refresh();
    ASSERT_TRUE(same_state(r, c)) << where;
    sub_both_ways_then_add_back(r, ro, c, co, where);
  };
  for_each_saved_pair(
      {
          {"0,5/1,3.00000000000000000000/2,4", "0,1/1,9"},
          {"0,5/1,792281625.00000000000000000000/2,4", "0,1/1,792281626"},
          {"0,5/1,0.00000000000000000000/2,4", "0,7/1,0"},
          {"0,5/1,0.00000000000000000000/2,0.00000000000000000000/3,4", "0,7/1,1/2,0"},
          {"0,5/1,7.0000000000000000000000000000/2,4", "0,1/1,8"},
          {"0,5/1,7.0000000000000000000000000000/2,4", "0,1/1,7"},
          {"0,5.25/1,3.00000000000000000000/2,4", "0,7.5/1,3"},
          {"0,5/1,100.00000000000000000000/2,4", "0,1/1,7922816351"},
          {"0,5/1,100.00000000000000000000/2,4", "0,1/1,7922816352"},
          {"0,5/1,100.00000000000000000000/2,4", "0,1/1,892281725"},
          {"0,5/1,100.00000000000000000000/2,4", "0,1/1,892281726"},
          {"0,5/1,900000000/2,4", "0,1/1,107718375.00000000000000000000"},
          {"0,5/1,900000000/2,4", "0,1/1,107718374.00000000000000000000"},
          {"0,5/1,9922816251/2,4", "0,1/1,2000000000.0000000000000000000"},
          {"0,5/1,9922816252/2,4", "0,1/1,2000000000.0000000000000000000"},
          {"0,5/1,3.0000000000000000000000000000/2,4", "0,1/1,10.00000000000"},
          {"0,5/1,4.00000000000000000000/2,1", "0,7/1,0"},
          {"0,5/1,0/2,4.0000000000000000000000000000", "0,7/1,0"},
          {"0,1000000000/1,1123456789/2,1246913578/3,22.00000000000000000000/4,1493827156/5,1617283945.0000000000000000000/6,1740740734/7,1864197523/8,1987654312/9,64.00000000000000000000/10,2234567890/11,2358024679/12,2481481468/13,2604938257/14,2728395046.0000000000000000000/15,2851851835/16,2975308624/17,120.00000000000000000000/18,3222222202/19,3345678991/20,3469135780/21,3592592569/22,155.00000000000000000000/23,3839506147/24,3962962936/25,176.00000000000000000000/26,4209876514/27,4333333303.0000000000000000000/28,4456790092/29,204.00000000000000000000",
           "0,500000000.00000000000/1,561728394/2,623456789/3,11/4,746913578.00000000000/5,808641972/6,870370367/7,932098761/8,993827156.00000000000/9,114/10,1117283945/11,1179012339/12,1240740734.00000000000/13,1302469128/14,1364197523/15,1425925917/16,1487654312.00000000000/17,60/18,1611111101/19,1672839495/20,1734567890.00000000000/21,1796296284/22,77/23,1919753073/24,1981481468.00000000000/25,226/26,2104938257/27,2166666651/28,2228395046.00000000000/29,102"},
          {"0,1000000000/1,1123456789/2,1246913578/3,22.00000000000000000000/4,1493827156/5,1617283945.0000000000000000000/6,1740740734/7,1864197523/8,1987654312/9,64.00000000000000000000/10,2234567890/11,2358024679/12,2481481468/13,2604938257/14,2728395046.0000000000000000000/15,2851851835/16,2975308624/17,120.00000000000000000000/18,3222222202/19,3345678991/20,3469135780/21,3592592569/22,155.00000000000000000000/23,3839506147/24,3962962936/25,176.00000000000000000000/26,4209876514/27,4333333303.0000000000000000000/28,4456790092/29,204.00000000000000000000",
           "0,500000000.00000000000/1,561728394/2,623456789/3,11/4,746913578.00000000000/5,808641972/6,870370367/7,932098761/8,993827156.00000000000/9,114/10,1117283945/11,1179012339/12,1240740734.00000000000/13,1302469128/14,1364197523/15,1425925917/16,1487654312.00000000000/17,792281725/18,1611111101/19,1672839495/20,1734567890.00000000000/21,1796296284/22,155/23,1919753073/24,1981481468.00000000000/25,226/26,2104938257/27,2166666651/28,2228395046.00000000000/29,102"},
      },
      refreshed_sub_both_ways);
}
