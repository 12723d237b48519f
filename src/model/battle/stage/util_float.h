// ns_stage::util_float: the stage formulas take floors and ceilings of quotients in 32-bit float
// arithmetic and read the result back as an int; a result outside the int range is held at its
// end (0 for NaN) rather than left undefined. Stateless.
#pragma once

#include <cmath>
#include <limits>

namespace ns_stage {

class util_float {
 public:
  // floor(in_a / in_b) and ceiling(in_a / in_b), both operands taken as floats.
  static int floor_div(long long in_a, long long in_b) {
    return to_int(std::floor(static_cast<float>(in_a) / static_cast<float>(in_b)));
  }
  static int ceil_div(long long in_a, long long in_b) {
    return to_int(std::ceil(static_cast<float>(in_a) / static_cast<float>(in_b)));
  }
  static int to_int(float in_value) {
    if (std::isnan(in_value)) return 0;
    // 2^31 is the first float past the int range.
    if (in_value >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (in_value < -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(in_value);
  }
};

}  // namespace ns_stage
