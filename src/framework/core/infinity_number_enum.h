// infinity_number_enum: the constants of the big number: its default group size and the result
// and operator kinds its arithmetic speaks in.
#pragma once

namespace lib_infinity_number {

class infinity_number_enum {
 public:
  static constexpr const char* TAG = "lib_infinity_number.infinity_number_enum";
  // Decimal digits per group.
  static constexpr int DIGIT_DEFAULT = 10;

  enum operator_type { ADD = 0, SUB = 1, MULTIPLY = 2, DIVIDE = 3 };
  enum compare_result { NONE = 0, BIG = 1, SMALL = 2, SAME = 3 };
};

}  // namespace lib_infinity_number
