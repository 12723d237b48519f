// ns_unit::util_buff: lays a skill effect's buff or debuff on a unit. A timed buff becomes an entry
// of the unit's cooldown set (its kind names the buff, its id this instance; unique kinds replace
// the running entry instead of stacking), whose id also keys the stat buffs and the
// damage-over-time record it lays, so that util_buff_restore can undo exactly this instance when
// the entry ends. Instant effects (heal, the wind push) act at once. It also builds the
// damage-over-time records that poison-like effects carry. Stateless, shared; main thread only.
#pragma once

#include <memory>

#include "src/model/battle/objects/buff/buff_enum.h"
#include "src/model/battle/unit/hurt_dps_data.h"
#include "src/model/battle/unit/unit_enum.h"

namespace ns_buff {
class buff_data;
}  // namespace ns_buff

namespace ns_skill {
class skill_effect_data;
}  // namespace ns_skill

namespace ns_unit {

class unit;
class unit_stat;

class util_buff {
 public:
  static constexpr const char* TAG = "ns_unit.util_buff";
  // Shortest duration a timed buff may have, in seconds.
  static constexpr float DURATION_MIN = 0.1f;
  // Shortest wind push that moves a unit.
  static constexpr float KNOCK_BACK_MIN = 0.1f;
  // Bounds of a damage-over-time share.
  static constexpr float DPS_RATIO_MAX = 5.0f;

  static util_buff& instance();

  // Applies the effect's buff to the unit's main unit; false for no effect or unit, a dead unit,
  // an unknown buff, a refused check or roll, and for a buff whose action did not take (a shield
  // works through its cooldown entry alone and still answers false).
  bool do_buff(unit* in_unit, unit* in_from_unit, const ns_skill::skill_effect_data* in_effect) const;
  // A live target, an effect and a row; a timed buff needs at least 0.1 s; then the roll.
  bool check_enable(unit* in_target, const ns_skill::skill_effect_data* in_effect,
                    const ns_buff::buff_data* in_buff_data) const;
  // False for a chance of 0 or less and for a target without stats or abilities; else the roll.
  bool check_enable_prob(unit* in_target, const ns_buff::buff_data* in_buff_data, float in_probability) const;
  // The buff's own action on the target (see the table in the source); in_cooltime_id is the
  // entry that times this instance, -1 for none.
  bool do_buff_internal(unit* in_target, unit* in_from_unit, const ns_skill::skill_effect_data* in_effect,
                        int in_cooltime_id, const ns_buff::buff_data* in_buff_data) const;
  // A stat buff under the entry's id (an entry of the buff's kind is started when none is given):
  // attack speed, attack, slow (attack speed and move speed down) or every resistance; false for
  // a buff without stats to change (defence has none).
  bool stat_buff(unit* in_unit, unit* in_from_unit, ns_buff::buff_enum::index in_buff_index, float in_ratio,
                 float in_duration, int in_cooltime_id) const;
  // Maximum HP times the effect's ratio added, the gauge refreshed and the amount floated in the
  // heal style; false for a dead or missing target, a ratio not above 0 or a refused add.
  bool heal(unit* in_target, unit* in_from_unit, const ns_skill::skill_effect_data* in_effect) const;
  // Moves the target at once by the distance, away from the maker's side (right without maker),
  // and puts it into its hurt state; false below 0.1, without target or record, and for a
  // monster whose row forbids knock-back.
  bool knock_back(unit* in_target, unit* in_from_unit, float in_distance) const;

  // The damage-over-time record a poison-like buff of this unit carries: the side's hero attack,
  // the share clamped to 0..5 (1 when not above 0); none without unit or stats, or for a buff that
  // does not tick.
  std::shared_ptr<hurt_dps_data> make_dps_data(unit* in_unit, ns_buff::buff_enum::index in_buff_index,
                                               float in_ratio) const;
  std::shared_ptr<hurt_dps_data> make_dps_data(unit* in_unit, unit_enum::unit_type in_unit_type, int in_unit_index,
                                               const unit_stat* in_unit_stat, ns_buff::buff_enum::index in_buff_index,
                                               float in_ratio) const;

  // Rules no unit of the game has: they decide nothing.
  bool has_immunity(const unit*, ns_buff::buff_enum::index) const { return false; }
  float get_resistance(const unit*, ns_buff::buff_enum::index) const { return 0.0f; }
  bool stat_tansfer(const unit*, const unit*) const { return false; }
  bool check_dead_after_dazzle(const unit*) const { return false; }
  bool check_heal_when_shield_pet_pochi(const unit*) const { return false; }
  bool check_atk_speed_reduce_after_wind_pressure(const unit*, const unit*) const { return false; }
  bool check_def_reduce_when_gravity(const unit*, const unit*) const { return false; }
  bool set_hurt_damage_reduce_at_sky_unit(const unit*) const { return false; }
  // Only whether both are present.
  bool set_shield_stone(const unit* in_unit, const ns_skill::skill_effect_data* in_effect) const {
    return in_unit && in_effect;
  }
  // The way a unit's blows push: LEFT for the enemy side, RIGHT otherwise, NONE without unit.
  unit_enum::dir get_knock_back_from_unit_dir(const unit* in_unit) const;

 private:
  util_buff() = default;
};

}  // namespace ns_unit
