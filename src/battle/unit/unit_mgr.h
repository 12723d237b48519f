// ns_unit::unit_mgr: the unit services so far: the level and awakening texts, any unit kind's
// table row and what it says (walking, boss, vorun, bomb), which kinds can be hit, the skill
// cooldown after ability reductions, a unit's battle start, the skill-cooldown event of the skill
// buttons, the attack and hit sounds, and menu figures of units. Plain process-wide manager, main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/vec2.h"
#include "engine/core/vec3.h"
#include "engine/render/sprites.h"
#include "src/battle/rules/ability_enum.h"
#include "src/battle/unit/unit_enum.h"
#include "src/battle/unit/unit_local_data.h"
#include "src/battle/unit/unit_summon_data.h"
#include "src/battle/unit/unit_ui.h"
#include "src/battle/unit/util_sound.h"
#include "src/core/enums.h"
#include "src/core/event.h"
#include "src/core/game/team_enum.h"
#include "src/features/berserker/berserker_enum.h"

namespace ns_ability {
class ability_container;
}  // namespace ns_ability

namespace ns_unit {

class unit;

class unit_mgr {
 public:
  static constexpr const char* TAG = "ns_unit.unit_mgr";
  using ANCHOR_PRESET = logic::enums::ANCHOR_PRESET;

  using delegate_skill_cooltime_set = void(ns_team::team_enum::team_type in_team, unit_enum::unit_type in_unit_type,
                                           int in_unit_index, int in_slot, float in_time);
  // A skill slot's cooldown was (re)started with that many seconds, for the skill buttons.
  ns_custom::event<delegate_skill_cooltime_set> event_skill_cooltime_set;

  static unit_mgr& instance();

  // The row's table move speed; -1 without a row or table stats.
  float get_origin_move_vel(unit_enum::unit_type in_unit_type, int in_unit_index) const;
  // The row's table move speed is above 0.
  bool is_enable_move(const unit* in_unit) const;
  bool is_enable_move(unit_enum::unit_type in_unit_type, int in_unit_index) const;
  // A MONSTER whose row is a boss (BOSS, VORUN or SPECIAL_BOSS), exactly a BOSS, a vorun, the
  // walking bomb.
  bool is_boss(const unit* in_unit) const;
  bool is_boss(unit_enum::unit_type in_unit_type, int in_unit_index) const;
  bool is_boss_pure(const unit* in_unit) const;
  bool is_vorun(const unit* in_unit) const;
  bool is_bomb_type(const unit* in_unit) const;
  // No tutorial step follows an attack.
  bool check_tuto_after_attack(const unit* in_unit) const {
    (void)in_unit;
    return false;
  }
  // A skill's cooldown after the holder's reductions: unchanged without a container, else never
  // below 1 s (no ability shortens it).
  float get_skill_cooltime(float in_origin_time, const ns_ability::ability_container* in_ability_data) const;

  // The unit drops its target and takes its basic state with the change forced; false for none.
  bool battle_start(unit* in_unit) const;
  bool reset_basic_state(unit* in_unit, bool in_is_change_force) const;

  bool dispatch_skill_cooltime_set(ns_team::team_enum::team_type in_team, unit_enum::unit_type in_unit_type,
                                   int in_unit_index, int in_slot, float in_time) {
    return event_skill_cooltime_set.raise(in_team, in_unit_type, in_unit_index, in_slot, in_time);
  }

  // The row of a hero or soldier (the kinds whose tables exist so far); null otherwise.
  std::shared_ptr<unit_local_data> get_unit_local_data(unit_enum::unit_type in_unit_type, int in_unit_index) const;

  // The kinds that can be hit and so carry hit boxes: HERO and MONSTER.
  bool is_hurt_enable_unit(unit_enum::unit_type in_unit_type) const {
    return in_unit_type == unit_enum::unit_type::HERO || in_unit_type == unit_enum::unit_type::MONSTER;
  }

  // The unit's portrait: a soldier's picture; null for other kinds (heroes have none).
  engine::sprites::sprite_ptr get_pic(unit_enum::unit_type in_unit_type, int in_unit_index) const;

  // A figure of the unit under the parent at that anchored position, scale and anchor, dressed
  // with the weapon, armour and berserker form (-1: none); null without a parent or a table row.
  // The figure's model is the one named by the row's file name. The caller destroys its object.
  unit_ui* make_unit_ui(unit_enum::unit_type in_unit_type, int in_unit_index, engine::game_object* in_parent,
                        engine::vec2 in_pos, engine::vec3 in_scale, ANCHOR_PRESET in_anchor, bool in_touch_enable,
                        int in_weapon_index, int in_armor_index, ns_berserker::berserker_enum::index in_berserker_index,
                        bool in_auto_find);
  // The same, scaled so that the figure is in_rect_height high (at most in_max_scale; a height
  // below 1 keeps the given scale).
  unit_ui* make_unit_ui(unit_enum::unit_type in_unit_type, int in_unit_index, engine::game_object* in_parent,
                        engine::vec2 in_pos, ANCHOR_PRESET in_anchor, bool in_touch_enable, float in_rect_height,
                        float in_max_scale);

  // The unit an ability summons; no ability summons one: null.
  std::shared_ptr<unit_summon_data> make_summon_data(ns_ability::ability_enum::index) const { return nullptr; }

  // The sound of a unit's normal attack and of its hit (util_sound); false when none plays.
  bool play_sound_attack(const unit* in_unit, bool in_is_critical) {
    return util_sound_ && util_sound_->play_attack(in_unit, in_is_critical);
  }
  bool play_sound_hit(const unit* in_src_unit, const unit* in_to_unit, bool in_is_critical) {
    return util_sound_ && util_sound_->play_hit(in_src_unit, in_to_unit, in_is_critical);
  }
  ns_unit::util_sound* sound() const { return util_sound_.get(); }

  // "AWAKENING_LV" with the level.
  std::string str_awakening(std::int64_t in_level) const;
  // "LV" with the level; "" for a negative level.
  std::string str_lv(std::int64_t in_level) const;

 private:
  unit_mgr() : util_sound_(std::make_unique<ns_unit::util_sound>()) {}

  std::unique_ptr<ns_unit::util_sound> util_sound_;
};

}  // namespace ns_unit
