/*
 * Joins the hero tables and the two sides' rosters behind one object. Row lookups turn the enum
 * into the table's integer index; walking speeds live in the rosters, so this class holds no copy
 * of them.
 */
#include "src/battle/unit/hero/hero_mgr.h"

#include "src/battle/unit/hero/hero_info_mgr.h"
#include "src/battle/unit/hero/local_data.h"
#include "src/battle/unit/hero/local_growth_data.h"
#include "src/battle/unit/hero/local_levelup_data.h"

namespace ns_unit::hero {

hero_mgr& hero_mgr::instance() {
  // Built on the first call and shared by every later one.
  static hero_mgr mgr;
  return mgr;
}

std::shared_ptr<hero_levelup_data> hero_mgr::get_levelup_data(hero_enum::levelup_index in_index) const {
  return local_levelup_data::instance().get_data_using_index(static_cast<int>(in_index));
}

std::shared_ptr<hero_growth_data> hero_mgr::get_growth_data(hero_enum::growth_index in_index) const {
  return local_growth_data::instance().get_data_using_index(static_cast<int>(in_index));
}

std::shared_ptr<hero_data> hero_mgr::get_data(hero_enum::index in_index) const {
  return local_data::instance().get_data_using_index(static_cast<int>(in_index));
}

float hero_mgr::get_move_vel(ns_team::team_enum::team_type in_team) const {
  // OTHER_TEAM is settled before the roster lookup, because it has no roster and would otherwise
  // get 0.
  if (in_team == ns_team::team_enum::team_type::OTHER_TEAM) {
    const std::shared_ptr<hero_data> row = get_data(hero_enum::index::DEVO);
    // A row without base stats counts like a missing row.
    return row && row->base_stat() ? row->base_stat()->move_speed() : 0.0f;
  }
  const hero_info_mgr* roster = hero_info_mgr::get_info_mgr(in_team);
  return roster ? roster->move_vel() : 0.0f;
}

bool hero_mgr::set_move_vel(ns_team::team_enum::team_type in_team, float in_vel) {
  hero_info_mgr* roster = hero_info_mgr::get_info_mgr(in_team);
  if (!roster) return false;
  roster->set_move_vel(in_vel);
  return true;
}

}  // namespace ns_unit::hero
