#include "engine/nrbf/binding.h"

#include <array>

namespace engine::nrbf {

namespace {

constexpr std::array<std::int32_t, 72> primes = {
    3,      7,       11,      17,      23,      29,      37,      47,      59,      71,      89,      107,
    131,    163,     197,     239,     293,     353,     431,     521,     631,     761,     919,     1103,
    1327,   1597,    1931,    2333,    2801,    3371,    4049,    4861,    5839,    7013,    8419,    10103,
    12143,  14591,   17519,   21023,   25229,   30293,   36353,   43627,   52361,   62851,   75431,   90523,
    108631, 130363,  156437,  187751,  225307,  270371,  324449,  389357,  467237,  560689,  672827,  807403,
    968897, 1162687, 1395263, 1674319, 2009191, 2411033, 2893249, 3471899, 4166287, 4999559, 5999471, 7199369};

bool is_prime(std::int64_t n) {
  if (n < 2) return false;
  if (n % 2 == 0) return n == 2;
  for (std::int64_t d = 3; d * d <= n; d += 2) {
    if (n % d == 0) return false;
  }
  return true;
}

std::int64_t get_prime(std::int64_t min) {
  for (std::int32_t p : primes) {
    if (p >= min) return p;
  }
  for (std::int64_t i = min | 1; i < 0x7FFFFFFF; i += 2) {
    if (is_prime(i) && (i - 1) % 101 != 0) return i;
  }
  return min;
}

}  // namespace

std::int32_t dictionary_hash_size(std::size_t n) {
  if (n == 0) return 0;
  std::int64_t size = 3;
  // A full table grows on the next addition.
  while (static_cast<std::int64_t>(n) > size) size = get_prime(2 * size);
  return static_cast<std::int32_t>(size);
}

}  // namespace engine::nrbf
