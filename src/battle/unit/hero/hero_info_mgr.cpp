/*
 * Looks up a side's hero roster, adds heroes to it and resets their battle state.
 */
#include "src/battle/unit/hero/hero_info_mgr.h"

#include "src/battle/unit/hero/hero_mgr.h"

namespace ns_unit::hero {

hero_info_mgr* hero_info_mgr::get_info_mgr(team_type in_team) {
  return ns_team::find_team_store<hero_info_mgr>(in_team);
}

// A side without a roster and a hero not owned both give null.
hero_info_mgr::info_ptr hero_info_mgr::get_item(team_type in_team, hero_enum::index in_index) {
  hero_info_mgr* mgr = get_info_mgr(in_team);
  return mgr ? mgr->get_item(in_index) : nullptr;
}

int hero_info_mgr::get_lv(hero_enum::index in_index) const {
  info_ptr info = get_item(in_index);
  return info ? info->lv() : -1;
}

hero_info_mgr::info_ptr hero_info_mgr::add_item(hero_enum::index in_index) {
  // Refusing an owned hero keeps its existing entry, with its level and play data.
  if (!hero_mgr::instance().get_data(in_index) || get_item(in_index)) return nullptr;
  auto made = std::make_shared<hero_info>(in_index);
  add(in_index, made);
  return made;
}

bool hero_info_mgr::reset_play_data() {
  if (count() < 1) return false;
  for (hero_enum::index key : index_list()) {
    // Each entry's own result is ignored; true only means the roster had entries.
    if (info_ptr info = get_item(key)) info->reset_play_data();
  }
  return true;
}

}  // namespace ns_unit::hero
