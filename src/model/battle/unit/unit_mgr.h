// ns_unit::unit_mgr: the one service every part of the game asks about units without holding
// one: any kind's table row and what it says (walking, boss, vorun, bomb), the object template
// paths "prefab/unit/{kind}/{normal|ghost}/{file}", level, grade and awakening texts, kind and
// attack predicates, summon placement, a side's hero and a unit's maker, the skill-button events,
// the stat refresh of a unit, the skill cooldown after ability reductions, sounds and menu
// figures. It holds no unit and no battle state: only its utilities, the events' listeners, the
// parent of new unit objects (cleared by a battle scene's disposal) and the tutorial flag.
// Plain process-wide manager, main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/vec2.h"
#include "engine/core/vec3.h"
#include "engine/render/sprites.h"
#include "src/model/battle/objects/global_buff/global_buff_enum.h"
#include "src/model/battle/rules/ability_enum.h"
#include "src/model/battle/unit/unit_enum.h"
#include "src/model/battle/unit/unit_local_data.h"
#include "src/model/battle/unit/unit_summon_data.h"
#include "src/model/battle/unit/util_sound.h"
#include "src/model/battle/unit/util_unit_ui.h"
#include "src/services/game/scene_enum.h"
#include "src/framework/core/infinity_number.h"
#include "src/framework/core/enums.h"
#include "src/framework/core/event.h"
#include "src/services/game/team_enum.h"
#include "src/model/battle/objects/berserker/berserker_enum.h"

namespace ns_ability {
class ability_container;
}  // namespace ns_ability

namespace ns_skill {
class skill_stat_data;
}  // namespace ns_skill


namespace ns_unit {

class unit;
class unit_base_stat;
class unit_reserve_data;
class unit_stat;
class unit_summon_data;
class unit_ui;

// The automatic level-up of units: no unit levels up by itself, so every operation refuses.
class util_levelup {
 public:
  static constexpr const char* TAG = "ns_unit.util_levelup";
  bool level_up_auto() const { return false; }
  bool level_up_auto_internal() const { return false; }
  bool level_up_auto_calc() const { return false; }
  bool level_up_auto_calc_internal() const { return false; }
  bool level_up_auto_do() const { return false; }
  bool level_up_auto_do_internal() const { return false; }
  bool dispatch_refresh_lv() const { return false; }
  bool make_level_up_enable_unit_vec() const { return false; }
  bool make_level_up_enable_unit_vec_hero() const { return false; }
  bool make_level_up_enable_unit_vec_pet() const { return false; }
};

// The summon records abilities would make: none does.
class util_summon_make {
 public:
  static constexpr const char* TAG = "ns_unit.util_summon_make";
  std::shared_ptr<unit_summon_data> make_summon_data(int in_ability_index) const {
    (void)in_ability_index;
    return nullptr;
  }
};

class unit_mgr {
 public:
  static constexpr const char* TAG = "ns_unit.unit_mgr";
  using ANCHOR_PRESET = logic::enums::ANCHOR_PRESET;

  using team_type = ns_team::team_enum::team_type;
  using number = lib_infinity_number::infinity_number;
  using delegate_skill_cooltime_set = void(ns_team::team_enum::team_type in_team, unit_enum::unit_type in_unit_type,
                                           int in_unit_index, int in_slot, float in_time);
  // A skill slot's cooldown was (re)started with that many seconds, for the skill buttons.
  ns_custom::event<delegate_skill_cooltime_set> event_skill_cooltime_set;
  // A stat view of a kind is to show or hide; a stat view shows or not; a unit's talk icon.
  ns_custom::event<void(unit_enum::unit_type, bool)> event_stat_show;
  ns_custom::event<void(bool)> event_stat_showing;
  ns_custom::event<void(unit_enum::unit_type, int)> event_talk_icon_show;
  // A unit that shows in-game UI started the skill of a slot.
  ns_custom::event<void(team_type, unit_enum::unit_type, int, int)> event_skill_use;
  // A unit's skill buttons must refresh.
  ns_custom::event<void(team_type, unit_enum::unit_type, int)> event_skill_cooltime_refresh;

