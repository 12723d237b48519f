/*
 * Drives the fill image of a unit's bar, swapping its sprite by side and its fill by remaining hit
 * points.
 */
#include "src/model/battle/unit/hp_gauge.h"

#include <algorithm>

#include "src/framework/core/util_infinity_number.h"

namespace ns_unit {

bool hp_gauge::set_type(unit_enum::hp_gauge_type in_type) {
  engine::ui::image* image = img_gauge_.get();
  const engine::sprites::sprite_ptr& sprite = get_sprite(in_type);
  if (!image || !sprite) return false;
  image->set_sprite(sprite);
  return true;
}

bool hp_gauge::set_ratio(const lib_infinity_number::infinity_number* in_hp,
                         const lib_infinity_number::infinity_number* in_max_hp) {
  engine::ui::image* image = img_gauge_.get();
  if (!image || !in_hp || !in_max_hp) return false;
  // The clamp keeps the fill valid when HP is outside its range: 150 of 100 gives 1.5 and shows as
  // a full bar.
  image->set_fill_amount(std::clamp(lib_infinity_number::util_infinity_number::instance().calc_ratio(in_hp, in_max_hp), 0.0f, 1.0f));
  return true;
}

}  // namespace ns_unit
