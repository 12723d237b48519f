// ns_unit::stat_item_attack_speed: the attack interval in seconds (a positive buff shortens it), at
// least 0.1; its origin-buff amounts fold in as a ratio.
#pragma once

#include "src/model/battle/rules/stat/stat_item_abstract.h"

namespace ns_unit {

class stat_item_attack_speed : public stat_item_abstract {
 public:
  stat_item_attack_speed() : stat_item_abstract(stat_enum::index::ATTACK_SPEED, stat_enum::ATTACK_SPEED_MIN, 0.0f) {}

  bool calc_value() override { return store_value(util_calc_value().calc_type3(*this)); }
  bool calc_origin_value() override { return store_origin_value(util_calc_origin_value().calc_type3(*this)); }
  bool buff_origin_value(float in_value) override { return fold_origin_ratio(in_value); }
};

}  // namespace ns_unit