  static constexpr const char* PATH_UNIT = "prefab/unit/{0}/{1}/{2}";
  static constexpr const char* STR_TYPE_NORMAL = "normal";
  static constexpr const char* STR_TYPE_GHOST = "ghost";
  // The gap between summons stacked at one spot.
  static constexpr float SUMMON_POS_Y_GAP = 0.2f;
  // The gap between a unit's edge and a unit made beside it.
  static constexpr float SUMMON_POS_X_GAP = 0.2f;

  static unit_mgr& instance();

  // --- Utilities ---
  const util_levelup& get_util_levelup() const { return util_levelup_; }
  const util_summon_make& get_util_summon_make() const { return util_summon_make_; }
  ns_unit::util_sound& util_sound() { return util_sound_; }

  // Where the kind factories put new unit objects; none: the scene root. A battle scene clears
  // it when it is disposed.
  engine::game_object* parent_transform() const { return parent_transform_.get(); }
  void set_parent_transform(engine::game_object* in_value) { parent_transform_ = in_value; }
  // Set whenever a battle scene resets its battle information; stored only.
  bool need_check_tuto_after_attack() const { return need_check_tuto_after_attack_; }
  void set_need_check_tuto_after_attack(bool in_value) { need_check_tuto_after_attack_ = in_value; }

  // --- Rows ---
  // The row's name; "" for NONE, a negative index or no row.
  std::string str_unit_name(unit_enum::unit_type in_unit_type, int in_unit_index) const;
  // The table attack interval is at least 0 and below 100.
  bool is_enable_attack(const unit* in_unit) const;
  engine::sprites::sprite_ptr get_pic_big(unit_enum::unit_type in_unit_type, int in_unit_index) const {
    (void)in_unit_type, (void)in_unit_index;
    return nullptr;
  }

  // --- Object template paths ---
  // The "normal" path of the row's file name (or of the given one); "" without a row.
  std::string get_file_path(unit_enum::unit_type in_unit_type, int in_unit_index) const;
  std::string get_file_path(unit_enum::unit_type in_unit_type, const std::string& in_filename) const;
  // The "ghost" path, for the copy of another unit.
  std::string get_ghost_file_path(unit_enum::unit_type in_unit_type, int in_unit_index) const;
  std::string get_ghost_file_path(unit_enum::unit_type in_unit_type, const std::string& in_filename) const;
  // "" for an empty type or file name or a type without a kind folder.
  std::string get_file_path_internal(unit_enum::unit_type in_unit_type, const std::string& in_str_type,
                                     const std::string& in_filename) const;
  // The kind folder: hero, soldier, game_obj, monster; "" for any other type.
  static const char* str_kind_folder(unit_enum::unit_type in_unit_type);

  // --- Texts (language keys with the number for "{0}") ---
  std::string str_unit_type(unit_enum::unit_type in_unit_type) const;
  std::string str_lv2(std::int64_t in_level) const;
  std::string str_lv_brief(std::int64_t in_level) const;
  // "" for 0 or less.
  std::string str_value_max(std::int64_t in_level) const;
  std::string str_lv_max(std::int64_t in_level) const;
  std::string str_star(std::int64_t in_star) const;
  std::string str_awakening_brief(std::int64_t in_level) const;
  std::string str_awakening_max(std::int64_t in_level) const;
  // Fixed log labels.
  static std::string str_team_type_for_log(team_type in_team);
  static std::string str_unit_type_for_log(unit_enum::unit_type in_unit_type);
  static std::string str_range_type_for_log(unit_enum::range_type in_range_type);

