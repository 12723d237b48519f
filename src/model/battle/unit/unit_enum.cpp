/*
 * Defines HP_MIN out of line, since the header only forward-declares infinity_number and cannot
 * construct one.
 */
#include "src/model/battle/unit/unit_enum.h"

#include "src/framework/core/infinity_number.h"

namespace ns_unit {

const lib_infinity_number::infinity_number& unit_enum::HP_MIN() {
  static const lib_infinity_number::infinity_number value(1.0f);
  return value;
}

}  // namespace ns_unit
