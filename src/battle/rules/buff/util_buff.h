// ns_unit::util_buff: lays a skill effect's buff on a unit: the checks and the probability roll,
// the buff's cooldown entry (its life; unique kinds replace the running one) and icon, then the
// buff's own action: a damage-over-time record, a stun, dazzle or flattening, a stat buff under
// the entry's id, a heal, a wind push. Also makes the damage-over-time records that poison-like
// buffs carry. Berserker form joins it with the ability actions. Stateless, shared; main thread.
#pragma once

#include <memory>

#include "src/battle/objects/buff/buff_data.h"
#include "src/battle/objects/buff/buff_enum.h"
#include "src/battle/unit/hurt_dps_data.h"
#include "src/battle/unit/unit_enum.h"

namespace ns_skill {
class skill_effect_data;
}  // namespace ns_skill

namespace ns_unit {

class unit;
class unit_stat;

class util_buff {
 public:
  static constexpr const char* TAG = "ns_unit.util_buff";

  static util_buff& instance();

  // False without effect or target, for a dead target or a buff without row, when the checks or
  // the roll refuse, or when the buff's action answers false.
  bool do_buff(unit* in_unit, unit* in_from, const ns_skill::skill_effect_data* in_effect) const;
  // An effect, a row and a live target; a buff with a cooldown kind needs 0.1 s at least; then
  // the probability roll.
  bool check_enable(unit* in_unit, const ns_skill::skill_effect_data* in_effect, const ns_buff::buff_data* in_row) const;
  // False for a probability of 0 or less or a target without stats or abilities; else the roll.
  bool check_enable_prob(unit* in_unit, const ns_buff::buff_data* in_row, float in_probability) const;
  bool do_buff_internal(unit* in_unit, unit* in_from, const ns_skill::skill_effect_data* in_effect, int in_cooltime_id,
                        const ns_buff::buff_data* in_row) const;
  // A ratio buff under the entry's id (an entry is started first without one).
  bool stat_buff(unit* in_unit, unit* in_from, ns_buff::buff_enum::index in_buff_index, float in_ratio,
                 float in_duration, int in_cooltime_id) const;
  // Maximum HP times the effect's ratio, shown in the HEAL style.
  bool heal(unit* in_unit, unit* in_from, const ns_skill::skill_effect_data* in_effect) const;
  // Moves the target by the distance away from the maker's side, into its hurt state.
  bool knock_back(unit* in_unit, unit* in_from, float in_distance) const;

  // The record of a damage-over-time buff made by the unit; null without unit or stats, or for
  // a buff that does not tick.
  std::shared_ptr<hurt_dps_data> make_dps_data(unit* in_unit, ns_buff::buff_enum::index in_buff_index,
                                               float in_ratio) const;
  std::shared_ptr<hurt_dps_data> make_dps_data(unit* in_unit, unit_enum::unit_type in_unit_type, int in_unit_index,
                                               const unit_stat* in_stat, ns_buff::buff_enum::index in_buff_index,
                                               float in_ratio) const;

 private:
  util_buff() = default;
};

}  // namespace ns_unit
