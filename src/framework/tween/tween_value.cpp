/*
 * Formats a count-up's value by number kind and comma setting.
 */
#include "src/framework/tween/tween_value.h"

#include "src/framework/core/util_mgr.h"

namespace ns_tween {

std::string tween_value::format(float in_value, bool in_is_float, bool in_use_comma) {
  auto& u = util_mgr::instance();
  if (in_is_float) return in_use_comma ? u.str_num(in_value) : util_mgr::str_float(in_value);
  // Whole-number tweens deliver fractions in between: 2.5 prints as 2, 3.5 as 4.
  const std::int64_t n = u.convert_to_long(in_value);
  return in_use_comma ? u.str_num(n) : std::to_string(n);
}

}  // namespace ns_tween
