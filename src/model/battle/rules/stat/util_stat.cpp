/*
 * Derives a unit's hit points from its base stats and level and writes them into the HP item of
 * its stat set. Calls that cannot be served return false before anything is written.
 */
#include "src/model/battle/rules/stat/util_stat.h"

#include "src/model/battle/rules/stat/unit_base_stat.h"
#include "src/model/battle/rules/stat/unit_stat.h"
#include "src/framework/core/infinity_number.h"

namespace ns_unit {

bool util_stat::refresh_stat(unit_enum::unit_type in_unit_type, unit_stat* in_stat,
                             const unit_base_stat* in_base_stat, std::int64_t in_level) const {
  if (!in_stat || !in_base_stat || in_level < 1 || in_unit_type == unit_enum::unit_type::HERO) return false;
  return refresh_stat_hp(in_stat, in_base_stat, in_level);
}

bool util_stat::refresh_stat_hp(unit_stat* in_stat, const unit_base_stat* in_base_stat, std::int64_t in_level) const {
  if (!in_stat || !in_base_stat || in_level < 1) return false;
  stat_item_infinity_abstract* hp = in_stat->get_infinity_stat(stat_enum::index::HP);
  if (!hp) return false;
  // 64-bit product: a large increment at a high level must not wrap.
  const std::int64_t increase = static_cast<std::int64_t>(in_base_stat->lv_inc_hp()) * (in_level - 1);
  std::int64_t total = in_base_stat->base_hp();
  // Level 1 gives an increase of 0, and a negative increment is ignored, leaving base_hp. With
  // base 100, increment 10 and level 5 the total is 140.
  if (increase > 0) total += increase;
  hp->set_origin_value(lib_infinity_number::infinity_number(total));
  return true;
}

}  // namespace ns_unit
