// tw_test::long_tests: whether the long forms of the seeded and differential runs are asked for
// (TW_LONG_TESTS=1). ./test runs their short forms, which walk the same paths with fewer seeds,
// steps or frames.
#pragma once

#include <cstdlib>
#include <string_view>

namespace tw_test {

inline bool long_tests() {
  const char* value = std::getenv("TW_LONG_TESTS");
  return value != nullptr && *value != '\0' && std::string_view(value) != "0";
}

}  // namespace tw_test
