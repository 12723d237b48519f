// ns_unit::soldier::soldier_info: one soldier a team owns: its level, awakening count and spare
// cards (saved), linked to its table row, with its stats and ability container for its team
// (rebuilt from the row), its owned abilities at its level and its skill numbers at its awakening
// (each computed on first use after a change). Owned by its roster (soldier_info_mgr).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "src/model/battle/objects/skill/skill_stat_data.h"
#include "src/model/battle/rules/ability/ability_container.h"
#include "src/model/battle/rules/ability/ability_stat_data.h"
#include "src/model/battle/rules/stat/unit_stat.h"
#include "src/model/battle/unit/soldier/soldier_data.h"
#include "src/services/game/scene_enum.h"
#include "src/services/game/team_enum.h"

namespace ns_unit {
class unit;
}  // namespace ns_unit

namespace ns_unit::soldier {

class soldier_info {
 public:
  static constexpr const char* TAG = "ns_unit.soldier.soldier_info";

  // A new soldier: level 1, awakening 0, no cards.
  soldier_info(soldier_enum::index in_index, std::shared_ptr<ns_unit::soldier::soldier_data> in_data)
      : soldier_index_(in_index), soldier_data_(std::move(in_data)) {
    make_stat();
  }
  // A soldier as saved, linked to its row (set_after_load).
  soldier_info(soldier_enum::index in_index, int in_lv, int in_awakening, std::int64_t in_card)
      : soldier_index_(in_index), lv_(in_lv), awakening_(in_awakening), card_(in_card) {
    set_after_load();
  }

  soldier_enum::index soldier_index() const { return soldier_index_; }
  int lv() const { return lv_; }
  using ability_list = std::vector<std::shared_ptr<ns_ability::ability_stat_data>>;

  // Negative values are ignored (likewise for awakening and card); a new level renews the owned
  // abilities, a new awakening the skill numbers.
  void set_lv(int in_value) {
    if (in_value < 0) return;
    lv_ = in_value;
    ability_have_list_.reset();
  }
  int awakening() const { return awakening_; }
  void set_awakening(int in_value) {
    if (in_value < 0) return;
    awakening_ = in_value;
    skill_stat_data_.reset();
  }
  std::int64_t card() const { return card_; }
  void set_card(std::int64_t in_value) {
    if (in_value >= 0) card_ = in_value;
  }
  // One more card; a count at the 64-bit maximum stays there.
  void add_card() {
    if (card_ < INT64_MAX) ++card_;
  }
  // The star of its row; 1 without a row.
  int star() const { return soldier_data_ ? soldier_data_->star : 1; }
  // True without a row; false when the row has no cap.
  bool is_lv_max() const { return !soldier_data_ || (soldier_data_->max_lv > 0 && lv_ >= soldier_data_->max_lv); }
  // True without a row.
  bool is_awakening_max() const { return !soldier_data_ || awakening_ > soldier_enum::AWAKENING_MAX - 1; }
  const std::shared_ptr<ns_unit::soldier::soldier_data>& soldier_data() const { return soldier_data_; }
  // Null for a soldier whose row is missing.
  unit_stat* stat() const { return stat_.get(); }
  ns_ability::ability_container* ability_data() const { return ability_data_.get(); }
  // The row's owned abilities at the level (levels counted from 1); null without a row.
  std::shared_ptr<ability_list> ability_have_list();
  // The row's skill numbers at the awakening count; null without a row.
  std::shared_ptr<ns_skill::skill_stat_data> skill_stat_data();
  // Recompute them now; false without a row.
  bool refresh_ability_have_list();
  bool refresh_skill_stat_data();

  // The stat set rebuilt from the row's base stats with the abilities and team-wide buffs of that
  // team in that scene (the soldier manager's stat rules). False without stats or container, for
  // scene NONE, or unforced for the scene refreshed last. The levels, unit id, global-buff flag
  // and unit take no part.
  bool refresh_stat(bool in_is_force, ns_scene::scene_enum::index in_scene_index, std::int64_t in_lv,
                    std::int64_t in_awakening, int in_unit_id, bool in_use_global_buff, const ns_unit::unit* in_unit,
                    ns_team::team_enum::team_type in_team);
  // The same for the current battle scene (GAME outside battles); false when that team has no
  // party store.
  bool refresh_stat(ns_team::team_enum::team_type in_team, bool in_is_force);

  // Re-attaches the row and rebuilds the stats from it; false (nothing made) without an index or
  // a row.
  bool set_after_load();
  // Forgets the scene whose stats were refreshed; true.
  bool reset_did_refresh_stat() {
    refresh_stat_scene_index_ = ns_scene::scene_enum::index::NONE;
    return true;
  }

 private:
  void make_stat();

  soldier_enum::index soldier_index_ = soldier_enum::index::NONE;
  int lv_ = 1;
  int awakening_ = 0;
  std::int64_t card_ = 0;
  std::shared_ptr<ns_unit::soldier::soldier_data> soldier_data_;
  std::unique_ptr<unit_stat> stat_;
  std::unique_ptr<ns_ability::ability_container> ability_data_;
  std::shared_ptr<ability_list> ability_have_list_;
  std::shared_ptr<ns_skill::skill_stat_data> skill_stat_data_;
  ns_scene::scene_enum::index refresh_stat_scene_index_ = ns_scene::scene_enum::index::NONE;
};

}  // namespace ns_unit::soldier
