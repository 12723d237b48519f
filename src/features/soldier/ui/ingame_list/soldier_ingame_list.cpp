/*
 * Builds the row of soldier icons for one team and routes battle events to them. awake creates the
 * icon vector and subscribes; from then on a list-make event for team_ runs init_items, which
 * throws the old icons away and instantiates new ones. Cooldown events are filtered by team and
 * unit type, then matched to an icon by soldier index. The vector doubles as the alive flag: once
 * dispose has dropped it, init_items and get_item return early.
 */
#include "src/features/soldier/ui/ingame_list/soldier_ingame_list.h"

#include "engine/resources/templates.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/model/battle/unit/soldier/soldier_mgr.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/model/battle/party/party_info_mgr.h"

namespace ns_soldier::ingame_list {

void soldier_ingame_list::awake() {
  // The vector must exist before the events are connected, since init_items refuses to build
  // without it.
  items_ = std::make_unique<std::vector<engine::ref<soldier_ingame_item>>>();
  add_event();
}

// The base class decides whether to go on; when it answers false, no handler is added here. A
// handler added here needs its counterpart in remove_event, or the manager would keep calling into
// this list.
bool soldier_ingame_list::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  ns_unit::soldier::soldier_mgr::instance().event_ingame_list_make.add(this, &soldier_ingame_list::onListMake);
  auto& units = ns_unit::unit_mgr::instance();
  units.event_skill_cooltime_refresh.add(this, &soldier_ingame_list::onSkillCooltimeRefresh);
  units.event_skill_cooltime_set.add(this, &soldier_ingame_list::onSkillCooltimeSet);
  units.event_skill_use.add(this, &soldier_ingame_list::onSkillUse);
  return true;
}

bool soldier_ingame_list::remove_event() {
  if (!ComponentCustomCallback::remove_event()) return false;
  ns_unit::soldier::soldier_mgr::instance().event_ingame_list_make.remove(this, &soldier_ingame_list::onListMake);
  auto& units = ns_unit::unit_mgr::instance();
  units.event_skill_cooltime_refresh.remove(this, &soldier_ingame_list::onSkillCooltimeRefresh);
  units.event_skill_cooltime_set.remove(this, &soldier_ingame_list::onSkillCooltimeSet);
  units.event_skill_use.remove(this, &soldier_ingame_list::onSkillUse);
  return true;
}

void soldier_ingame_list::dispose() {
  ComponentCustomCallback::dispose();
  dispose_items(true);
}

// An icon's object may already be gone, so both the reference and its object are tested before
// destroy. With false the emptied vector stays ready for the next build; with true later builds
// are refused.
void soldier_ingame_list::dispose_items(bool in_is_null) {
  if (items_) {
    for (const auto& icon : *items_) {
      if (icon) {
        if (engine::game_object* obj = icon->get_game_obj()) obj->destroy();
      }
    }
    items_->clear();
  }
  if (in_is_null) items_.reset();
}

bool soldier_ingame_list::init_items() {
  // Tested before anything is destroyed, so a list without a template keeps its current icons. The
  // failures further down come after dispose_items and leave the list empty.
  if (!items_ || item_template_.empty()) return false;
  dispose_items(false);
  const ns_party::party_info_mgr* store = ns_party::party_info_mgr::get_info_mgr(team_);
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  if (!store || !scenes) return false;
  const ns_party::party_info* party = store->get_party_info(scenes->current_battle_scene_index(), -1);
  if (!party || party->party_index_list().empty()) return false;
  const std::vector<int>& slots = party->party_index_list();
  // Walks the slots backwards, so creation order is the reverse of the party's: slots 0, 1, 2 give
  // icons for 2, 1, 0. A negative entry is skipped, so 0, -1, 2 gives 2, 0.
  for (auto it = slots.rbegin(); it != slots.rend(); ++it) {
    const int slot = *it;
    if (slot < 0) continue;
    engine::game_object* obj = engine::templates::instantiate(item_template_, &game_obj());
    soldier_ingame_item* icon = obj ? obj->get_component<soldier_ingame_item>() : nullptr;
    if (!icon) {
      // A template without the icon component would otherwise leave a stray child under the list
      // that dispose_items does not know about.
      if (obj) obj->destroy();
      continue;
    }
    // The team must be set first, because set_info draws at once and looks the soldier up by team.
    // Its result is ignored on purpose of the layout: a slot with no soldier to draw still keeps
    // its icon.
    icon->set_base_info(team_, slot);
    icon->set_info(party->get_party_soldier_index(slot));
    items_->emplace_back(icon);
  }
  // Runs once after the loop, so the layout is computed with the new icons in place and not once
  // per icon.
  engine::ui::layout_rebuilder::force_rebuild_layout_immediate(engine::ui::rect_transform::of(game_obj()));
  return true;
}

soldier_ingame_item* soldier_ingame_list::get_item(soldier_index_t in_soldier) const {
  // NONE is refused up front because icons of empty slots can hold that index and would match.
  if (!items_ || in_soldier == soldier_index_t::NONE) return nullptr;
  for (const auto& icon : *items_) {
    if (icon && icon->soldier_index() == in_soldier) return icon.get();
  }
  return nullptr;
}

void soldier_ingame_list::onListMake(team_type in_team) {
  if (in_team != team_) return;
  init_items();
}

// Redraws the whole icon, level and stars included, and takes the cooldown from the unit again.
// onSkillCooltimeSet is the lighter path, which passes the given seconds straight to the gauge.
void soldier_ingame_list::onSkillCooltimeRefresh(team_type in_team, unit_type in_unit_type, int in_unit_index) {
  if (in_team != team_ || in_unit_type != unit_type::SOLDIER) return;
  if (soldier_ingame_item* icon = get_item(static_cast<soldier_index_t>(in_unit_index))) icon->refresh();
}

void soldier_ingame_list::onSkillCooltimeSet(team_type in_team, unit_type in_unit_type, int in_unit_index, int in_slot,
                                             float in_sec) {
  (void)in_slot;
  if (in_team != team_ || in_unit_type != unit_type::SOLDIER) return;
  if (soldier_ingame_item* icon = get_item(static_cast<soldier_index_t>(in_unit_index))) icon->set_cooltime(in_sec);
}

void soldier_ingame_list::onSkillUse(team_type in_team, unit_type in_unit_type, int in_unit_index, int in_slot) {
  (void)in_team;
  (void)in_unit_type;
  (void)in_unit_index;
  (void)in_slot;
}

}  // namespace ns_soldier::ingame_list
