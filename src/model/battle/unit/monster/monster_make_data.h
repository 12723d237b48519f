// ns_unit::monster::monster_make_data: the request to make one monster: the unit fields, plus a
// ready stat set for a summoned monster (null for a table monster, which takes its stats from its
// row and level) and the extra information the actor's set_unit_info hook receives. The in-game
// type and the summon damage reduction are carried for the callers. Never changed after
// construction.
#pragma once

#include <memory>

#include "src/model/battle/rules/stat/unit_stat.h"
#include "src/model/battle/unit/unit_make_data.h"
#include "src/framework/core/enums.h"

namespace ns_unit::monster {

class monster_make_data : public unit_make_data {
 public:
  static constexpr const char* TAG = "ns_unit.monster.monster_make_data";

  // Unit type MONSTER, awakening level -1.
  monster_make_data(int in_id, int in_index, std::int64_t in_lv, int in_ingame_type,
                    ns_team::team_enum::team_type in_team, float in_live_duration, unit_enum::make_type in_make_type,
                    int in_maker_id, std::shared_ptr<unit_stat> in_stat, obj_list in_additional_info_list,
                    float in_attack_hurt_damage_reduce_summon)
      : unit_make_data(unit_enum::unit_type::MONSTER, in_id, in_index, in_lv, -1, in_team, in_make_type, in_maker_id,
                       in_live_duration),
        ingame_type_(in_ingame_type),
        stat_(std::move(in_stat)),
        additional_info_list_(std::move(in_additional_info_list)),
        attack_hurt_damage_reduce_summon_(in_attack_hurt_damage_reduce_summon) {}

  int ingame_type() const { return ingame_type_; }
  const std::shared_ptr<unit_stat>& stat() const { return stat_; }
  const obj_list& additional_info_list() const { return additional_info_list_; }
  float attack_hurt_damage_reduce_summon() const { return attack_hurt_damage_reduce_summon_; }

 private:
  int ingame_type_ = -1;
  std::shared_ptr<unit_stat> stat_;
  obj_list additional_info_list_;
  float attack_hurt_damage_reduce_summon_ = 0.0f;
};

}  // namespace ns_unit::monster
