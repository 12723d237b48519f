// ns_unit::util_ability_use: what a unit's abilities do when they fire, by the ability's kind: its
// linked skill, its buff on the targets it finds, its linked sub-equipment; and the berserker mode
// on a unit: the timed state (a BUFF_BERSERKER cooldown) in which the unit fights with raised
// attack, attack speed and move speed, drawn black, and the hero changes into its berserker form
// under a darkened screen. The links from abilities to skills, buffs, sub-equipment and
// cooldowns are the converters; with them empty every use by kind answers false. Its four parts
// (skill, buff, make and etc) are made once by init. Shared, main thread only.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "src/model/battle/objects/cooltime/cooltime_enum.h"
#include "src/services/game/stat_enum.h"
#include "src/services/game/team_enum.h"

namespace ns_ability {
class ability_stat_data;
}  // namespace ns_ability

namespace ns_unit::hero {
class hero_info;
}  // namespace ns_unit::hero

namespace ns_unit {

class unit;
class unit_revival_data;
class unit_stat;
class util_ability_use_buff;
class util_ability_use_etc;
class util_ability_use_make;
class util_ability_use_skill;

class util_ability_use {
 public:
  static constexpr const char* TAG = "ns_unit.util_ability_use";
  // The screen's dimming when the hero enters or leaves berserker mode.
  static constexpr float BERSERKER_FADE_DURATION = 0.5f;
  static constexpr float BERSERKER_FADE_ALPHA = 0.6f;

  using unit_list = std::vector<unit*>;
  using team_type = ns_team::team_enum::team_type;

  static util_ability_use& instance();
  ~util_ability_use();

  // Makes the four parts afresh; true.
  bool init();

  // False for a missing unit or container, or a cooldown kind no ability is linked to (the
  // cooldown then ends as a buff); otherwise the ability acts, its cooldown restarts and true.
  bool use_ability_when_cooltime_end(unit* in_unit, ns_cooltime::cooltime_enum::type in_cooltime_type) const;
  // By the ability's kind: BUFF and DEBUFF lay its buff, EQUIPMENT_SUB readies its sub-equipment,
  // SKILL fires its skill; false for any other kind and for a missing record, unit or row.
  bool use_ability(unit* in_unit, const ns_ability::ability_stat_data* in_ability_stat_data) const;
  bool use_skill(unit* in_unit, const ns_ability::ability_stat_data* in_ability_stat_data, bool in_is_once,
                 bool in_is_force) const;
  bool use_skill_using_target(unit* in_unit, const ns_ability::ability_stat_data* in_ability_stat_data, unit* in_target,
                              bool in_is_once, bool in_is_force) const;
  bool use_skill_using_target(unit* in_unit, const ns_ability::ability_stat_data* in_ability_stat_data,
                              const unit_list& in_target_list, bool in_is_once, bool in_is_force) const;
  bool use_buff(unit* in_unit, const ns_ability::ability_stat_data* in_ability_stat_data) const;
  bool use_buff(unit* in_src, unit* in_target, const ns_ability::ability_stat_data* in_ability_stat_data) const;
  bool use_buff_using_card(const hero::hero_info* in_hero_info,
                           const ns_ability::ability_stat_data* in_ability_stat_data, team_type in_team) const;
  // Nothing is made: false.
  bool use_make() const { return false; }
  // Readies the sub-equipment linked to the ability; false when none is linked.
  bool attack_equipment_sub(unit* in_unit, const ns_ability::ability_stat_data* in_ability_stat_data) const;

  // Replaces a hero whose form does not match by a hero made again in the other form at the same
  // place; false when the form already matches or the side cannot make its hero.
  bool check_hero_transform(unit* in_hero, bool in_is_berserker_start) const;
  // Starts the mode on a live unit (in a state that allows actions when asked): a hero changes
  // form; otherwise, when the mode is not on yet, old berserker buffs go, one chance roll, the
  // cooldown starts and the side's berserker ratios become stat buffs under its id. A mode whose
  // cooldown a BERSERKER buff has just started takes its buffs under that entry's id. The unit goes
  // back to its basic state unless it uses a skill, and is drawn black (a hero: the screen
  // dims). False for a duration of 0 or less, a failed roll or a refused cooldown.
  bool berserker_start(unit* in_unit, unit* in_from, float in_prob, float in_duration, bool in_is_check_state) const;
  // Drops the stat buffs of the unit's berserker id; false when it has none.
  bool berserker_buff_restore(unit* in_unit) const;
  // One berserker stat buff (buff type ETC); false for no stats, an id below 0, no stat or a
  // ratio of zero.
  bool berserker_buff(unit_stat* in_unit_stat, int in_id, stat_enum::index in_stat_index, float in_ratio,
                      team_type in_maker_team, int in_maker_unit_id) const;
  // The hero's look entering and leaving the mode: its side's hero manager takes its move
  // velocity and the screen fades to (or back from) 0.6 black over 0.5 s.
  bool berserker_start_hero(unit* in_hero) const;
  bool berserker_end_hero(unit* in_hero) const;
  // Ends the mode on a live unit: a hero changes back; otherwise the BUFF_BERSERKER cooldown is
  // removed, with in_need_restore_detail the berserker buffs go (model speed and attack cooldown
  // renewed), and the unit takes back its colour. in_id is the cooldown entry that has just run
  // out when the end comes from that entry (-1 otherwise): the mode then ends although its
  // cooldown is already gone. False when the mode is not on.
  bool berserker_end(unit* in_unit, int in_id, bool in_need_restore_detail) const;
  // The side's list of that kind revives the record; false for a record of no hit points or
  // without that battle side or list.
  bool use_revival(const unit_revival_data* in_revival_data) const;
  bool invincible_after_revival(unit* in_unit) const {
    (void)in_unit;
    return false;
  }

  util_ability_use_skill* util_skill() const { return skill_.get(); }
  util_ability_use_buff* util_buff() const { return buff_.get(); }
  util_ability_use_make* util_make() const { return make_.get(); }
  util_ability_use_etc* util_etc() const { return etc_.get(); }

 private:
  util_ability_use();

  std::unique_ptr<util_ability_use_skill> skill_;
  std::unique_ptr<util_ability_use_buff> buff_;
  std::unique_ptr<util_ability_use_make> make_;
  std::unique_ptr<util_ability_use_etc> etc_;
};

}  // namespace ns_unit
