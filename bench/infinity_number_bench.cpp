// Cost of the big number against Boost.Multiprecision's cpp_int on the same values, side by side
// at 1, 3, 8 and 30 groups of ten digits: add, add-and-subtract, compare, multiply-then-divide,
// copy (with its allocations, counted through the global allocator) and one battle hit (copy the
// damage, x1.5, take it off the hit points, put it back). Then the calls the game makes, with its
// flags and operands, for every gap between the sizes (equal, 1, 2, 4, 8 and 16 groups apart, and
// one group off a huge number): hit points less a damage made as the damage calculation makes it
// (x1.5 for a critical hit, then a float ratio), with and without the below-zero flag, refreshing
// and not; a wallet paying a whole price; healing; the checks before them; compares that differ in
// the top group and in the lowest; the damage factors. Then the decimal against cpp_dec_float_50,
// and the texts. Run the pairs interleaved (--benchmark_enable_random_interleaving) and read
// ratios: the machine is shared.
#include <benchmark/benchmark.h>

#include <boost/multiprecision/cpp_dec_float.hpp>
#include <boost/multiprecision/cpp_int.hpp>
#include <algorithm>
#include <cstdlib>
#include <new>
#include <random>
#include <string>
#include <vector>

#include "src/framework/core/decimal.h"
#include "src/framework/core/infinity_number.h"
#include "src/framework/core/util_infinity_number.h"

namespace {
std::size_t g_allocations = 0;
}  // namespace

void* operator new(std::size_t in_size) {
  ++g_allocations;
  if (void* p = std::malloc(in_size == 0 ? 1 : in_size)) return p;
  throw std::bad_alloc();
}
// The replaced operator new allocates with malloc, so free is the matching release; the
// compiler's mismatch heuristic cannot see that.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* in_p) noexcept { std::free(in_p); }
void operator delete(void* in_p, std::size_t) noexcept { std::free(in_p); }
#pragma GCC diagnostic pop

