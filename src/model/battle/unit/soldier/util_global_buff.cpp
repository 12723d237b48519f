/*
 * Rebuilds one side's soldier buffs for a scene from scratch. After the guards it empties the
 * side's part of the store, then fills it from three sources in turn: skills of party members,
 * abilities of all owned soldiers, and the party's bonus. Only then are unit stats marked stale
 * and, on request, the screens told. The part is always replaced as a whole, never patched.
 */
#include "src/model/battle/unit/soldier/util_global_buff.h"

#include "src/model/battle/objects/battle_mgr.h"
#include "src/model/battle/objects/global_buff/global_buff_mgr.h"
#include "src/model/battle/objects/team/util_team_abstract.h"
#include "src/model/battle/unit/soldier/soldier_info_mgr.h"
#include "src/model/battle/unit/soldier/soldier_mgr.h"
#include "src/model/battle/unit/unit.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/model/battle/party/party_info_mgr.h"
#include "src/model/battle/party/util_global_buff.h"

namespace ns_unit::soldier {

namespace {

// The id of the side's first soldier unit of that index, whatever its state; -1 without one.
int soldier_unit_id(util_global_buff::team_type in_team, soldier_enum::index in_index) {
  // A side without a team helper is treated like one without the unit: -1.
  const ns_team::util_team_abstract* util_team = battle_mgr::instance().get_util_team(in_team);
  const ns_unit::unit* u =
      util_team ? util_team->get_unit_using_type(unit_enum::unit_type::SOLDIER, static_cast<int>(in_index), true, true)
                : nullptr;
  return u ? u->id() : -1;
}

}  // namespace

bool util_global_buff::refresh_global_buff(scene_index in_scene, team_type in_team, bool in_need_dispatch,
                                           bool in_is_force, bool in_use_unit_id) {
  if (in_scene == scene_index::NONE || in_team == team_type::NONE) return false;
  // The side is not passed on, so the record of what was built is per scene only: once one side is
  // built, the other needs in_is_force for the same scene. Returning here leaves the store as it
  // was.
  if (!check_refresh(in_scene, in_is_force)) return false;
  auto& store = ns_global_buff::global_buff_mgr::instance();
  // Everything below adds to the store, so without this reset a second refresh would count each
  // buff twice.
  store.reset_part(in_team, in_scene, PART_TYPE);
  soldier_info_mgr* roster = soldier_info_mgr::get_info_mgr(in_team);
  const ns_party::party_info_mgr* parties = ns_party::party_info_mgr::get_info_mgr(in_team);
  // Null when the side has no party manager; the member skills are then skipped, while owned
  // abilities are still published.
  const ns_party::party_info* party = parties ? parties->get_party_info(in_scene, -1) : nullptr;
  // The skills of the party's members.
  if (roster && party) {
    for (int slot = 0; slot < ns_party::party_info::PARTY_SLOT_COUNT; ++slot) {
      const soldier_enum::index member = party->get_party_soldier_index(slot);
      const auto info = member == soldier_enum::index::NONE ? nullptr : roster->get_item(member);
      // Passes over empty slots, members missing from the roster and entries without a table row;
      // the remaining slots still count.
      if (!info || !info->soldier_data()) continue;
      ns_unit::unit_mgr::instance().refresh_global_buff_skill(in_team, PART_TYPE, info->skill_stat_data().get(),
                                                             in_scene, -1);
    }
  }
  // The owned abilities of every soldier the side owns, wherever it stands.
  if (roster) {
    // Independent of the loop above: a party member contributes its skill there and its owned
    // abilities here.
    for (soldier_enum::index key : roster->index_list()) {
      const auto info = roster->get_item(key);
      if (!info || !info->soldier_data()) continue;
      const auto abilities = info->ability_have_list();
      if (!abilities || abilities->empty()) continue;
      // A soldier with no unit in the side still contributes, under maker -1, just as when unit
      // ids are not wanted.
      const int maker = in_use_unit_id ? soldier_unit_id(in_team, key) : -1;
      store.add_using_list(in_scene, PART_TYPE, abilities.get(), in_team, maker);
    }
  }
  // The party's property bonus.
  if (const auto bonus = ns_party::util_global_buff().make_party_buff(in_scene, in_team)) {
    store.add_using_list(in_scene, PART_TYPE, bonus.get(), in_team, -1);
  }
  ns_unit::unit_mgr& units = ns_unit::unit_mgr::instance();
  // Comes after the last addition, so stats recalculated from here on see the complete part.
  units.reset_did_refresh_stat();
  if (in_need_dispatch) units.dispatch_refresh_stat();
  // True means the rebuild ran, even if no source had anything to add.
  return true;
}

}  // namespace ns_unit::soldier
