// ns_unit::hero::hero_mgr: the hero facade: its table lookups, the player's hero entry, the rules
// of stat level-ups (util_levelup), growth (util_growth) and awakening (util_awakening) and the
// hero's team-wide buffs (util_global_buff, the stat source of part HERO), which it owns and
// forwards to, the events the hero screens listen to, the walking speed that the heroes and
// soldiers of a side share, and the installed hero_kit (what a side's hero takes into a scene).
// Plain process-wide manager, main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "src/model/battle/objects/global_buff/stat_source.h"
#include "src/model/battle/objects/berserker/berserker_enum.h"
#include "src/model/battle/unit/hero/hero_data.h"
#include "src/model/battle/unit/hero/hero_growth_data.h"
#include "src/model/battle/unit/hero/hero_growth_set_data.h"
#include "src/model/battle/unit/hero/hero_info.h"
#include "src/model/battle/unit/hero/hero_kit.h"
#include "src/model/battle/unit/hero/hero_levelup_data.h"
#include "src/model/battle/unit/hero/util_awakening.h"
#include "src/model/battle/unit/hero/util_global_buff.h"
#include "src/model/battle/unit/hero/util_growth.h"
#include "src/model/battle/unit/hero/util_levelup.h"
#include "src/model/battle/unit/hero/util_stat.h"
#include "src/services/app/popup/popup_enum.h"
#include "src/model/battle/rules/ability/ability_stat_default_data.h"
#include "src/model/battle/rules/property_enum.h"
#include "src/model/battle/unit/hero/util_str.h"
#include "src/model/battle/objects/buff/buff_enum.h"
#include "engine/render/sprites.h"
#include "src/framework/core/event.h"
#include "src/services/game/scene_enum.h"
#include "src/services/game/team_enum.h"
#include "src/framework/core/infinity_number.h"
#include "src/model/player/reward_data.h"

namespace ns_unit::hero {

class hero_mgr : public ns_global_buff::stat_source {
 public:
  static constexpr const char* TAG = "ns_unit.hero.hero_mgr";
  static constexpr const char* UI_PATH = "prefab/unit/hero/ui/{0}";

  using growth_plan = std::vector<hero_growth_set_data>;

  static hero_mgr& instance();
  // Fresh rule utilities (an empty price memo, no scene built); the installed kit stays.
  void init();

  // The one kit of the registrations (the composition root's); none or a second one is an error
  // line (the first is kept).
  void install_kit(const std::vector<hero_kit*>& in_kits);
  // The installed kit; without one, null and an error line.
  const hero_kit* kit() const;
  bool has_kit() const { return kit_ != nullptr; }

  // A hero changed (NONE: every hero).
  ns_custom::event<void(hero_enum::index)> event_refresh;
  // A hero actor's buff icon showed or hid (team, hero, buff, visible).
  ns_custom::event<void(ns_team::team_enum::team_type, hero_enum::index, ns_buff::buff_enum::index, bool)>
      event_buff_visible;
  // The management popup switched tabs (LEVELUP 0, GROWTH 1, AWAKENING 2, SKILL 3, BERSERKER 4).
  ns_custom::event<void(int)> event_part_select;
  // A side's hero MP changed.
  ns_custom::event<void(ns_team::team_enum::team_type)> event_mp_refresh;
  // The growth screen's + or - (stat, offset).
  ns_custom::event<void(hero_enum::growth_index, int)> event_growth_lv_select;
  // The hero's level changed; its experience changed.
  ns_custom::event<void()> event_lv_refresh;
  ns_custom::event<void()> event_exp_refresh;
  // The growth levels changed (need_reset: the screen drops its preview).
  ns_custom::event<void(bool)> event_growth_refresh;
  // The stat overview should show again, with a plan previewed or none.
  ns_custom::event<void(const growth_plan*)> event_stat_refresh;
  // Raises refresh now when direct, else one frame later (a later request in the same frame
  // replaces the index); false when nobody listens.
  bool dispatch_refresh(hero_enum::index in_index, bool in_is_direct);
  // False when nobody listens.
  bool dispatch_lv_refresh() const { return event_lv_refresh.raise(); }
  bool dispatch_exp_refresh() const { return event_exp_refresh.raise(); }
  bool dispatch_growth_refresh(bool in_need_reset) const { return event_growth_refresh.raise(in_need_reset); }
  bool dispatch_stat_refresh(const growth_plan* in_plan) const { return event_stat_refresh.raise(in_plan); }
  // Refused for team, hero or buff NONE.
  bool dispatch_buff_visible(ns_team::team_enum::team_type in_team, hero_enum::index in_index,
                             ns_buff::buff_enum::index in_buff_index, bool in_is_visible) const;
  bool dispatch_part_select(int in_type) const { return event_part_select.raise(in_type); }
  bool dispatch_mp_refresh(ns_team::team_enum::team_type in_team) const { return event_mp_refresh.raise(in_team); }
  // Refused for an offset of 0 or growth NONE.
  bool dispatch_growth_lv_select(hero_enum::growth_index in_index, int in_offset) const;