namespace {

using boost::multiprecision::cpp_dec_float_50;
using boost::multiprecision::cpp_int;
using lib_infinity_number::infinity_number;
using lib_infinity_number::util_infinity_number;

// A number of `groups` full groups (the top one too) as a saved form and as plain digits; the
// second operand's top group is smaller, so that it stays below the first.
struct operands {
  std::string saved_a, saved_b, digits_a, digits_b;
};

operands make_operands(int in_groups) {
  std::mt19937_64 rng(static_cast<std::uint64_t>(in_groups) * 7919);
  operands out;
  for (int g = in_groups - 1; g >= 0; --g) {
    std::uint64_t a = 1000000000 + rng() % 9000000000ULL;
    std::uint64_t b = rng() % 10000000000ULL;
    if (g == in_groups - 1) b = a / 3;
    std::string da = std::to_string(a), db = std::to_string(b);
    db.insert(0, 10 - db.size(), '0');
    if (!out.saved_a.empty()) {
      out.saved_a += '/';
      out.saved_b += '/';
    }
    out.saved_a += std::to_string(g) + "," + da;
    out.saved_b += std::to_string(g) + "," + std::to_string(b);
    out.digits_a += da;
    out.digits_b += g == in_groups - 1 ? std::to_string(b) : db;
  }
  return out;
}

infinity_number big(const std::string& in_saved) { return *util_infinity_number::instance().convert_from_str(in_saved); }

void count_allocations(benchmark::State& state, std::size_t in_before) {
  state.counters["allocs_per_op"] =
      static_cast<double>(g_allocations - in_before) / static_cast<double>(state.iterations());
}

#define GROUP_COUNTS Arg(1)->Arg(3)->Arg(8)->Arg(30)

// --- add: a += b (a grows by at most a group over the run) ---

void BM_Add_InfinityNumber(benchmark::State& state) {
  const operands o = make_operands(static_cast<int>(state.range(0)));
  infinity_number a = big(o.saved_a);
  const infinity_number b = big(o.saved_b);
  const std::size_t before = g_allocations;
  for (auto _ : state) {
    a.add(b, true);
    benchmark::DoNotOptimize(a);
  }
  count_allocations(state, before);
}
BENCHMARK(BM_Add_InfinityNumber)->GROUP_COUNTS;

void BM_Add_CppInt(benchmark::State& state) {
  const operands o = make_operands(static_cast<int>(state.range(0)));
  cpp_int a(o.digits_a);
  const cpp_int b(o.digits_b);
  const std::size_t before = g_allocations;
  for (auto _ : state) {
    a += b;
    benchmark::DoNotOptimize(a);
  }
  count_allocations(state, before);
}
BENCHMARK(BM_Add_CppInt)->GROUP_COUNTS;

// --- subtract: a -= b, then a += b to stay the same size (the pair is timed) ---

void BM_SubAdd_InfinityNumber(benchmark::State& state) {
  const operands o = make_operands(static_cast<int>(state.range(0)));
  infinity_number a = big(o.saved_a);
  const infinity_number b = big(o.saved_b);
  for (auto _ : state) {
    a.sub(&b, false, true);
    a.add(b, true);
    benchmark::DoNotOptimize(a);
  }
}
BENCHMARK(BM_SubAdd_InfinityNumber)->GROUP_COUNTS;

void BM_SubAdd_CppInt(benchmark::State& state) {
  const operands o = make_operands(static_cast<int>(state.range(0)));
  cpp_int a(o.digits_a);
  const cpp_int b(o.digits_b);
  for (auto _ : state) {
    a -= b;
    a += b;
    benchmark::DoNotOptimize(a);
  }
}
BENCHMARK(BM_SubAdd_CppInt)->GROUP_COUNTS;

// --- compare: equal except in the lowest group, so that every group is looked at ---

void BM_Compare_InfinityNumber(benchmark::State& state) {
  const operands o = make_operands(static_cast<int>(state.range(0)));
  const infinity_number a = big(o.saved_a);
  infinity_number b = big(o.saved_a);
  b.add(decimal(1), true);
  auto& util = util_infinity_number::instance();
  for (auto _ : state) benchmark::DoNotOptimize(util.compare(&a, &static_cast<const infinity_number&>(b)));
}
BENCHMARK(BM_Compare_InfinityNumber)->GROUP_COUNTS;

void BM_Compare_CppInt(benchmark::State& state) {
  const operands o = make_operands(static_cast<int>(state.range(0)));
  const cpp_int a(o.digits_a), b = a + 1;
  for (auto _ : state) benchmark::DoNotOptimize(a.compare(b));
}
BENCHMARK(BM_Compare_CppInt)->GROUP_COUNTS;

// --- multiply then divide: x2 / 2 (exact per group) and x3 / 3 (fractions to carry down) ---

template <int Factor>
void BM_MulDiv_InfinityNumber(benchmark::State& state) {
  const operands o = make_operands(static_cast<int>(state.range(0)));
  infinity_number a = big(o.saved_a);
  const decimal f(Factor);
  for (auto _ : state) {
    a.multiply(f, true);
    a.divide(f, true);
    benchmark::DoNotOptimize(a);
  }
}
BENCHMARK_TEMPLATE(BM_MulDiv_InfinityNumber, 2)->GROUP_COUNTS;
BENCHMARK_TEMPLATE(BM_MulDiv_InfinityNumber, 3)->GROUP_COUNTS;

template <int Factor>
void BM_MulDiv_CppInt(benchmark::State& state) {
  const operands o = make_operands(static_cast<int>(state.range(0)));
  cpp_int a(o.digits_a);
  for (auto _ : state) {
    a *= Factor;
    a /= Factor;
    benchmark::DoNotOptimize(a);
  }
}
BENCHMARK_TEMPLATE(BM_MulDiv_CppInt, 2)->GROUP_COUNTS;
BENCHMARK_TEMPLATE(BM_MulDiv_CppInt, 3)->GROUP_COUNTS;

// --- copy ---

void BM_Copy_InfinityNumber(benchmark::State& state) {
  const operands o = make_operands(static_cast<int>(state.range(0)));
  const infinity_number a = big(o.saved_a);
  const std::size_t before = g_allocations;
  for (auto _ : state) {
    infinity_number c(a);
    benchmark::DoNotOptimize(c);
  }
  count_allocations(state, before);
}
BENCHMARK(BM_Copy_InfinityNumber)->GROUP_COUNTS;

void BM_Copy_CppInt(benchmark::State& state) {
  const operands o = make_operands(static_cast<int>(state.range(0)));
  const cpp_int a(o.digits_a);
  const std::size_t before = g_allocations;
  for (auto _ : state) {
    cpp_int c(a);
    benchmark::DoNotOptimize(c);
  }
  count_allocations(state, before);
}
BENCHMARK(BM_Copy_CppInt)->GROUP_COUNTS;

// --- one hit: copy the damage, x1.5, take it off the hit points, put it back ---

void BM_Hit_InfinityNumber(benchmark::State& state) {
  const operands o = make_operands(static_cast<int>(state.range(0)));
  infinity_number hp = big(o.saved_a);
  const infinity_number damage = big(o.saved_b);
  const std::size_t before = g_allocations;
  for (auto _ : state) {
    infinity_number hit(damage);
    hit.multiply(1.5f, true);
    hp.sub(&static_cast<const infinity_number&>(hit), true, true);
    hp.add(hit, true);
    benchmark::DoNotOptimize(hp);
  }
  count_allocations(state, before);
}
BENCHMARK(BM_Hit_InfinityNumber)->GROUP_COUNTS;

void BM_Hit_CppInt(benchmark::State& state) {
  const operands o = make_operands(static_cast<int>(state.range(0)));
  cpp_int hp(o.digits_a);
  const cpp_int damage(o.digits_b);
  const std::size_t before = g_allocations;
  for (auto _ : state) {
    cpp_int hit(damage);
    hit = hit * 3 / 2;
    hp -= hit;
    hp += hit;
    benchmark::DoNotOptimize(hp);
  }
  count_allocations(state, before);
}
BENCHMARK(BM_Hit_CppInt)->GROUP_COUNTS;

// --- the battle's calls: hit points (`groups`) and a damage of `damage_groups` groups ---

// A number of in_groups random groups whose top group lies in [in_top_min, in_top_max), as a
// saved form and as plain digits.
struct number_text {
  std::string saved, digits;
};

number_text make_number(int in_groups, std::uint64_t in_top_min, std::uint64_t in_top_max, std::uint64_t in_seed) {
  std::mt19937_64 rng(in_seed);
  number_text out;
  for (int g = in_groups - 1; g >= 0; --g) {
    const std::uint64_t v =
        g == in_groups - 1 ? in_top_min + rng() % (in_top_max - in_top_min) : rng() % 10000000000ULL;
    std::string d = std::to_string(v);
    if (g != in_groups - 1) d.insert(0, 10 - d.size(), '0');
    if (!out.saved.empty()) out.saved += '/';
    out.saved += std::to_string(g) + "," + std::to_string(v);
    out.digits += d;
  }
  return out;
}

// The hit points and the damage of one pair of sizes. The hit points carry the max-HP buff's
// factor; the damage is an attack after a critical hit (x1.5) and the damage ratio (a float of
// seven digits), as the damage calculation leaves it: group 0 with a fraction, the groups above at
// the scales the products gave them. With equal sizes the damage's top group is small, so that the
// hit points outlast the run. cpp_int takes the same integer digits.
struct battle_operands {
  infinity_number hp, damage;
  cpp_int hp_int, damage_int;
};

battle_operands make_battle(int in_groups, int in_damage_groups) {
  const number_text hp = make_number(in_groups, 5000000000ULL, 10000000000ULL, 17 + in_groups);
  const std::uint64_t top_max = in_damage_groups == in_groups ? 10 : 10000000000ULL;
  const number_text damage = make_number(in_damage_groups, 1, top_max, 91 + in_damage_groups);
  battle_operands out{big(hp.saved), big(damage.saved), cpp_int(hp.digits), cpp_int(damage.digits)};
  out.hp.multiply(1.2f, true);
  out.damage.multiply(1.5f, true);
  out.damage.multiply(1.0734f, true);
  out.hp_int = out.hp_int * 6 / 5;
  out.damage_int = out.damage_int * 3 / 2 * 10734 / 10000;
  return out;
}

// (groups, damage groups): every gap between the sizes from equal to a one-group damage off a
// huge number, 0, 1, 2, 4, 8 and 16 groups apart and the largest.
void battle_sizes(benchmark::internal::Benchmark* in_b) {
  for (const int n : {1, 3, 8, 30}) {
    std::vector<int> seen;
    for (const int gap : {0, 1, 2, 4, 8, 16, n - 1}) {
      const int m = n - gap;
      if (m < 1 || std::find(seen.begin(), seen.end(), m) != seen.end()) continue;
      seen.push_back(m);
      in_b->Args({n, m});
    }
  }
}

// Taking the damage off: with BelowZero as the play stats take a hit (sub(damage, true, true): a
// killing hit leaves 0), without it as a wallet pays a price (refused when short).
battle_operands battle_of(const benchmark::State& in_state) {
  return make_battle(static_cast<int>(in_state.range(0)), static_cast<int>(in_state.range(1)));
}

template <bool BelowZero>
void BM_GameSub_InfinityNumber(benchmark::State& state) {
  battle_operands o = battle_of(state);
  const infinity_number* damage = &o.damage;
  for (auto _ : state) {
    o.hp.sub(damage, BelowZero, true);
    benchmark::DoNotOptimize(o.hp);
  }
}
BENCHMARK_TEMPLATE(BM_GameSub_InfinityNumber, true)->Apply(battle_sizes);
BENCHMARK_TEMPLATE(BM_GameSub_InfinityNumber, false)->Apply(battle_sizes);

template <bool BelowZero>
void BM_GameSub_CppInt(benchmark::State& state) {
  battle_operands o = battle_of(state);
  for (auto _ : state) {
    if (!(o.hp_int < o.damage_int)) {
      o.hp_int -= o.damage_int;
    } else if (BelowZero) {
      o.hp_int = 0;
    }
    benchmark::DoNotOptimize(o.hp_int);
  }
}
BENCHMARK_TEMPLATE(BM_GameSub_CppInt, true)->Apply(battle_sizes);
BENCHMARK_TEMPLATE(BM_GameSub_CppInt, false)->Apply(battle_sizes);

// A wallet paying a price, both whole numbers as the tables and rewards make them (sub(price,
// false, true)), over the same pairs.
template <bool BelowZero>
void BM_PriceSub_InfinityNumber(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0)), m = static_cast<int>(state.range(1));
  infinity_number wallet = big(make_number(n, 5000000000ULL, 10000000000ULL, 23 + n).saved);
  const infinity_number price = big(make_number(m, 1, m == n ? 10 : 10000000000ULL, 29 + m).saved);
  for (auto _ : state) {
    wallet.sub(&price, BelowZero, true);
    benchmark::DoNotOptimize(wallet);
  }
}
BENCHMARK_TEMPLATE(BM_PriceSub_InfinityNumber, true)->Apply(battle_sizes);
BENCHMARK_TEMPLATE(BM_PriceSub_InfinityNumber, false)->Apply(battle_sizes);

