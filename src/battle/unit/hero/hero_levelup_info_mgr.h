// ns_unit::hero::hero_levelup_info_mgr: the hero's bought level-ups of one side (save kind
// HERO_LEVELUP): the player's (hero_levelup_info_mgr_my) and a loaded PvP opponent's
// (hero_levelup_info_mgr_enemy). Prices, saving and the stat bonuses come with the level-up
// rules. Main thread only.
#pragma once

#include "src/battle/unit/hero/hero_lv_info_mgr.h"
#include "src/core/game/team_store.h"

namespace ns_unit::hero {

inline constexpr char hero_levelup_info_name[] = "ns_unit.hero.hero_levelup_info";
inline constexpr char hero_levelup_info_mgr_saved_data_name[] = "ns_unit.hero.hero_levelup_info_mgr+saved_data";

class hero_levelup_info_mgr : public hero_lv_info_mgr<hero_levelup_info_name, hero_levelup_info_mgr_saved_data_name> {
 public:
  static constexpr const char* TAG = "ns_unit.hero.hero_levelup_info_mgr";

 protected:
  explicit hero_levelup_info_mgr(team_type in_team) : hero_lv_info_mgr(in_team) {}
};

using hero_levelup_info_mgr_my = ns_team::team_store<hero_levelup_info_mgr, ns_team::team_enum::team_type::MY_TEAM>;
using hero_levelup_info_mgr_enemy =
    ns_team::team_store<hero_levelup_info_mgr, ns_team::team_enum::team_type::ENEMY_TEAM>;

}  // namespace ns_unit::hero
