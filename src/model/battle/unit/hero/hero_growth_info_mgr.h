// ns_unit::hero::hero_growth_info_mgr: the hero's growth levels of one side (save kind
// HERO_GROWTH), bought with stat points: the player's (hero_growth_info_mgr_my) and a loaded PvP
// opponent's (hero_growth_info_mgr_enemy, never saved). Entries are made at level 0 by the first
// plan line or preview naming them and never removed. The plan rules are util_growth's. Main
// thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "src/model/battle/unit/hero/hero_growth_index_comparer.h"
#include "src/model/battle/unit/hero/hero_growth_info.h"
#include "src/model/battle/unit/hero/hero_lv_info_mgr.h"
#include "src/services/game/team_store.h"
#include "src/framework/core/serializer.h"

namespace ns_unit::hero {

inline constexpr char hero_growth_info_name[] = "ns_unit.hero.hero_growth_info";
inline constexpr char hero_growth_info_mgr_saved_data_name[] = "ns_unit.hero.hero_growth_info_mgr+saved_data";

class hero_growth_info_mgr : public hero_lv_info_mgr<hero_enum::growth_index, hero_growth_info, hero_growth_info_name,
                                                     hero_growth_info_mgr_saved_data_name, hero_growth_index_comparer> {
 public:
  static constexpr const char* TAG = "ns_unit.hero.hero_growth_info_mgr";

  // MY_TEAM's roster, ENEMY_TEAM's, null for any other team.
  static hero_growth_info_mgr* get_info_mgr(team_type in_team) {
    return ns_team::find_team_store<hero_growth_info_mgr>(in_team);
  }

  // The existing entry unchanged, or a new one at level 0 (saved when asked); null for NONE.
  info_ptr add_item(hero_enum::growth_index in_index, bool in_is_save);
  // Whether add_level would take the levels: false for 0 or less, NONE, no entry, no row, a sum
  // beyond the row's cap or the 64-bit range.
  bool can_add_level(hero_enum::growth_index in_index, std::int64_t in_lv) const;
  // The entry gains the levels, then a save; false (nothing changes) as can_add_level refuses.
  bool add_level(hero_enum::growth_index in_index, std::int64_t in_lv);
  // Every entry back to level 0, then a save; false for an empty roster.
  bool reset_level();
  // Whether any entry stands above level 0.
  bool is_levelup_item_exist() const { return total_lv() > 0; }

 protected:
  explicit hero_growth_info_mgr(team_type in_team)
      : hero_lv_info_mgr(in_team, ns_save_data::save_data_enum::type::HERO_GROWTH,
                         ns_timer::timer_enum::type::SAVE_DELAY_HERO_GROWTH, 0) {}
};

// The roster's base is compiled once, in hero_growth_info_mgr.cpp.
extern template class hero_lv_info_mgr<hero_enum::growth_index, hero_growth_info, hero_growth_info_name,
                                       hero_growth_info_mgr_saved_data_name, hero_growth_index_comparer>;

using hero_growth_info_mgr_my = ns_team::team_store<hero_growth_info_mgr, ns_team::team_enum::team_type::MY_TEAM>;
using hero_growth_info_mgr_enemy = ns_team::team_store<hero_growth_info_mgr, ns_team::team_enum::team_type::ENEMY_TEAM>;

}  // namespace ns_unit::hero

// The record's codecs are built once, in hero_growth_info_mgr.cpp.
extern template struct serializer::record<ns_unit::hero::hero_growth_info_mgr::saved_data>;
