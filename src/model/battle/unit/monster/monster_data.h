// ns_unit::monster::monster_data: one row of the monster table "data/monster": the unit values
// every kind shares (with the attack and HP ratios a summoned monster takes from its summoner),
// its type and its passive skill, which the row carries and no battle rule reads. A monster faces
// left unless its index is one of the few drawn facing right. Read-only once the table holds it,
// but for the re-localisation of its name.
#pragma once

#include "src/model/battle/objects/skill_enum.h"
#include "src/model/battle/unit/monster/json_data.h"
#include "src/model/battle/unit/monster_enum.h"
#include "src/model/battle/unit/unit_local_data.h"

namespace ns_unit::monster {

class monster_data : public unit_local_data {
 public:
  static constexpr const char* TAG = "ns_unit.monster.monster_data";

  monster_enum::index monster_index() const { return static_cast<monster_enum::index>(index()); }
  monster_enum::type type() const { return type_; }
  ns_skill::skill_enum::index passive_skill_index() const { return passive_skill_index_; }
  float passive_skill_duration() const { return passive_skill_duration_; }
  float passive_skill_ratio() const { return passive_skill_ratio_; }
  float passive_skill_probability() const { return passive_skill_probability_; }
  ns_skill::skill_enum::target_type passive_skill_target_type() const { return passive_skill_target_type_; }

  // The shared base info, stats and ratios, the facing, then the type and passive skill; false for
  // no record.
  bool load(const json_data* in_data);
  // The facing of the base stats by the monster index; false without base stats.
  bool set_dir();

 private:
  monster_enum::type type_ = monster_enum::type::NONE;
  ns_skill::skill_enum::index passive_skill_index_ = ns_skill::skill_enum::index::NONE;
  float passive_skill_duration_ = -1.0f;
  float passive_skill_ratio_ = -1.0f;
  float passive_skill_probability_ = -1.0f;
  ns_skill::skill_enum::target_type passive_skill_target_type_ = ns_skill::skill_enum::target_type::NONE;
};

}  // namespace ns_unit::monster
