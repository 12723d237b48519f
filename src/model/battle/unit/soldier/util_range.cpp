#include "src/model/battle/unit/soldier/util_range.h"

#include <algorithm>

#include "src/services/app/scene/scene_mgr.h"
#include "src/model/battle/objects/battle_mgr.h"
#include "src/model/battle/objects/team/util_team_abstract.h"
#include "src/model/battle/unit/unit.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/model/battle/party/party_info_mgr.h"

namespace ns_unit::soldier {

namespace {

ns_party::party_info* current_party(ns_team::team_enum::team_type in_team) {
  const ns_party::party_info_mgr* parties = ns_party::party_info_mgr::get_info_mgr(in_team);
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  if (!parties || !scenes) return nullptr;
  return parties->get_party_info(scenes->current_scene_index(), -1);
}

}  // namespace

float util_range::calc_range(ns_team::team_enum::team_type in_team, soldier_enum::index in_index,
                             bool in_is_boss_battle) const {
  if (in_team == ns_team::team_enum::team_type::NONE || in_index == soldier_enum::index::NONE) return 0.0f;
  if (!battle_mgr::instance().get_util_team(in_team)) return 0.0f;
  if (!ns_party::party_info_mgr::get_info_mgr(in_team)) return 0.0f;
  // A soldier outside the party keeps the range of the first slot.
  const ns_party::party_info* party = current_party(in_team);
  const int slot = std::max(0, party ? party->get_party_slot_index(in_index) : -1);
  const float gap = in_is_boss_battle ? GAP_BOSS_BATTLE : GAP_DEFAULT;
  const ns_unit::unit* ahead = find_prev_slot_unit(in_team, slot);
  if (!ahead) return RANGE_DEFAULT + gap * static_cast<float>(slot);
  return ahead->range() + ahead->width() + gap;
}

ns_unit::unit* util_range::find_prev_slot_unit(ns_team::team_enum::team_type in_team, int in_slot) const {
  const ns_party::party_info* party = current_party(in_team);
  const ns_team::util_team_abstract* util_team = battle_mgr::instance().get_util_team(in_team);
  if (!party || !util_team) return nullptr;
  for (int slot = in_slot - 1; slot >= 0; --slot) {
    const soldier_enum::index soldier = party->get_party_soldier_index(slot);
    if (soldier == soldier_enum::index::NONE) continue;
    return util_team->get_unit_using_type(unit_enum::unit_type::SOLDIER, static_cast<int>(soldier), true, true);
  }
  return unit_mgr::instance().get_hero(in_team);
}

}  // namespace ns_unit::soldier