template <bool BelowZero>
void BM_PriceSub_CppInt(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0)), m = static_cast<int>(state.range(1));
  cpp_int wallet(make_number(n, 5000000000ULL, 10000000000ULL, 23 + n).digits);
  const cpp_int price(make_number(m, 1, m == n ? 10 : 10000000000ULL, 29 + m).digits);
  for (auto _ : state) {
    if (!(wallet < price)) {
      wallet -= price;
    } else if (BelowZero) {
      wallet = 0;
    }
    benchmark::DoNotOptimize(wallet);
  }
}
BENCHMARK_TEMPLATE(BM_PriceSub_CppInt, true)->Apply(battle_sizes);
BENCHMARK_TEMPLATE(BM_PriceSub_CppInt, false)->Apply(battle_sizes);

// Healing and rewards: add(x, true) over the same pairs.
void BM_GameAdd_InfinityNumber(benchmark::State& state) {
  battle_operands o = battle_of(state);
  for (auto _ : state) {
    o.hp.add(o.damage, true);
    benchmark::DoNotOptimize(o.hp);
  }
}
BENCHMARK(BM_GameAdd_InfinityNumber)->Apply(battle_sizes);

void BM_GameAdd_CppInt(benchmark::State& state) {
  battle_operands o = battle_of(state);
  for (auto _ : state) {
    o.hp_int += o.damage_int;
    benchmark::DoNotOptimize(o.hp_int);
  }
}
BENCHMARK(BM_GameAdd_CppInt)->Apply(battle_sizes);