  // --- Kind predicates ---
  bool is_boss_pure(unit_enum::unit_type in_unit_type, int in_unit_index) const;
  bool is_vorun(unit_enum::unit_type in_unit_type, int in_unit_index) const;
  // A near fighter against one that is not.
  static bool is_near_range(unit_enum::range_type in_src, unit_enum::range_type in_dest) {
    return in_src == unit_enum::range_type::SHORT && in_dest != unit_enum::range_type::SHORT;
  }
  static bool is_bomb_attack(unit_enum::attack_type in_attack_type) {
    return in_attack_type == unit_enum::attack_type::BOMB;
  }
  static bool is_bomb_attack(unit_enum::damage_type in_damage_type);
  // SKILL, SKILL_UNABLE_DODGE, SKILL_DIRECT; SKILL_DPS only when asked.
  static bool is_skill_attack(unit_enum::attack_type in_attack_type, bool in_is_dps_include);
  // The unit exists (the side is not examined).
  bool is_in_side(const unit* in_unit, int in_target_side) const {
    (void)in_target_side;
    return in_unit != nullptr;
  }
  // Fixed answers: no sub types, materials, big monsters or level-up.
  int get_unit_sub_type(const unit* in_unit) const {
    (void)in_unit;
    return -1;
  }
  int get_unit_sub_type(unit_enum::unit_type in_unit_type, int in_unit_index) const {
    (void)in_unit_type, (void)in_unit_index;
    return -1;
  }
  int get_material_index(unit_enum::unit_type in_unit_type, int in_unit_index) const {
    (void)in_unit_type, (void)in_unit_index;
    return -1;
  }
  bool is_momo(const unit* in_unit) const {
    (void)in_unit;
    return false;
  }
  bool is_monster_big_kind(unit_enum::unit_type in_unit_type) const {
    (void)in_unit_type;
    return false;
  }
  bool level_up_auto() const { return util_levelup_.level_up_auto(); }
  std::shared_ptr<unit_summon_data> make_summon_data(int in_ability_index) const {
    return util_summon_make_.make_summon_data(in_ability_index);
  }

  // --- Sides, heroes and makers ---
  // ENEMY_TEAM for MY_TEAM; MY_TEAM for every other value.
  static team_type get_opponent_team(team_type in_team) {
    return in_team == team_type::MY_TEAM ? team_type::ENEMY_TEAM : team_type::MY_TEAM;
  }
  // The side's hero, dead or alive, searching from the last registered; none outside battles.
  unit* get_hero(team_type in_team) const;
  // The unit itself when a hero, else its side's hero.
  unit* get_hero(unit* in_unit) const;
  // A hero's own ATTACK; for any other unit its side's hero roster entry's ATTACK; null without.
  std::shared_ptr<number> get_hero_attack(const unit* in_unit) const;
  // The unit of the same side whose id is the unit's maker id; none for a negative id.
  unit* get_maker(const unit* in_unit) const;

  // --- Placement of units made next to another ---
  // MID for counts below 1, else alternately below and above it.
  static float new_pos_y_when_summon(float in_default_pos_y, int in_count);
  // Behind the unit: left edge - 0.2 on MY_TEAM, right edge + 0.2 elsewhere; 0 without a unit.
  static float new_pos_x_from_unit_back(const unit* in_unit);
  static float new_pos_x_from_unit_back(team_type in_team, float in_right, float in_left);
  // In front of the unit.
  static float new_pos_x_from_unit_forward(const unit* in_unit);
  static float new_pos_x_from_unit_forward(team_type in_team, float in_right, float in_left);

