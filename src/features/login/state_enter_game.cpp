/*
 * Prepares a player's data for the game and then leaves the login, using a counter that advances
 * one step per update. Step 0 gives the player whatever starter data is missing, step 1 refreshes
 * the team buffs, and step 2 picks the next scene or the story. The order matters, because the
 * buffs are refreshed for the team that the repairs have just completed. Each repair looks at what
 * the player has before adding to it, so the state can run on every login.
 */
#include "src/features/login/state_enter_game.h"

#include <utility>

#include "src/services/app/loading/loading_mgr.h"
#include "src/services/app/notice/notice_mgr.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/model/battle/objects/global_buff/global_buff_mgr.h"
#include "src/model/battle/stage/stage_info_mgr.h"
#include "src/model/battle/unit/hero/hero_info_mgr.h"
#include "src/model/battle/unit/hero/hero_levelup_info_mgr.h"
#include "src/model/battle/unit/soldier/soldier_info_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/features/berserker/berserker_info_mgr.h"
#include "src/features/berserker_equip/berserker_equip_info_mgr.h"
#include "src/features/equipment/equipment_info_mgr.h"
#include "src/features/equipment_equip/equipment_equip_info_mgr.h"
#include "src/features/equipment_equip/equipment_equip_mgr.h"
#include "src/model/battle/party/party_info_mgr.h"
#include "src/features/login/scene_login.h"
#include "src/features/story/story_info_mgr.h"
#include "src/features/story/story_mgr.h"

