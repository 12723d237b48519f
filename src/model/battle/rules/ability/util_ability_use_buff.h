// ns_unit::util_ability_use_buff: lays the buff linked to an ability on the targets it finds by
// the ability's kind (BUFF and STAT on the own side, DEBUFF and ATTACK on the other side). One
// target gets it at once; several are spread over frames, five targets a frame after the first
// (DO_BUFF timer entries holding the target, the source and the effect), so that a large side
// does not take every buff in one frame. Owned by util_ability_use; main thread only.
#pragma once

#include <memory>

#include "src/model/battle/unit/unit_enum.h"
#include "src/framework/core/enums.h"
#include "src/services/game/team_enum.h"

namespace ns_ability {
class ability_container;
class ability_stat_data;
}  // namespace ns_ability

namespace ns_skill {
class skill_effect_data;
}  // namespace ns_skill

namespace ns_unit::hero {
class hero_info;
}  // namespace ns_unit::hero

namespace ns_unit {

class unit;
class unit_stat;

class util_ability_use_buff {
 public:
  static constexpr const char* TAG = "ns_unit.util_ability_use_buff";
  // Targets per frame after the first.
  static constexpr int TARGET_COUNT_PER_FRAME = 5;
  using team_type = ns_team::team_enum::team_type;

  // From a source onto one target at once; false for a missing or dead unit, no record or no
  // linked buff.
  bool use_buff(unit* in_src, unit* in_target, const ns_ability::ability_stat_data* in_ability_stat_data) const;
  // From a unit onto the targets its ability finds.
  bool use_buff(unit* in_unit, const ns_ability::ability_stat_data* in_ability_stat_data) const;
  // From a hero record (no unit, no container) of that side.
  bool use_buff_using_card(const hero::hero_info* in_hero_info,
                           const ns_ability::ability_stat_data* in_ability_stat_data, team_type in_team) const;
  // False for a missing record or row, a kind that lays no buff, no linked buff, no targets, no
  // stat set or no effect; one target at once (its result), several over frames (false without
  // the timer, or when a listed target is missing: the entries already started stay).
  bool use_buff(unit* in_unit, const ns_ability::ability_stat_data* in_ability_stat_data, team_type in_team,
                const unit_stat* in_unit_stat, const ns_ability::ability_container* in_ability_data,
                unit_enum::unit_type in_unit_type, int in_unit_index) const;
  bool use_buff_internal(unit* in_src, unit* in_target, const ns_skill::skill_effect_data* in_effect) const;
  // The frames target number in_position waits: 0 for the first, then one more after every five.
  static int get_delay_frame(int in_position);
  // The DO_BUFF callback: [target, source, effect]; nothing with fewer than three items or once
  // the target is gone.
  static void onUseBuff(const obj_list& in_obj_list);
};

}  // namespace ns_unit