  // The hero's stats for battle or the screens (util_stat).
  bool refresh_stat(hero_enum::index in_index, unit_stat* in_stat, ns_ability::ability_container* in_ability_data,
                    ns_scene::scene_enum::index in_scene, ns_team::team_enum::team_type in_team, int in_unit_id,
                    bool in_use_global_buff, int in_awakening) const {
    return util_stat_->refresh_stat(in_index, in_stat, in_ability_data, in_scene, in_team, in_unit_id,
                                    in_use_global_buff, in_awakening);
  }
  const util_stat& stat_util() const { return *util_stat_; }

  // Texts (util_str).
  std::string str_name(hero_enum::index in_index) const { return util_str_->str_name(in_index); }
  std::string str_name_with_job(const hero_data* in_data) const { return util_str_->str_name_with_job(in_data); }
  std::string str_name_with_job(hero_enum::index in_index) const {
    return util_str_->str_name_with_job(get_data(in_index).get());
  }
  std::string str_lv_info(std::int64_t in_lv) const { return util_str_->str_lv_info(in_lv); }
  std::string str_lv_info(const hero_info* in_info) const { return in_info ? str_lv_info(in_info->lv()) : ""; }
  std::string str_info(const hero_data* in_data, const hero_info* in_info) const {
    return util_str_->str_info(in_data, in_info);
  }

  // The experience curve (util_exp).
  int get_lv(std::int64_t in_exp) const;
  std::int64_t get_next_exp(int in_lv) const;
  std::int64_t get_next_exp_from_current_lv(int in_lv) const;

  // No hero picture by index.
  engine::sprites::sprite_ptr get_pic(hero_enum::index) const { return nullptr; }
  engine::sprites::sprite_ptr get_pic_big(hero_enum::index) const { return nullptr; }
  // The COMMON sprite of a level-up stat ("hero-icon-atk", "hero-icon-critical_ratio",
  // "hero-icon-critical_prob", "hero-icon-hp"); null for any other index.
  engine::sprites::sprite_ptr get_levelup_pic(hero_enum::levelup_index in_index) const;

  // The ability of a table row at a level counted from 1.
  std::shared_ptr<ns_ability::ability_stat_data> calc_ability(const ns_ability::ability_stat_default_data* in_data,
                                                              std::int64_t in_lv, bool in_is_infinity_value) const;
  // The element of the weapon (attack) or accessory (defence) the side has equipped in the
  // current scene's current set (the kit's); NONE without one.
  ns_property::property_enum::index get_property_attack(ns_team::team_enum::team_type in_team) const;
  ns_property::property_enum::index get_property_defense(ns_team::team_enum::team_type in_team) const;
  // Opens the hero management popup on that layer with [scene, set, tab]; the popup manager's
  // answer.
  bool show_manage(ns_popup::popup_enum::layer in_layer, ns_scene::scene_enum::index in_scene_index, int in_set_index,
                   int in_type) const;


  // The player's hero (DEVO), the opponent's; null when absent.
  std::shared_ptr<hero_info> devo_info() const;
  std::shared_ptr<hero_info> devo_info_enemy() const;

  // The hero's team-wide buffs of MY_TEAM in the current battle scene, or of a side and scene.
  bool refresh_global_buff(bool in_need_dispatch, bool in_need_force, bool in_use_unit_id);
  bool refresh_global_buff(ns_scene::scene_enum::index in_scene, ns_team::team_enum::team_type in_team,
                           bool in_need_dispatch, bool in_need_force, bool in_use_unit_id);
  // As the stat source of part HERO: the forced rebuild, without the screens' refresh.
  ns_global_buff::global_buff_enum::part stat_part() const override { return util_global_buff::PART_TYPE; }
  bool refresh_stat_part(scene_index in_scene, team_type in_team, bool in_use_unit_id) override {
    return refresh_global_buff(in_scene, in_team, false, true, in_use_unit_id);
  }