// Without the refresh: sub then add, both unnormalised, so that the values come back (the pair is
// timed), with and without the below-zero flag.
template <bool BelowZero>
void BM_SubAddNoRefresh_InfinityNumber(benchmark::State& state) {
  battle_operands o = battle_of(state);
  const infinity_number* damage = &o.damage;
  for (auto _ : state) {
    o.hp.sub(damage, BelowZero, false);
    o.hp.add(o.damage, false);
    benchmark::DoNotOptimize(o.hp);
  }
}
BENCHMARK_TEMPLATE(BM_SubAddNoRefresh_InfinityNumber, true)->Apply(battle_sizes);
BENCHMARK_TEMPLATE(BM_SubAddNoRefresh_InfinityNumber, false)->Apply(battle_sizes);

template <bool BelowZero>
void BM_SubAddNoRefresh_CppInt(benchmark::State& state) {
  battle_operands o = battle_of(state);
  for (auto _ : state) {
    if (!(o.hp_int < o.damage_int)) {
      o.hp_int -= o.damage_int;
    } else if (BelowZero) {
      o.hp_int = 0;
    }
    o.hp_int += o.damage_int;
    benchmark::DoNotOptimize(o.hp_int);
  }
}
BENCHMARK_TEMPLATE(BM_SubAddNoRefresh_CppInt, true)->Apply(battle_sizes);
BENCHMARK_TEMPLATE(BM_SubAddNoRefresh_CppInt, false)->Apply(battle_sizes);

