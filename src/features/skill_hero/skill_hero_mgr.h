// ns_skill_hero::skill_hero_mgr: the rule keeper of the hero skill tree: buying (util_buy),
// levelling (util_levelup) and resetting (util_reset) skills for star stones, a skill's numbers at
// a level (util_stat), the proficiency earned by skill levels (util_proficiency), the SKILL_HERO
// part of the team-wide buffs (util_global_buff), the berserker binding that decides whether a
// side may use a skill, the level-up popup's entry and the events the skill screens follow. It
// forwards each rule to the utility object it owns; without one a rule answers false, null or 0.
// Plain process-wide manager, main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "src/model/battle/objects/global_buff/stat_source.h"
#include "src/model/battle/rules/ability/ability_stat_data.h"
#include "src/model/battle/rules/level/unit_level_data.h"
#include "src/framework/core/event.h"
#include "src/services/game/scene_enum.h"
#include "src/services/game/team_enum.h"
#include "src/features/skill_hero/skill_hero_data.h"
#include "src/features/skill_hero/skill_hero_info.h"
#include "src/features/skill_hero/util_buy.h"
#include "src/features/skill_hero/util_global_buff.h"
#include "src/features/skill_hero/util_levelup.h"
#include "src/features/skill_hero/util_proficiency.h"
#include "src/features/skill_hero/util_reset.h"
#include "src/features/skill_hero/util_stat.h"

namespace ns_skill_hero {

class skill_hero_mgr : public ns_global_buff::stat_source {
 public:
  static constexpr const char* TAG = "ns_skill_hero.skill_hero_mgr";
  using team_type = ns_team::team_enum::team_type;
  using scene_index = ns_scene::scene_enum::index;

  static skill_hero_mgr& instance();
  // Fresh utility objects (no scene's buff part built yet).
  void init();

  // The skill brief panel opens for a skill / closes; an owned skill changed (NONE: every skill).
  ns_custom::event<void(skill_hero_enum::index)> event_brief_show;
  ns_custom::event<void()> event_brief_hide;
  ns_custom::event<void(skill_hero_enum::index)> event_refresh;

  // --- table ---
  // Null for NONE or a skill without a row.
  std::shared_ptr<skill_hero_data> get_data(skill_hero_enum::index in_index) const;
  std::shared_ptr<skill_hero_data> get_data(int in_index) const {
    return get_data(static_cast<skill_hero_enum::index>(in_index));
  }
  std::shared_ptr<skill_hero_data> get_data_using_tree(skill_hero_enum::tree_index in_tree, int in_order) const;
  // The row's general skill; -1 without row.
  ns_skill::skill_enum::index get_skill_index(skill_hero_enum::index in_index) const;

  // --- rules ---
  bool buy(const skill_hero_data* in_data) { return util_buy_ ? util_buy_->buy(in_data) : false; }
  bool levelup(skill_hero_enum::index in_index) { return util_levelup_ ? util_levelup_->levelup(in_index) : false; }
  std::int64_t get_levelup_cost(const skill_hero_info* in_info) const {
    return util_levelup_ ? util_levelup_->get_levelup_cost(in_info) : 0;
  }
  std::int64_t get_levelup_cost(const skill_hero_data* in_data, int in_lv) const {
    return util_levelup_ ? util_levelup_->get_levelup_cost(in_data, in_lv) : 0;
  }
  bool do_reset(skill_hero_enum::index in_index) { return util_reset_ ? util_reset_->do_reset(in_index) : false; }
  std::int64_t get_reset_value(const skill_hero_info* in_info) const {
    return util_reset_ ? util_reset_->get_reset_value(in_info) : 0;
  }
  std::shared_ptr<ns_skill::skill_stat_data> calc_stat(const skill_hero_data* in_data, int in_lv,
                                                       bool in_is_start_from_lv1) const {
    return util_stat_ ? util_stat_->calc_stat(in_data, in_lv, in_is_start_from_lv1) : nullptr;
  }
  std::shared_ptr<ns_unit::unit_level_data> make_proficiency_lv_data(team_type in_team) const {
    return util_proficiency_ ? util_proficiency_->make_proficiency_lv_data(in_team) : nullptr;
  }
  std::shared_ptr<ns_ability::ability_stat_data> make_proficiency_ability(team_type in_team,
                                                                          bool in_is_lv0_enable) const {
    return util_proficiency_ ? util_proficiency_->make_proficiency_ability(in_team, in_is_lv0_enable) : nullptr;
  }

  // --- team-wide buff part SKILL_HERO ---
  // The player's part of the current battle scene.
  bool refresh_global_buff(bool in_is_force, bool in_is_direct);
  // A side's part of a scene: at once when direct, else one frame later; unforced only once per
  // scene. False for scene or side NONE, or unforced for a scene built before.
  bool refresh_global_buff(scene_index in_scene, team_type in_team, bool in_need_force, bool in_is_direct) {
    return util_global_buff_ ? util_global_buff_->refresh_global_buff(in_scene, in_team, in_need_force, in_is_direct)
                             : false;
  }
  // As the stat source of part SKILL_HERO: the forced rebuild, at once.
  ns_global_buff::global_buff_enum::part stat_part() const override { return util_global_buff::PART_TYPE; }
  bool refresh_stat_part(scene_index in_scene, team_type in_team, bool in_use_unit_id) override {
    (void)in_use_unit_id;
    return refresh_global_buff(in_scene, in_team, true, true);
  }

  // --- berserker binding ---
  // Whether the side may use the skill now: never without a row; a skill bound to no berserker
  // form always; one bound to a form only while the side's current set of the current scene
  // equips that form and, when asked, while the side's berserker mode runs.
  bool is_proper(team_type in_team, skill_hero_enum::index in_index, bool in_is_check_berserker_ing) const;
  bool is_proper_berserker(team_type in_team, const skill_hero_data* in_data, bool in_is_check_berserker_ing) const;

  // --- screens ---
  // Opens SKILL_HERO_LEVELUP for the skill; false for NONE.
  bool show_levelup_popup(skill_hero_enum::index in_index) const;
  // At once; false when nobody listens.
  bool dispatch_brief_show(skill_hero_enum::index in_index) const { return event_brief_show.raise(in_index); }
  bool dispatch_brief_hide() const { return event_brief_hide.raise(); }
  // Raises refresh now when direct, else one frame later (a later request in the same frame
  // replaces the index); false when nobody listens.
  bool dispatch_refresh(skill_hero_enum::index in_index, bool in_is_direct);

 private:
  skill_hero_mgr() { init(); }

  std::unique_ptr<util_buy> util_buy_;
  std::unique_ptr<util_levelup> util_levelup_;
  std::unique_ptr<util_stat> util_stat_;
  std::unique_ptr<util_reset> util_reset_;
  std::unique_ptr<util_proficiency> util_proficiency_;
  std::unique_ptr<util_global_buff> util_global_buff_;
};

}  // namespace ns_skill_hero