  // Stat level-ups (util_levelup).
  bool do_levelup(hero_enum::levelup_index in_index) { return util_levelup_->do_levelup(in_index); }
  bool do_levelup_max(hero_enum::levelup_index in_index) { return util_levelup_->do_levelup_max(in_index); }
  std::int64_t get_levelup_lv(hero_enum::levelup_index in_index) const { return util_levelup_->get_lv(in_index); }
  std::shared_ptr<ns_reward::reward_data> get_levelup_cost(hero_enum::levelup_index in_index, std::int64_t in_lv) {
    return util_levelup_->get_cost(in_index, in_lv);
  }
  bool get_levelup_max_info(hero_enum::levelup_index in_index, std::int64_t& out_lv, ns_reward::reward_data* io_price) {
    return util_levelup_->get_cost_max(in_index, out_lv, io_price);
  }
  bool is_levelup_lv_max(hero_enum::levelup_index in_index) const { return util_levelup_->is_lv_max(in_index); }
  util_levelup& levelup() { return *util_levelup_; }

  // Growth (util_growth).
  bool do_growth(const growth_plan* in_plan) { return util_growth_->do_growth(in_plan); }
  bool reset_growth() { return util_growth_->reset_growth(); }

  // Awakening (util_awakening).
  bool awakening() { return util_awakening_->awakening(); }
  std::shared_ptr<lib_infinity_number::infinity_number> get_awakening_cost(int in_awakening) const {
    return util_awakening::get_cost(in_awakening);
  }
  int get_awakening_need_hero_lv(int in_awakening) const { return util_awakening::get_need_hero_lv(in_awakening); }
  float get_awakening_buff_ratio(int in_stat_index) const {
    return util_awakening::get_awakening_buff_ratio(in_stat_index);
  }
  float get_awakening_buff_ratio(int in_stat_index, int in_awakening) const {
    return util_awakening::get_awakening_buff_ratio(in_stat_index, in_awakening);
  }

  // The level-up and growth rows; null for NONE or a stat without a row.
  std::shared_ptr<hero_levelup_data> get_levelup_data(hero_enum::levelup_index in_index) const;
  std::shared_ptr<hero_growth_data> get_growth_data(hero_enum::growth_index in_index) const;

  // Null for NONE or a hero without a row.
  std::shared_ptr<hero_data> get_data(hero_enum::index in_index) const;

  // The look of a side's hero (the kit's): the berserker form's file when the form has a row;
  // else the armour's (with auto-find and no armour given, the armour that side wears in the
  // current scene's current set; "" without that side's store), else the row's own file. "" for
  // team NONE or no row.
  std::string get_filename(ns_team::team_enum::team_type in_team, const hero_data* in_hero_data,
                           int in_equipment_index, ns_berserker::berserker_enum::index in_berserker_index,
                           bool in_is_auto_find) const;
  // The menu figure template "prefab/unit/hero/ui/{0}" of the player's first hero in that armour
  // or form; "" without the row or a look.
  std::string get_ui_path(int in_equipment_index, ns_berserker::berserker_enum::index in_berserker_index,
                          bool in_is_auto_find) const;
  static std::string get_ui_path(const std::string& in_filename);

  // The walking speed of a side's party: OTHER_TEAM walks at the first hero row's move speed (0
  // without the row); MY_TEAM and ENEMY_TEAM at their roster's velocity (-1 until a hero actor
  // set it); any other team 0.
  float get_move_vel(ns_team::team_enum::team_type in_team) const;
  // Stores the velocity in the roster of MY_TEAM or ENEMY_TEAM; false for other teams.
  bool set_move_vel(ns_team::team_enum::team_type in_team, float in_vel);

 private:
  hero_mgr() { init(); }

  std::unique_ptr<util_stat> util_stat_;
  std::unique_ptr<util_global_buff> util_global_buff_;
  std::unique_ptr<util_str> util_str_;
  std::unique_ptr<util_levelup> util_levelup_;
  std::unique_ptr<util_growth> util_growth_;
  std::unique_ptr<util_awakening> util_awakening_;
  // Wiring, not state: init leaves it.
  hero_kit* kit_ = nullptr;
};

}  // namespace ns_unit::hero