// The checks before a hit or a price (is the damage below the hit points, is the price within the
// wallet) over the same pairs: decided by the sizes where they differ.
void BM_GameCompare_InfinityNumber(benchmark::State& state) {
  const battle_operands o = battle_of(state);
  auto& util = util_infinity_number::instance();
  for (auto _ : state) benchmark::DoNotOptimize(util.compare(&o.hp, &o.damage));
}
BENCHMARK(BM_GameCompare_InfinityNumber)->Apply(battle_sizes);

void BM_GameCompare_CppInt(benchmark::State& state) {
  const battle_operands o = battle_of(state);
  for (auto _ : state) benchmark::DoNotOptimize(o.hp_int.compare(o.damage_int));
}
BENCHMARK(BM_GameCompare_CppInt)->Apply(battle_sizes);

// Compares of two numbers of as many groups that differ in the top group (Top) or only in the
// lowest (Low), as the battle's checks against HP_MIN and max HP and the wallet's price checks make.
template <bool Top>
void BM_CompareDiffer_InfinityNumber(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const infinity_number a = big(make_number(n, 5000000000ULL, 10000000000ULL, 5).saved);
  infinity_number b(a);
  if (Top) {
    b.add(n - 1, decimal(1), true);
  } else {
    b.add(decimal(1), true);
  }
  auto& util = util_infinity_number::instance();
  const infinity_number& cb = b;
  for (auto _ : state) benchmark::DoNotOptimize(util.compare(&a, &cb));
}
BENCHMARK_TEMPLATE(BM_CompareDiffer_InfinityNumber, true)->GROUP_COUNTS;
BENCHMARK_TEMPLATE(BM_CompareDiffer_InfinityNumber, false)->GROUP_COUNTS;

template <bool Top>
void BM_CompareDiffer_CppInt(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const cpp_int a(make_number(n, 5000000000ULL, 10000000000ULL, 5).digits);
  cpp_int unit = 1;
  if (Top) {
    for (int i = 0; i < n - 1; ++i) unit *= 10000000000ULL;
  }
  const cpp_int b = a + unit;
  for (auto _ : state) benchmark::DoNotOptimize(a.compare(b));
}
BENCHMARK_TEMPLATE(BM_CompareDiffer_CppInt, true)->GROUP_COUNTS;
BENCHMARK_TEMPLATE(BM_CompareDiffer_CppInt, false)->GROUP_COUNTS;

// The damage calculation's factors on an attack: x1.5 (a critical hit) and x1.0734 (the damage
// ratio) on a copy of the attack, as each hit makes it; cpp_int as * 3 / 2 and * 10734 / 10000.
void BM_DamageFactors_InfinityNumber(benchmark::State& state) {
  const infinity_number attack = big(make_number(static_cast<int>(state.range(0)), 1, 10000000000ULL, 3).saved);
  for (auto _ : state) {
    infinity_number damage(attack);
    damage.multiply(1.5f, true);
    damage.multiply(1.0734f, true);
    benchmark::DoNotOptimize(damage);
  }
}
BENCHMARK(BM_DamageFactors_InfinityNumber)->GROUP_COUNTS;

void BM_DamageFactors_CppInt(benchmark::State& state) {
  const cpp_int attack(make_number(static_cast<int>(state.range(0)), 1, 10000000000ULL, 3).digits);
  for (auto _ : state) {
    cpp_int damage(attack);
    damage = damage * 3 / 2;
    damage = damage * 10734 / 10000;
    benchmark::DoNotOptimize(damage);
  }
}
BENCHMARK(BM_DamageFactors_CppInt)->GROUP_COUNTS;

