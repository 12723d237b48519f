/*
 * Shared steps that turn a side's saved roster and party into make records and append them to its
 * container's queue; no unit is made at this point. The caller casts the list to its own side's
 * type first, so a list of the wrong kind can arrive as null and gives false.
 */
#include "src/model/battle/objects/team/util_make_reserved_abstract.h"

#include "src/model/battle/objects/team/team_abstract.h"
#include "src/model/battle/unit/hero/hero_info_mgr.h"
#include "src/model/battle/unit/hero/hero_list_abstract.h"
#include "src/model/battle/unit/soldier/soldier_info.h"
#include "src/model/battle/unit/soldier/soldier_info_mgr.h"
#include "src/model/battle/unit/soldier/soldier_list_abstract.h"
#include "src/model/battle/party/party_info_mgr.h"

namespace ns_team {

bool util_make_reserved_abstract::make_roster_hero(team_abstract* in_team, ns_unit::hero::hero_list_abstract* in_list,
                                                   const ns_unit::hero::hero_info_mgr& in_roster) {
  constexpr auto devo = ns_unit::hero::hero_enum::index::DEVO;
  // The roster is asked before the record is made, so a side without the hero never reaches the
  // list.
  if (!in_team || !in_list || !in_roster.get_item(devo)) return false;
  auto data = in_list->make_data(devo, false, -1);
  // A null record stops here and is not queued; otherwise the answer is the queue's own.
  return data && in_team->add_make_reserved_item(std::move(data));
}

bool util_make_reserved_abstract::make_party_soldier(team_abstract* in_team,
                                                     ns_unit::soldier::soldier_list_abstract* in_list,
                                                     team_enum::team_type in_roster_team,
                                                     ns_scene::scene_enum::index in_scene_index) {
  if (!in_team || !in_list) return false;
  const ns_party::party_info_mgr* parties = ns_party::party_info_mgr::get_info_mgr(in_roster_team);
  const ns_unit::soldier::soldier_info_mgr* roster = ns_unit::soldier::soldier_info_mgr::get_info_mgr(in_roster_team);
  const ns_party::party_info* party = parties ? parties->get_party_info(in_scene_index, -1) : nullptr;
  if (!party || !roster) return false;
  // Held as a copy, so the loop and the answer at the end read the same slots whatever the queuing
  // does.
  const std::vector<int> slots = party->party_index_list();
  for (int slot : slots) {
    // Skipped slots leave no gap in the queue. With slots -1, 2 and 5, where 2 holds NONE, the
    // soldier of slot 5 is the first one queued.
    if (slot < 0) continue;
    const auto soldier = party->get_party_soldier_index(slot);
    if (soldier == ns_unit::soldier::soldier_enum::index::NONE) continue;
    const auto info = roster->get_item(soldier);
    if (!info) continue;
    // A soldier whose record cannot be made is skipped; the rest still come.
    if (auto data = in_list->make_normal_data(soldier, info->lv(), info->awakening(),
                                              ns_unit::unit_enum::make_type::NORMAL, -1)) {
      in_team->add_make_reserved_item(std::move(data));
    }
  }
  // Tells whether the party has slots, not whether a soldier was queued: three slots that all hold
  // NONE still give true.
  return !slots.empty();
}

}  // namespace ns_team
