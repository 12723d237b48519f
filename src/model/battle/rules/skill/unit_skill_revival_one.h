// ns_unit::unit_skill_revival_one: the slot that revives one fallen hero or soldier of its side.
// It never fires through the ordinary skill choice: the battle scene asks it when a unit falls,
// and a use asks the scene (through the hub's revival event) to bring the accepted unit back.
#pragma once

#include "src/model/battle/rules/skill/unit_skill_revival.h"
#include "src/model/battle/unit/unit_enum.h"

namespace ns_unit {

class unit_skill_revival_one : public unit_skill_revival {
 public:
  static constexpr const char* TAG = "ns_unit.unit_skill_revival_one";

  unit_skill_revival_one(unit* in_owner, ns_skill::skill_enum::index in_skill_index);

  // Accepts a fallen HERO or SOLDIER when the owner lives, uses skills by itself, its selected
  // slot is ready, it may act, and this skill's entry targets ONE; remembers its place and id.
  bool check_enable_after_unit_dead(const unit_dead_data* in_dead_data) override;
  // The revival request for the remembered unit (at the owner's x when its x was 0) with the
  // entry's ratio as hit points; false without owner, remembered unit, abilities or entry.
  bool use_skill(const std::vector<unit*>& in_target_list, bool in_need_notice,
                 const std::shared_ptr<ns_skill::skill_effect_data>& in_effect,
                 ns_skill::skill_enum::target_type in_target_type) override;
  bool is_enable_use() const override { return false; }
  bool is_revival_enable_unit(unit_enum::unit_type in_unit_type, int in_index) const;
};

}  // namespace ns_unit
