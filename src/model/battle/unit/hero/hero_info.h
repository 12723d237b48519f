// ns_unit::hero::hero_info: the hero a side owns: its experience total and awakening (saved), the
// level derived from the experience, its stats for the management screens and the hero actor,
// and its battle state between hero actors (play data). Owned by its roster (hero_info_mgr).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "src/model/battle/rules/ability/ability_container.h"
#include "src/model/battle/rules/stat/unit_stat.h"
#include "src/model/battle/unit/hero/hero_play_data.h"
#include "src/model/battle/unit/hero_enum.h"
#include "src/services/game/scene_enum.h"
#include "src/services/game/team_enum.h"

namespace ns_unit::hero {

class hero_info {
 public:
  static constexpr const char* TAG = "ns_unit.hero.hero_info";

  // A new hero (no experience, no awakening), set up from its table row.
  explicit hero_info(hero_enum::index in_index) : hero_info(in_index, 0, 0) {}
  // A hero as saved, set up from its table row.
  hero_info(hero_enum::index in_index, std::int64_t in_exp, int in_awakening)
      : index_(in_index), exp_(in_exp), awakening_(in_awakening) {
    set_after_load();
  }

  hero_enum::index index() const { return index_; }
  std::int64_t exp() const { return exp_; }
  // Negative totals are ignored.
  void set_exp(std::int64_t in_value) {
    if (in_value >= 0) exp_ = in_value;
  }
  // -1 for a hero whose row is missing (its level was never derived).
  int lv() const { return lv_; }
  void set_lv(int in_value) { lv_ = in_value; }
  int awakening() const { return awakening_; }
  // Values outside 0..AWAKENING_LV_MAX are ignored.
  void set_awakening(int in_value) {
    if (in_value >= 0 && in_value <= hero_enum::AWAKENING_LV_MAX) awakening_ = in_value;
  }
  bool is_awakening_max() const { return awakening_ > hero_enum::AWAKENING_LV_MAX - 1; }
  // Null for a hero whose row is missing.
  unit_stat* stat() const { return stat_.get(); }
  // The abilities the stat refresh lays on the stats; null for a hero whose row is missing.
  ns_ability::ability_container* ability_data() const { return ability_data_.get(); }
  const std::shared_ptr<hero_play_data>& play_data() const { return play_data_; }

  // The derived parts from the table row: level from the experience, a fresh stat set from the
  // row's base stats and fresh play data. False (nothing made) without an index or a row.
  bool set_after_load();
  // Level 1, a new stat set named after the hero, new play data.
  void init_nonserialized_items();
  // The level of the experience total; true.
  bool refresh_lv();

  // Adds experience (a sum beyond the 64-bit range is held at its maximum), levels up when the
  // total reaches a new level, and raises the experience event. Does not save. False for 0 or
  // less.
  bool add_exp(std::int64_t in_value);
  // A new level from the experience: tops up the player's stat points (held plus spent reach 2
  // per level gained past 1, never taken away), runs the auto save and raises the level event.
  // False when the level did not rise.
  bool check_level_up();

  // Rebuilds the stats and abilities for the current battle scene under the hero's own name.
  bool refresh_stat(ns_team::team_enum::team_type in_team, bool in_is_force, bool in_use_global_buff);
  // Rebuilds them for a scene, named after a unit (the abilities and stats take the name); false
  // without stats or container, for scene NONE, or unforced for the scene already refreshed.
  bool refresh_stat(bool in_is_force, ns_scene::scene_enum::index in_scene_index, int in_unit_id,
                    const std::string& in_unit_name, bool in_use_global_buff, ns_team::team_enum::team_type in_team);
  // Forgets the scene whose stats were refreshed; true.
  bool reset_did_refresh_stat() {
    refresh_stat_scene_index_ = ns_scene::scene_enum::index::NONE;
    return true;
  }
  // Resets the play data's cooldowns, stats, abilities and HP/MP (a fresh start); false without
  // it.
  bool reset_play_data() {
    if (!play_data_) return false;
    play_data_->reset_cooltime();
    play_data_->reset_stat();
    play_data_->reset_ability_data();
    play_data_->reset_play_stat();
    return true;
  }

 private:
  hero_enum::index index_ = hero_enum::index::NONE;
  std::int64_t exp_ = 0;
  int awakening_ = 0;
  int lv_ = -1;
  std::unique_ptr<unit_stat> stat_;
  std::unique_ptr<ns_ability::ability_container> ability_data_;
  ns_scene::scene_enum::index refresh_stat_scene_index_ = ns_scene::scene_enum::index::NONE;
  std::shared_ptr<hero_play_data> play_data_;
};

}  // namespace ns_unit::hero
