// ns_unit::hero::hero_levelup_info_mgr: the hero stats one side bought with gold (save kind
// HERO_LEVELUP): the player's (hero_levelup_info_mgr_my) and a loaded PvP opponent's
// (hero_levelup_info_mgr_enemy, never saved). The prices and buying rules are util_levelup's.
// Main thread only.
#pragma once

#include <cstdint>

#include "src/model/battle/unit/hero/hero_levelup_index_comparer.h"
#include "src/model/battle/unit/hero/hero_levelup_info.h"
#include "src/model/battle/unit/hero/hero_lv_info_mgr.h"
#include "src/services/game/team_store.h"
#include "src/framework/core/serializer.h"

namespace ns_unit::hero {

inline constexpr char hero_levelup_info_name[] = "ns_unit.hero.hero_levelup_info";
inline constexpr char hero_levelup_info_mgr_saved_data_name[] = "ns_unit.hero.hero_levelup_info_mgr+saved_data";

class hero_levelup_info_mgr
    : public hero_lv_info_mgr<hero_enum::levelup_index, hero_levelup_info, hero_levelup_info_name,
                              hero_levelup_info_mgr_saved_data_name, hero_levelup_index_comparer> {
 public:
  static constexpr const char* TAG = "ns_unit.hero.hero_levelup_info_mgr";

  // MY_TEAM's roster, ENEMY_TEAM's, null for any other team.
  static hero_levelup_info_mgr* get_info_mgr(team_type in_team) {
    return ns_team::find_team_store<hero_levelup_info_mgr>(in_team);
  }

  // Whether add_item would take the value: false for NONE, an owned stat at its cap, or a sum
  // beyond the 64-bit range.
  bool can_add_item(hero_enum::levelup_index in_index, std::int64_t in_value) const;
  // An owned stat gains the value (when the sum is above 0); a stat not owned is created at
  // level 1 whatever the value. Then a save. False (nothing changes) as can_add_item refuses.
  bool add_item(hero_enum::levelup_index in_index, std::int64_t in_value);

 protected:
  explicit hero_levelup_info_mgr(team_type in_team)
      : hero_lv_info_mgr(in_team, ns_save_data::save_data_enum::type::HERO_LEVELUP,
                         ns_timer::timer_enum::type::SAVE_DELAY_HERO_LEVELUP, 1) {}
};

// The roster's base is compiled once, in hero_levelup_info_mgr.cpp.
extern template class hero_lv_info_mgr<hero_enum::levelup_index, hero_levelup_info, hero_levelup_info_name,
                                       hero_levelup_info_mgr_saved_data_name, hero_levelup_index_comparer>;

using hero_levelup_info_mgr_my = ns_team::team_store<hero_levelup_info_mgr, ns_team::team_enum::team_type::MY_TEAM>;
using hero_levelup_info_mgr_enemy =
    ns_team::team_store<hero_levelup_info_mgr, ns_team::team_enum::team_type::ENEMY_TEAM>;

}  // namespace ns_unit::hero

// The record's codecs are built once, in hero_levelup_info_mgr.cpp.
extern template struct serializer::record<ns_unit::hero::hero_levelup_info_mgr::saved_data>;