namespace ns_scene_login {

namespace {
using scene = ns_scene::scene_enum::index;
using soldier = ns_unit::soldier::soldier_enum::index;
// The starter soldiers with their slots in the GAME party.
constexpr std::pair<soldier, int> STARTERS[] = {{soldier::PORONG, 0}, {soldier::SLIME_CROWN, 1}, {soldier::ALICE, 2}};
}  // namespace

// Restarts the counter, which stands at -1 after a finished run, so the same object can be entered
// again.
void state_enter_game::enter(scene_login* in_owner) {
  if (in_owner) current_index_ = 0;
}

void state_enter_game::execute(scene_login* in_owner, float) {
  if (!in_owner) return;
  switch (current_index_) {
    case 0:
      progress(90);
      check_exception();
      current_index_ = 1;
      break;
    case 1:
      progress(91);
      // Comes one update after the repairs, so the heroes, armour and party they added are already
      // there.
      ns_global_buff::global_buff_mgr::instance().refresh_all(scene::GAME, ns_team::team_enum::team_type::MY_TEAM,
                                                              false);
      current_index_ = 2;
      break;
    case 2:
      // With -1 the switch falls to its default, so next_scene() is called once per entry,
      // whatever it returns.
      current_index_ = -1;
      next_scene();
      break;
    default:
      break;
  }
}

bool state_enter_game::check_exception() {
  ns_popup::popup_mgr::instance().reset();
  ns_stage::stage_info_mgr& stages = ns_stage::stage_info_mgr::instance();
  if (!stages.get_item(1)) stages.add_item(1);
  auto& heroes = ns_unit::hero::hero_info_mgr_my::instance();
  if (!heroes.get_item(ns_unit::hero::hero_enum::index::DEVO)) heroes.add_item(ns_unit::hero::hero_enum::index::DEVO);
  auto& levelups = ns_unit::hero::hero_levelup_info_mgr_my::instance();
  if (!levelups.get_item(ns_unit::hero::hero_enum::levelup_index::ATTACK))
    levelups.add_item(ns_unit::hero::hero_enum::levelup_index::ATTACK, 1);
  check_add_armor();
  auto& berserkers = ns_berserker::berserker_info_mgr_my::instance();
  // The starter berserker is equipped only if this very call added it. A player who already owns
  // it keeps the present choice, even if another one is equipped.
  if (!berserkers.get_item(ns_berserker::berserker_enum::index::DEFAULT) &&
      berserkers.add_item(ns_berserker::berserker_enum::index::DEFAULT)) {
    ns_berserker_equip::berserker_equip_info_mgr_my::instance().equip_set(scene::GAME, -1,
                                                                          ns_berserker::berserker_enum::index::DEFAULT);
  }
  // Seating must come before adding. If PORONG were added first, the party would have a member and
  // the empty-party test would turn away the starters already owned. Take an unsaved, empty party
  // and a player who owns only SLIME_CROWN: it is seated in slot 1 here, then the loop adds PORONG
  // to slot 0 and ALICE to slot 2.
  check_seat_starters();
  for (const auto& [starter, slot] : STARTERS) check_add_soldier(starter, slot);
  ns_story::story_info_mgr::instance().push_data(ns_story::story_enum::index::CHAPTER_1);
  return true;
}

bool state_enter_game::check_add_armor() {
  // The hero fires what its armour gives and without one never hits: a player who wears none in
  // the campaign gets the first armour and wears it.
  using etype = ns_equipment::equipment_enum::type;
  constexpr int first_armour = ns_equipment::equipment_enum::INDEX_ARMOR_BEAR;
  ns_equipment_equip::equipment_equip_info_mgr* worn =
      ns_equipment_equip::equipment_equip_info_mgr::get_info_mgr(ns_team::team_enum::team_type::MY_TEAM);
  // An index of 0 or more means some armour is worn, and it is left as it is.
  if (!worn || worn->get_equipment_index(scene::GAME, -1, etype::ARMOR) >= 0) return false;
  auto& owned = ns_equipment::equipment_info_mgr_my::instance();
  // A repair, not a find: the armour is worn at once, so its take popup (which offers just that)
  // would only stand in front of the campaign.
  if (!owned.is_exist_equipment(first_armour) && !owned.add_item(first_armour, true, false)) return false;
  // Reached with the armour owned, whether from before or just added; an owned but unworn one is
  // simply put on.
  return ns_equipment_equip::equipment_equip_mgr::instance().equip_set(scene::GAME, -1, etype::ARMOR, first_armour,
                                                                      false, false);
}

bool state_enter_game::check_seat_starters() {
  auto& parties = ns_party::party_info_mgr_my::instance();
  const ns_party::party_info* party = parties.get_party_info(scene::GAME, -1);
  if (parties.did_load() || !party || party->party_count() > 0) return false;
  bool seated = false;
  for (const auto& [starter, slot] : STARTERS) {
    if (ns_unit::soldier::soldier_info_mgr_my::instance().get_item(starter)) {
      // The |= still calls party_set() for each owned starter after one has succeeded; a
      // short-circuiting || would seat only the first.
      seated |= parties.party_set(scene::GAME, -1, slot, starter);
    }
  }
  return seated;
}

bool state_enter_game::check_add_soldier(soldier in_soldier_index, int in_slot) {
  if (in_soldier_index == soldier::NONE) return false;
  auto& soldiers = ns_unit::soldier::soldier_info_mgr_my::instance();
  // A soldier owned already is not seated here, so one the player took out of the party stays out.
  if (soldiers.get_item(in_soldier_index) || !soldiers.add_item(in_soldier_index)) return false;
  ns_party::party_info_mgr_my::instance().party_set(scene::GAME, -1, in_slot, in_soldier_index);
  // True means the soldier was added; the result of party_set() is not part of it.
  return true;
}

bool state_enter_game::next_scene() {
  progress(100);
  loading_mgr::instance().hide_loading(true);
  // Returning players go to the GAME scene, and without a scene manager the result is false.
  if (!game_info_mgr::instance().is_new_user()) {
    ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
    return scenes && scenes->change_scene(scene::GAME, true, true, true, false);
  }
  // A new player's way on is the story. If it does not start, a notice is shown and false
  // returned; execute() does not use that result.
  if (ns_story::story_mgr::instance().check_start(ns_story::story_enum::index::CHAPTER_1, true)) return true;
  ns_notice::notice_mgr::instance().show_error_notice("");
  return false;
}

}  // namespace ns_scene_login
