// Cost of the big number and of the decimal against Boost.Multiprecision on the same operands:
// infinity_number against cpp_int (exact integers) and cpp_dec_float_50 (50 significant digits),
// and decimal against cpp_dec_float_50. Allocations per operation are counted through the global
// allocator (the target: none for an add on a normalised number of up to 8 groups).
#include <benchmark/benchmark.h>

#include <boost/multiprecision/cpp_dec_float.hpp>
#include <boost/multiprecision/cpp_int.hpp>
#include <cstdlib>
#include <new>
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

using lib_infinity_number::infinity_number;
using lib_infinity_number::util_infinity_number;
using boost::multiprecision::cpp_dec_float_50;
using boost::multiprecision::cpp_int;

// Two normalised 8-group numbers (about 10^79) as saved forms and as plain digits.
const char* const A_SAVED = "7,1234567890/6,2345678901/5,3456789012/4,4567890123/3,5678901234/2,6789012345/1,7890123456/0,8901234567";
const char* const B_SAVED = "7,12345/6,9876543210/5,1111111111/4,2222222222/3,3333333333/2,4444444444/1,5555555555/0,6666666666";
const char* const A_DIGITS = "12345678902345678901345678901245678901235678901234678901234578901234568901234567";
const char* const B_DIGITS = "123459876543210111111111122222222223333333333444444444455555555556666666666";

infinity_number big(const char* in_saved) { return *util_infinity_number::instance().convert_from_str(in_saved); }

void count_allocations(benchmark::State& state, std::size_t in_before) {
  state.counters["allocs_per_op"] =
      static_cast<double>(g_allocations - in_before) / static_cast<double>(state.iterations());
}

// --- add ---

void BM_InfinityNumberAdd(benchmark::State& state) {
  infinity_number a = big(A_SAVED);
  const infinity_number b = big(B_SAVED);
  const std::size_t before = g_allocations;
  for (auto _ : state) {
    a.add(b, true);
    benchmark::DoNotOptimize(a);
  }
  count_allocations(state, before);
}
BENCHMARK(BM_InfinityNumberAdd);

void BM_CppIntAdd(benchmark::State& state) {
  cpp_int a(A_DIGITS);
  const cpp_int b(B_DIGITS);
  const std::size_t before = g_allocations;
  for (auto _ : state) {
    a += b;
    benchmark::DoNotOptimize(a);
  }
  count_allocations(state, before);
}
BENCHMARK(BM_CppIntAdd);

void BM_CppDecFloat50Add(benchmark::State& state) {
  cpp_dec_float_50 a(A_DIGITS);
  const cpp_dec_float_50 b(B_DIGITS);
  const std::size_t before = g_allocations;
  for (auto _ : state) {
    a += b;
    benchmark::DoNotOptimize(a);
  }
  count_allocations(state, before);
}
BENCHMARK(BM_CppDecFloat50Add);

// --- multiply: by 2 and back by 0.5 (two scalings per iteration, the number stays the same size)

void BM_InfinityNumberMultiplyPair(benchmark::State& state) {
  infinity_number a = big(A_SAVED);
  const decimal two(2);
  const decimal half = *decimal::parse("0.5");
  for (auto _ : state) {
    a.multiply(two, true);
    a.multiply(half, true);
    benchmark::DoNotOptimize(a);
  }
}
BENCHMARK(BM_InfinityNumberMultiplyPair);

void BM_CppIntMultiplyPair(benchmark::State& state) {
  cpp_int a(A_DIGITS);
  for (auto _ : state) {
    a *= 2;
    a /= 2;
    benchmark::DoNotOptimize(a);
  }
}
BENCHMARK(BM_CppIntMultiplyPair);

void BM_CppDecFloat50MultiplyPair(benchmark::State& state) {
  cpp_dec_float_50 a(A_DIGITS);
  const cpp_dec_float_50 two(2), half("0.5");
  for (auto _ : state) {
    a *= two;
    a *= half;
    benchmark::DoNotOptimize(a);
  }
}
BENCHMARK(BM_CppDecFloat50MultiplyPair);

// --- compare ---

void BM_InfinityNumberCompare(benchmark::State& state) {
  infinity_number a = big(A_SAVED);
  infinity_number b = big(B_SAVED);
  auto& util = util_infinity_number::instance();
  for (auto _ : state) benchmark::DoNotOptimize(util.compare(&a, &b));
}
BENCHMARK(BM_InfinityNumberCompare);

void BM_CppIntCompare(benchmark::State& state) {
  const cpp_int a(A_DIGITS), b(B_DIGITS);
  for (auto _ : state) benchmark::DoNotOptimize(a.compare(b));
}
BENCHMARK(BM_CppIntCompare);

void BM_CppDecFloat50Compare(benchmark::State& state) {
  const cpp_dec_float_50 a(A_DIGITS), b(B_DIGITS);
  for (auto _ : state) benchmark::DoNotOptimize(a.compare(b));
}
BENCHMARK(BM_CppDecFloat50Compare);

// --- to text: the display text for the big number, full digits for the others ---

void BM_InfinityNumberToString(benchmark::State& state) {
  const infinity_number a = big(A_SAVED);
  for (auto _ : state) benchmark::DoNotOptimize(a.ToString());
}
BENCHMARK(BM_InfinityNumberToString);

void BM_InfinityNumberSavedForm(benchmark::State& state) {
  const infinity_number a = big(A_SAVED);
  auto& util = util_infinity_number::instance();
  for (auto _ : state) benchmark::DoNotOptimize(util.convert_to_str(&a, -1));
}
BENCHMARK(BM_InfinityNumberSavedForm);

void BM_CppIntToString(benchmark::State& state) {
  const cpp_int a(A_DIGITS);
  for (auto _ : state) benchmark::DoNotOptimize(a.str());
}
BENCHMARK(BM_CppIntToString);

void BM_CppDecFloat50ToString(benchmark::State& state) {
  const cpp_dec_float_50 a(A_DIGITS);
  for (auto _ : state) benchmark::DoNotOptimize(a.str(4, std::ios_base::scientific));
}
BENCHMARK(BM_CppDecFloat50ToString);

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