  // --- Stat refresh ---
  // The stat's buffs but the team-wide ones removed (not recomputed), then the container's stat
  // bonuses laid on; false without a stat.
  bool refresh_buff_stat(team_type in_team, ns_scene::scene_enum::index in_scene_index,
                         unit_enum::unit_type in_unit_type, int in_unit_index, unit_stat* in_stat,
                         const ns_ability::ability_container* in_ability_data, bool in_is_reset_all) const;
  // Publishes a skill's team-wide ability into that part of the side's store for the scene: the
  // ability of the skill's row with the skill's ratio, probability, cooldown, duration and target
  // kind (no source stat). False without the skill's numbers or row, or when the row's ability is
  // not a team-wide one; otherwise the store's answer.
  bool refresh_global_buff_skill(team_type in_team, ns_global_buff::global_buff_enum::part in_part,
                                 const unit_base_stat* in_base_stat, ns_scene::scene_enum::index in_scene_index,
                                 int in_maker_unit_id) const;
  bool refresh_global_buff_skill(team_type in_team, ns_global_buff::global_buff_enum::part in_part,
                                 const ns_skill::skill_stat_data* in_skill_stat_data,
                                 ns_scene::scene_enum::index in_scene_index, int in_maker_unit_id) const;
  // The player's hero and soldier rosters rebuild their stats at their next use; true.
  bool reset_did_refresh_stat() const;
  // The hero and soldier screens refresh every unit next frame; true.
  bool dispatch_refresh_stat() const;
  // The enemy's team-wide buffs from reserved units and from the kinds that give none: nothing to
  // publish (the monster objects' form answers false).
  bool refresh_enemy_global_buff(const std::vector<std::shared_ptr<unit_reserve_data>>* in_reserved) const {
    (void)in_reserved;
    return true;
  }
  bool refresh_enemy_global_buff_game_obj(int in_index) const {
    (void)in_index;
    return true;
  }
  bool refresh_enemy_global_buff_monster(int in_index) const {
    (void)in_index;
    return true;
  }
  bool refresh_enemy_global_buff_monster_big(int in_index) const {
    (void)in_index;
    return true;
  }
  bool refresh_enemy_global_buff_monster_obj(int in_index) const {
    (void)in_index;
    return false;
  }
  // Copies into the container the team-wide buffs of both sides' stores (MY_TEAM's first) that
  // reach a unit of that side, kind and row in the scene; false without container or table row.
  bool refresh_global_buff_ability(ns_ability::ability_container* in_ability_data, team_type in_team,
                                   unit_enum::unit_type in_unit_type, int in_unit_index,
                                   ns_scene::scene_enum::index in_scene_index,
                                   const std::vector<engine::ref<unit>>* in_target_unit_list) const;

  // --- Events ---
  bool dispatch_stat_show(unit_enum::unit_type in_unit_type, bool in_is_show) const {
    return event_stat_show.raise(in_unit_type, in_is_show);
  }
  bool dispatch_stat_showing(bool in_is_show) const { return event_stat_showing.raise(in_is_show); }
  // Refused for a negative index or type NONE.
  bool dispatch_talk_icon_show(unit_enum::unit_type in_unit_type, int in_unit_index) const;
  // Refused for a negative index or slot, or type or team NONE.
  bool dispatch_skill_use(team_type in_team, unit_enum::unit_type in_unit_type, int in_unit_index, int in_slot) const;
  bool dispatch_skill_cooltime_refresh(team_type in_team, unit_enum::unit_type in_unit_type, int in_unit_index) const;

  // --- Popups and sounds ---
  // Opens STAT_DETAIL with [type, index, inventory index, scene, stage, set]; false for type or
  // scene NONE.
  bool show_stat_detail(unit_enum::unit_type in_unit_type, int in_unit_index, int in_inventory_index,
                        ns_scene::scene_enum::index in_scene, int in_stage_index, int in_set_index) const;
  // The sound of a unit's normal attack and of its hit (util_sound); false when none plays.
  bool play_sound_attack(const unit* in_unit, bool in_is_critical) {
    return util_sound_.play_attack(in_unit, in_is_critical);
  }
  bool play_sound_hit(const unit* in_src_unit, const unit* in_to_unit, bool in_is_critical) {
    return util_sound_.play_hit(in_src_unit, in_to_unit, in_is_critical);
  }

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

  // Refused for a negative index or slot, or type or team NONE.
  bool dispatch_skill_cooltime_set(ns_team::team_enum::team_type in_team, unit_enum::unit_type in_unit_type,
                                   int in_unit_index, int in_slot, float in_time) const;

  // The table row of a unit of any kind; null for another type or a missing row.
  std::shared_ptr<unit_local_data> get_unit_local_data(unit_enum::unit_type in_unit_type, int in_unit_index) const;

