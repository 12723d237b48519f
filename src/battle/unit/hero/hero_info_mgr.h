// ns_unit::hero::hero_info_mgr: the heroes one side owns: the player's roster (hero_info_mgr_my)
// and a loaded PvP opponent's (hero_info_mgr_enemy), and the walking speed the side's party
// shares. Experience, stats and saving come with the hero roster's rules. Main thread only.
#pragma once

#include <memory>

#include "src/battle/unit/hero/hero_info.h"
#include "src/core/game/owned_store.h"
#include "src/core/game/team_store.h"

namespace ns_unit::hero {

class hero_info_mgr : public ns_team::owned_store<hero_enum::index, hero_info> {
 public:
  static constexpr const char* TAG = "ns_unit.hero.hero_info_mgr";

  // MY_TEAM's roster, ENEMY_TEAM's, null for any other team.
  static hero_info_mgr* get_info_mgr(team_type in_team);
  static info_ptr get_item(team_type in_team, hero_enum::index in_index);
  using owned_store::get_item;

  // The level; -1 for NONE or a hero not owned.
  int get_lv(hero_enum::index in_index) const;
  // A new entry for a hero with a table row that is not yet owned; null otherwise.
  info_ptr add_item(hero_enum::index in_index);
  // Resets the play data of every entry; false for an empty roster.
  bool reset_play_data();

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