// The damage divisor of a PvP hit (500) on a copy of the damage.
void BM_PvpDivide_InfinityNumber(benchmark::State& state) {
  const battle_operands o = make_battle(static_cast<int>(state.range(0)), static_cast<int>(state.range(0)));
  const decimal divisor(500);
  for (auto _ : state) {
    infinity_number damage(o.hp);
    damage.divide(divisor, true);
    benchmark::DoNotOptimize(damage);
  }
}
BENCHMARK(BM_PvpDivide_InfinityNumber)->GROUP_COUNTS;

void BM_PvpDivide_CppInt(benchmark::State& state) {
  const battle_operands o = make_battle(static_cast<int>(state.range(0)), static_cast<int>(state.range(0)));
  for (auto _ : state) {
    cpp_int damage(o.hp_int);
    damage /= 500;
    benchmark::DoNotOptimize(damage);
  }
}
BENCHMARK(BM_PvpDivide_CppInt)->GROUP_COUNTS;

// --- texts at 8 groups: the display text and saved form, full digits for cpp_int ---

void BM_Text_InfinityNumberToString(benchmark::State& state) {
  const infinity_number a = big(make_operands(8).saved_a);
  for (auto _ : state) benchmark::DoNotOptimize(a.ToString());
}
BENCHMARK(BM_Text_InfinityNumberToString);

void BM_Text_InfinityNumberSavedForm(benchmark::State& state) {
  const infinity_number a = big(make_operands(8).saved_a);
  auto& util = util_infinity_number::instance();
  for (auto _ : state) benchmark::DoNotOptimize(util.convert_to_str(&a, -1));
}
BENCHMARK(BM_Text_InfinityNumberSavedForm);

void BM_Text_CppIntToString(benchmark::State& state) {
  const cpp_int a(make_operands(8).digits_a);
  for (auto _ : state) benchmark::DoNotOptimize(a.str());
}
BENCHMARK(BM_Text_CppIntToString);

// --- decimal against cpp_dec_float_50 ---

const char* const X_TEXT = "12345678901.2345678";
const char* const Y_TEXT = "3.14159265358979";

template <class T, class Op>
void run_binary(benchmark::State& state, const T& in_x, const T& in_y, Op in_op) {
  T x = in_x, y = in_y;
  for (auto _ : state) {
    benchmark::DoNotOptimize(x);
    benchmark::DoNotOptimize(y);
    T r = in_op(x, y);
    benchmark::DoNotOptimize(r);
  }
}

void BM_DecimalAdd(benchmark::State& state) {
  run_binary(state, *decimal::parse(X_TEXT), *decimal::parse(Y_TEXT), [](const decimal& a, const decimal& b) { return a + b; });
}
BENCHMARK(BM_DecimalAdd);
void BM_DecimalMul(benchmark::State& state) {
  run_binary(state, *decimal::parse(X_TEXT), *decimal::parse(Y_TEXT), [](const decimal& a, const decimal& b) { return a * b; });
}
BENCHMARK(BM_DecimalMul);
void BM_DecimalDiv(benchmark::State& state) {
  run_binary(state, *decimal::parse(X_TEXT), *decimal::parse(Y_TEXT), [](const decimal& a, const decimal& b) { return a / b; });
}
BENCHMARK(BM_DecimalDiv);
void BM_DecimalFromFloat(benchmark::State& state) {
  float f = 1.5f;
  for (auto _ : state) {
    benchmark::DoNotOptimize(f);
    benchmark::DoNotOptimize(decimal::from_float(f));
  }
}
BENCHMARK(BM_DecimalFromFloat);

void BM_DecFloat50Add(benchmark::State& state) {
  run_binary(state, cpp_dec_float_50(X_TEXT), cpp_dec_float_50(Y_TEXT),
             [](const cpp_dec_float_50& a, const cpp_dec_float_50& b) { return cpp_dec_float_50(a + b); });
}
BENCHMARK(BM_DecFloat50Add);
void BM_DecFloat50Mul(benchmark::State& state) {
  run_binary(state, cpp_dec_float_50(X_TEXT), cpp_dec_float_50(Y_TEXT),
             [](const cpp_dec_float_50& a, const cpp_dec_float_50& b) { return cpp_dec_float_50(a * b); });
}
BENCHMARK(BM_DecFloat50Mul);
void BM_DecFloat50Div(benchmark::State& state) {
  run_binary(state, cpp_dec_float_50(X_TEXT), cpp_dec_float_50(Y_TEXT),
             [](const cpp_dec_float_50& a, const cpp_dec_float_50& b) { return cpp_dec_float_50(a / b); });
}
BENCHMARK(BM_DecFloat50Div);

}  // namespace
