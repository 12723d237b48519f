// Cost of the big number against Boost.Multiprecision's cpp_int on the same values, side by side
// at 1, 3, 8 and 30 groups of ten digits: add, add-and-subtract, compare, multiply-then-divide,
// copy (with its allocations, counted through the global allocator) and one battle hit (copy the
// damage, x1.5, take it off the hit points, put it back). Then the decimal against
// cpp_dec_float_50, and the texts.
#include <benchmark/benchmark.h>

#include <boost/multiprecision/cpp_dec_float.hpp>
#include <boost/multiprecision/cpp_int.hpp>
#include <cstdlib>
#include <new>
#include <random>
#include <string>

#include "src/core/decimal.h"
#include "src/core/infinity_number.h"
#include "src/core/util_infinity_number.h"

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