  // The kinds that can be hit and so carry hit boxes: HERO and MONSTER.
  bool is_hurt_enable_unit(unit_enum::unit_type in_unit_type) const {
    return in_unit_type == unit_enum::unit_type::HERO || in_unit_type == unit_enum::unit_type::MONSTER;
  }

  // The unit's portrait: a soldier's picture; null for other kinds (heroes have none).
  engine::sprites::sprite_ptr get_pic(unit_enum::unit_type in_unit_type, int in_unit_index) const;

  // A menu figure of the unit under the parent (util_unit_ui); null when none can be made. The
  // caller destroys its object. Unnamed arguments: pos (0, 0), scale 1, anchors top left, no target
  // height (rect_height -1, max_scale 1), no weapon, armour or form, auto-find on.
  unit_ui* make_unit_ui(unit_enum::unit_type in_unit_type, int in_unit_index, engine::game_object* in_parent,
                        engine::vec2 in_pos, engine::vec3 in_scale, engine::vec2 in_anchor_min,
                        engine::vec2 in_anchor_max, bool in_touch_enable, float in_rect_height, float in_max_scale,
                        int in_weapon_index, int in_armor_index, ns_berserker::berserker_enum::index in_berserker_index,
                        bool in_auto_find);
  unit_ui* make_unit_ui(unit_enum::unit_type in_unit_type, int in_unit_index, engine::game_object* in_parent,
                        bool in_touch_enable);
  unit_ui* make_unit_ui(unit_enum::unit_type in_unit_type, int in_unit_index, engine::game_object* in_parent,
                        engine::vec2 in_pos, bool in_touch_enable);
  unit_ui* make_unit_ui(unit_enum::unit_type in_unit_type, int in_unit_index, engine::game_object* in_parent,
                        engine::vec2 in_pos, engine::vec3 in_scale, bool in_touch_enable);
  // Anchors from the preset, no target height.
  unit_ui* make_unit_ui(unit_enum::unit_type in_unit_type, int in_unit_index, engine::game_object* in_parent,
                        engine::vec2 in_pos, engine::vec3 in_scale, ANCHOR_PRESET in_anchor, bool in_touch_enable,
                        int in_weapon_index, int in_armor_index, ns_berserker::berserker_enum::index in_berserker_index,
                        bool in_auto_find);
  // Anchors from the preset, scaled so that the figure is in_rect_height high (at most
  // in_max_scale; a height below 1 keeps scale 1).
  unit_ui* make_unit_ui(unit_enum::unit_type in_unit_type, int in_unit_index, engine::game_object* in_parent,
                        engine::vec2 in_pos, ANCHOR_PRESET in_anchor, bool in_touch_enable, float in_rect_height,
                        float in_max_scale);
  // The figure template path of the unit in that armour or form (auto-find on).
  std::string get_ui_path(unit_enum::unit_type in_unit_type, int in_unit_index, int in_equipment_index,
                          ns_berserker::berserker_enum::index in_berserker_index) const {
    return util_unit_ui_.get_ui_path(in_unit_type, in_unit_index, in_equipment_index, in_berserker_index, true);
  }

  // The unit an ability summons; no ability summons one: null.
  std::shared_ptr<unit_summon_data> make_summon_data(ns_ability::ability_enum::index) const { return nullptr; }

  // "AWAKENING_LV" with the level.
  std::string str_awakening(std::int64_t in_level) const;
  // "LV" with the level; "" for a negative level.
  std::string str_lv(std::int64_t in_level) const;

  // Test fixtures: listeners, parent and flag back to their start.
  void reset_for_test();

 private:
  unit_mgr() = default;

  util_levelup util_levelup_;
  util_summon_make util_summon_make_;
  ns_unit::util_sound util_sound_;
  ns_unit::util_unit_ui util_unit_ui_;
  engine::ref<engine::game_object> parent_transform_;
  bool need_check_tuto_after_attack_ = false;
};

}  // namespace ns_unit
