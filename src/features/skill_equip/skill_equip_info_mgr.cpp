/*
 * Finds a skill set through the scene store and passes the slot question on to that set, answering
 * NONE, -1 or false when there is no such set. Changes are made in memory first and then ask for a
 * delayed save, which only the player's team gets. Saving copies the live sets into records;
 * loading builds live sets from such records and then goes over the battle scenes to repair what
 * the records lack.
 */
#include "src/features/skill_equip/skill_equip_info_mgr.h"

#include <algorithm>

#include "src/services/app/scene/scene_mgr.h"
#include "src/model/battle/objects/skill/skill_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/timer_enum.h"
#include "src/framework/core/serializer.h"
#include "src/features/skill_hero/skill_hero_info_mgr.h"
#include "src/features/skill_hero/skill_hero_mgr.h"
#include "src/services/save/save_request.h"

namespace ns_skill_equip {

skill_equip_info_mgr* skill_equip_info_mgr::get_info_mgr(team_type in_team) {
  return ns_team::find_team_store<skill_equip_info_mgr>(in_team);
}

bool skill_equip_info_mgr::is_equipped(team_type in_team, scene_index in_scene_index, int in_set_index,
                                       index in_index) {
  const skill_equip_info_mgr* mgr = get_info_mgr(in_team);
  return mgr && mgr->is_equipped(in_scene_index, in_set_index, in_index);
}

bool skill_equip_info_mgr::set_current_set_index(team_type in_team, scene_index in_scene_index, int in_set_index) {
  skill_equip_info_mgr* mgr = get_info_mgr(in_team);
  return mgr && mgr->set_current_set_index(in_scene_index, in_set_index);
}

skill_equip_info_mgr::index skill_equip_info_mgr::get_skill_hero_index(scene_index in_scene_index, int in_set_index,
                                                                       int in_slot) const {
  const skill_equip_info* set = in_slot < 0 ? nullptr : get_equip_info(in_scene_index, in_set_index);
  return set ? set->get_skill_hero_index(in_slot) : index::NONE;
}

int skill_equip_info_mgr::get_slot(scene_index in_scene_index, int in_set_index, index in_index) const {
  const skill_equip_info* set = get_equip_info(in_scene_index, in_set_index);
  return set ? set->get_slot(in_index) : -1;
}

bool skill_equip_info_mgr::is_equipped(scene_index in_scene_index, int in_set_index, index in_index) const {
  const skill_equip_info* set = get_equip_info(in_scene_index, in_set_index);
  return set && set->is_equipped(in_index);
}

bool skill_equip_info_mgr::set_current_set_index(scene_index in_scene_index, int in_set_index) {
  const scene_sets* sets = get_scene(in_scene_index);
  // A negative number means "the current set" in lookups, so it cannot itself be stored as the
  // current one.
  if (!sets || in_set_index < 0 || !sets->items.has_item(in_set_index)) return false;
  // The base class is named because this method hides the base's method of the same name; an
  // unqualified call would call itself without end.
  scene_set_store::set_current_set_index(in_scene_index, in_set_index);
  save(false);
  return true;
}

bool skill_equip_info_mgr::is_enable_equip(index in_index) const {
  // Emptying a slot needs neither ownership nor a table row, so negative values pass before the
  // lookups.
  if (static_cast<int>(in_index) < 0) return true;
  const auto info = ns_skill_hero::skill_hero_info_mgr::get_item(team(), in_index);
  return info && ns_skill::skill_mgr::instance().get_data(info->skill_index()) != nullptr;
}

bool skill_equip_info_mgr::equip_set(scene_index in_scene_index, int in_set_index, int in_slot, index in_index) {
  if (in_slot < 0) return false;
  skill_equip_info* set = get_equip_info(in_scene_index, in_set_index);
  // The write comes last in the chain, so a missing set or a refused skill leaves the slot as it
  // was and nothing below runs.
  if (!set || !is_enable_equip(in_index) || !set->equip_set(in_slot, in_index)) return false;
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  // The current battle scene is passed, not the edited one, so the unforced call gets past the
  // scene comparison in refresh_global_buff. Both places fall back to GAME without a scene manager
  // and must keep doing so alike, or the rebuild would be skipped.
  refresh_global_buff(false, scenes ? scenes->current_battle_scene_index() : scene_index::GAME, in_set_index);
  save(false);
  game_info_mgr::instance().set_need_change_ingame(true);
  return true;
}

// The set number has no effect: the rebuild is asked for per scene.
bool skill_equip_info_mgr::refresh_global_buff(bool in_is_force, scene_index in_scene_index, int) {
  if (team() != team_type::MY_TEAM) return false;
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  const scene_index current = scenes ? scenes->current_battle_scene_index() : scene_index::GAME;
  if (!in_is_force && in_scene_index != current) return false;
  return ns_skill_hero::skill_hero_mgr::instance().refresh_global_buff(in_scene_index, team_type::MY_TEAM, true, false);
}

bool skill_equip_info_mgr::init_item(scene_index in_scene_index) {
  if (in_scene_index == scene_index::NONE) return false;
  return put_scene(in_scene_index, make_scene(in_scene_index));
}

// --- save contract ---

bool skill_equip_info_mgr::reset() {
  init();
  save(false);
  return true;
}

std::vector<std::uint8_t> skill_equip_info_mgr::save_to_data() {
  saved_data data;
  for (scene_index scene : index_list()) {
    const scene_sets* sets = get_scene(scene);
    if (!sets) continue;
    auto record = std::make_shared<skill_equip_scene_record>();
    record->current_set_index = sets->current_set_index;
    for (int key : sets->items.index_list()) {
      const auto set = sets->items.get_item(key);
      // Null entries are left out, so a written record holds only real sets, under the same keys
      // and in the same order as the store.
      if (!set) continue;
      record->items.add(key, std::make_shared<skill_equip_info_record>(
                                 skill_equip_info_record{set->scene_index(), set->set_index(), set->items()}));
    }
    data.items.add(scene, std::move(record));
  }
  return serializer::ObjectToByteArraySerialize(data);
}

bool skill_equip_info_mgr::check_data(std::span<const std::uint8_t> in_bytes) const {
  return serializer::Deserialize<saved_data>(in_bytes) != nullptr;
}

// The count alone is not enough. For a scene that needs 3 sets, keys 1, 2, 3 have the right count
// but fail at set 0, while 0, 1, 2 pass.
bool skill_equip_info_mgr::has_set_layout(scene_index in_scene_index, const scene_sets& in_sets) {
  const int count = get_set_count(in_scene_index);
  if (in_sets.items.count() != count) return false;
  for (int set = 0; set < count; ++set) {
    if (!in_sets.items.get_item(set)) return false;
  }
  return true;
}

bool skill_equip_info_mgr::load_from_data(std::span<const std::uint8_t> in_bytes, bool) {
  // Decoding comes before clear_scenes, so unreadable bytes leave the present sets in place.
  const std::shared_ptr<saved_data> loaded = serializer::Deserialize<saved_data>(in_bytes);
  if (!loaded) return false;
  clear_scenes();
  for (scene_index scene : loaded->items.index_list()) {
    const std::shared_ptr<skill_equip_scene_record> record = loaded->get_item(scene);
    if (!record) continue;
    auto sets = std::make_shared<scene_sets>();
    sets->current_set_index = record->current_set_index;
    for (int key : record->items.index_list()) {
      const std::shared_ptr<skill_equip_info_record> set = record->items.get_item(key);
      if (set) sets->items.add(key, std::make_shared<skill_equip_info>(set->scene_index, set->set_index, set->items));
    }
    put_scene(scene, std::move(sets));
  }
  bool added = false;
  // This pass walks the game's battle scenes, not the loaded ones, so a scene absent from the save
  // is noticed and gets fresh sets.
  for (scene_index scene : battle_scene_list()) {
    scene_sets* sets = get_scene(scene);
    if (!sets) {
      init_item(scene);
      added = true;
      continue;
    }
    if (!has_set_layout(scene, *sets)) {
      // The fresh sets bring their own current set, so the loaded choice is kept aside and put
      // back. The check below still applies to it: a loaded choice of 4 among fresh sets 0 to 2
      // becomes 0.
      const int current = sets->current_set_index;
      *sets = *make_scene(scene);
      sets->current_set_index = current;
    }
    // A current set that names none would leave the hero without its skills in that scene.
    if (sets->current_set_index < 0 || !sets->items.has_item(sets->current_set_index)) sets->current_set_index = 0;
  }
  // For the opponent's store this call does nothing, since save turns away every team but the
  // player's.
  if (added) save(false);
  return true;
}

// Both teams' stores belong to the same save kind, so the team check keeps a loaded opponent's
// sets from asking for a write of the player's save.
bool skill_equip_info_mgr::save(bool in_is_direct) {
  if (team() != team_type::MY_TEAM) return false;
  return save_request::request(ns_save_data::save_data_enum::type::SKILL_EQUIP,
                               ns_timer::timer_enum::type::SAVE_DELAY_SKILL_EQUIP, SAVE_DELAY_SEC, in_is_direct);
}

}  // namespace ns_skill_equip
