// ns_unit::hero::hero_info_mgr: the heroes one side owns: the player's roster (hero_info_mgr_my,
// save kind HERO) and a loaded PvP opponent's (hero_info_mgr_enemy, filled from the opponent's
// save and never saved). A loaded record comes from a file or another player, so it is checked
// before it becomes the roster: numbers out of range are clamped, entries whose index is not a
// hero or repeats are dropped. Also the walking speed the side's party shares. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "src/model/battle/unit/hero/hero_info.h"
#include "src/model/battle/unit/hero/hero_info_record.h"
#include "src/services/game/owned_store.h"
#include "src/services/game/team_store.h"
#include "src/services/save/save_data_interface.h"

namespace ns_unit::hero {

class hero_info_mgr : public ns_team::owned_store<hero_enum::index, hero_info>,
                      public ns_save_data::save_data_interface {
 public:
  static constexpr const char* TAG = "ns_unit.hero.hero_info_mgr";
  static constexpr float SAVE_DELAY_SEC = 0.5f;
  using saved_data = hero_info_mgr_saved_data;

  // MY_TEAM's roster, ENEMY_TEAM's, null for any other team.
  static hero_info_mgr* get_info_mgr(team_type in_team);
  static info_ptr get_item(team_type in_team, hero_enum::index in_index);
  using owned_store::get_item;

  // The level; -1 for NONE or a hero not owned.
  int get_lv(hero_enum::index in_index) const;
  // A new entry for a hero with a table row that is not yet owned (then saved); null otherwise.
  info_ptr add_item(hero_enum::index in_index);
  // The entry's stats and abilities rebuilt for the current battle scene as this roster's side;
  // false when the hero is not owned.
  bool refresh_stat(hero_enum::index in_index, bool in_is_force, bool in_use_global_buff) {
    const info_ptr info = get_item(in_index);
    return info && info->refresh_stat(team(), in_is_force, in_use_global_buff);
  }
  // Resets the play data of every entry; false for an empty roster.
  bool reset_play_data();
  // Forgets every entry's refreshed scene; false for an empty roster.
  bool reset_did_refresh_stat();
  // The entry at a position of the key order; null outside it.
  info_ptr get_item_using_index(int in_position) const;
  // The position of a hero in the key order; -1 when not owned or NONE.
  int get_data_index(hero_enum::index in_index) const;
  // True when the roster holds a hero.
  bool check_exception() const { return count() > 0; }

  // --- save contract ---
  // An empty roster, then a save.
  bool reset() override;
  std::vector<std::uint8_t> save_to_data() override;
  bool load_from_data(std::span<const std::uint8_t> in_bytes, bool in_is_from_server) override;
  // Only the player's roster saves: false for the opponent's.
  bool save(bool in_is_direct) override;
  bool check_data(std::span<const std::uint8_t> in_bytes) const override;

  // A loaded record made fit for the roster: experience below 0 becomes 0, awakening is held in
  // 0..AWAKENING_LV_MAX, an entry whose index is not a hero or repeats an earlier one is dropped.
  // The number of entries changed or dropped.
  static int validate(saved_data& io_data);

  // An empty roster and no move velocity yet.
  void init() {
    owned_store::init();
    move_vel_ = -1.0f;
  }
  // The walking speed of this side's party as its hero actor last published it; -1 before
  // that. Not saved.
  float move_vel() const { return move_vel_; }
  void set_move_vel(float in_value) { move_vel_ = in_value; }

 protected:
  explicit hero_info_mgr(team_type in_team) : owned_store(in_team) {}

 private:
  float move_vel_ = -1.0f;
};

using hero_info_mgr_my = ns_team::team_store<hero_info_mgr, ns_team::team_enum::team_type::MY_TEAM>;
using hero_info_mgr_enemy = ns_team::team_store<hero_info_mgr, ns_team::team_enum::team_type::ENEMY_TEAM>;

}  // namespace ns_unit::hero
