// ns_unit::game_obj::game_obj_make_data: the request to make one game object: the unit fields
// plus the attack and HP it is built from (times the row's ratios when use_stat_ratio, else the
// level rules apply), buff ratios laid on afterwards and extra information (for a ghost, a
// game_obj_ghost_data first). The summon damage reduction is carried for the callers. Never
// changed after construction.
#pragma once

#include "src/model/battle/unit/unit_make_data.h"
#include "src/framework/core/enums.h"

namespace ns_unit::game_obj {

class game_obj_make_data : public unit_make_data {
 public:
  static constexpr const char* TAG = "ns_unit.game_obj.game_obj_make_data";

  game_obj_make_data(int in_id, int in_index, int in_maker_id, int in_lv, int in_awakening_lv, bool in_use_stat_ratio,
                     int in_unit_attack, int in_unit_hp, float in_unit_attack_buff_ratio, float in_unit_hp_buff_ratio,
                     ns_team::team_enum::team_type in_team, float in_live_duration, obj_list in_additional_info_list,
                     float in_attack_hurt_damage_reduce_summon, unit_enum::make_type in_make_type)
      : unit_make_data(unit_enum::unit_type::GAME_OBJ, in_id, in_index, in_lv, in_awakening_lv, in_team, in_make_type,
                       in_maker_id, in_live_duration),
        use_stat_ratio_(in_use_stat_ratio),
        unit_attack_(in_unit_attack),
        unit_hp_(in_unit_hp),
        unit_attack_buff_ratio_(in_unit_attack_buff_ratio),
        unit_hp_buff_ratio_(in_unit_hp_buff_ratio),
        additional_info_list_(std::move(in_additional_info_list)),
        attack_hurt_damage_reduce_summon_(in_attack_hurt_damage_reduce_summon) {}

  bool use_stat_ratio() const { return use_stat_ratio_; }
  int unit_attack() const { return unit_attack_; }
  int unit_hp() const { return unit_hp_; }
  float unit_attack_buff_ratio() const { return unit_attack_buff_ratio_; }
  float unit_hp_buff_ratio() const { return unit_hp_buff_ratio_; }
  const obj_list& additional_info_list() const { return additional_info_list_; }
  float attack_hurt_damage_reduce_summon() const { return attack_hurt_damage_reduce_summon_; }

 private:
  bool use_stat_ratio_ = false;
  int unit_attack_ = 0;
  int unit_hp_ = 0;
  float unit_attack_buff_ratio_ = 0.0f;
  float unit_hp_buff_ratio_ = 0.0f;
  obj_list additional_info_list_;
  float attack_hurt_damage_reduce_summon_ = 0.0f;
};

}  // namespace ns_unit::game_obj
