/*
 * Gathers one side's slot options and hands them to the shared base, which decides whether the
 * part is rebuilt.
 */
#include "src/features/awakening_ability/util_global_buff.h"

#include "src/features/awakening_ability/awakening_ability_info_mgr.h"

namespace ns_awakening_ability {

bool util_global_buff::refresh_global_buff(ns_scene::scene_enum::index in_scene, ns_team::team_enum::team_type in_team,
                                           bool in_is_force) {
  ns_global_buff::global_buff_mgr::ability_list abilities;
  const awakening_ability_info_mgr* slots = awakening_ability_info_mgr::get_info_mgr(in_team);
  if (slots) {
    for (int key : slots->index_list()) {
      const auto slot = slots->get_item(key);
      if (auto option = slot ? slot->ability() : nullptr) abilities.push_back(std::move(option));
    }
  }
  // Called even with an empty list, so a side without slots has its old options cleared; the false
  // returned below then means no slots, not an untouched part.
  if (!rebuild(in_scene, in_team, in_is_force, abilities)) return false;
  return slots && slots->count() > 0;
}

}  // namespace ns_awakening_ability
