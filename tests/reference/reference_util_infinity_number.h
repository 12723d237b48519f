// reference_infinity_number::util_infinity_number: the big number's shared services as they
// were first built (comparison sorts both key lists), kept as the differential test's reference.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "src/framework/core/decimal.h"
#include "tests/reference/reference_infinity_number.h"
#include "src/framework/core/infinity_number_enum.h"

namespace reference_infinity_number {

class util_infinity_number {
 public:
  static constexpr const char* TAG = "lib_infinity_number.util_infinity_number";
  // A saved form naming a group above this is hostile or corrupt: the piece is skipped.
  static constexpr int MAX_GROUP_INDEX = 100000;
  // A saved form with more accepted pieces than this is refused whole (a real number has a
  // handful of groups; normalising thousands would stall the frame).
  static constexpr int MAX_GROUP_COUNT = 1000;

  static util_infinity_number& instance();

  // (Re)fill the letter list with "a".."z".
  bool init();
  bool init_symbol_list();
  const std::vector<std::string>& symbol_list() const { return symbol_list_; }

  // --- Arithmetic ---
  // The order of in_src against in_target; sorts both key lists. NONE when in_src is missing,
  // BIG when in_target is missing; a target without groups counts as zero (zero against zero
  // is SAME). Fractions are ignored (0.5 and 0.3 are SAME).
  infinity_number_enum::compare_result compare(infinity_number* in_src, infinity_number* in_target) const;
  // current / maximum as a float, for gauges; 0 when either is missing or the maximum is zero.
  // Numbers beyond the decimal's range are compared by their two highest groups.
  float calc_ratio(const infinity_number* in_value_current, const infinity_number* in_value_max) const;
  // A copy of the first minus the second, clamped at zero; null when either is missing.
  std::shared_ptr<infinity_number> sub(const infinity_number* in_first, infinity_number* in_second) const;
  // A copy of the first divided by the value of the second (unchanged when that is zero); null
  // when either is missing. A divisor beyond the decimal's range divides exactly group-shifted.
  std::shared_ptr<infinity_number> divide(const infinity_number* in_first, const infinity_number* in_second) const;

  // --- Texts ---
  // The number's display text with thousands separators; "" when missing.
  std::string str_num(const infinity_number* in_infinity_number) const;
  // main[.sub] with thousands separators when asked, then the suffix of in_digit.
  std::string str_digit(int in_digit, std::uint64_t in_value_main, std::string_view in_str_value_sub,
                        bool in_use_comma) const;
  // The decimal's own text, then the suffix of in_digit.
  std::string str_digit(int in_digit, const decimal& in_value) const;
  // Appends the suffix of in_digit; false (nothing appended) without letters or below group 1.
  bool str_digit_internal(int in_digit, std::string& io_str) const;
  // The saved form, highest group first, at most in_digit_count_max entries when that is 0 or
  // more (a limit of 0 still writes one); "" for zero or a missing number.
  std::string convert_to_str(const infinity_number* in_number, int in_digit_count_max) const;
  // Reads a saved form; null when nothing in it is accepted.
  std::shared_ptr<infinity_number> convert_from_str(std::string_view in_str) const;

 private:
  util_infinity_number() { init(); }

  std::vector<std::string> symbol_list_;
};

}  // namespace reference_infinity_number
