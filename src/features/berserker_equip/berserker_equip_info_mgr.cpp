/*
 * Keeps one side's equipped form for each scene and set, turns the sets into saved records and
 * back, and passes a newly equipped form on to the rest of the game. The static functions pick a
 * team's store and forward to the member of the same name. Lookups go through get_equip_info,
 * where a negative set number means the scene's current set. Changes end in save, which refuses
 * for the opponent's store, so the callers need no team test before it. Loading builds live sets
 * through make_set, and save_to_data copies them into records again.
 */
#include "src/features/berserker_equip/berserker_equip_info_mgr.h"

#include <algorithm>

#include "src/services/app/scene/scene_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/framework/core/log_mgr.h"
#include "src/framework/core/serializer.h"
#include "src/features/berserker/berserker_info_mgr.h"
#include "src/features/berserker/berserker_mgr.h"
#include "src/features/berserker_equip/berserker_equip_info_record.h"
#include "src/services/save/save_request.h"

namespace ns_berserker_equip {

namespace {

using scene_index = ns_scene::scene_enum::index;

// Falls back to GAME while there is no scene manager, so the buff rebuild after equipping still
// names a battle scene.
scene_index current_battle_scene() {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes ? scenes->current_battle_scene_index() : scene_index::GAME;
}

// A live set of (scene, set) holding the saved form; a form outside the table's indices leaves
// DEFAULT (and counts as a change).
std::shared_ptr<berserker_equip_info> make_set(scene_index in_scene_index, int in_set_index,
                                               const berserker_equip_info_record* in_saved, bool& in_changed) {
  // The set starts on DEFAULT, so each early return below hands back a usable set.
  auto set = std::make_shared<berserker_equip_info>(in_scene_index, in_set_index);
  if (!in_saved) return set;
  // The form is compared as a number because a file can hold a value that names no form: -1 and
  // END itself are refused, 0 up to END - 1 pass.
  const auto form = static_cast<std::int32_t>(in_saved->berserker_index);
  if (form < 0 || form >= static_cast<std::int32_t>(ns_berserker::berserker_enum::index::END)) {
    // The flag is raised here but never cleared, so one misfit among many sets is enough to mark
    // the whole load as changed.
    in_changed = true;
    return set;
  }
  set->set_berserker_index(static_cast<ns_berserker::berserker_enum::index>(form));
  return set;
}

}  // namespace

berserker_equip_info_mgr& berserker_equip_info_mgr::get_info_mgr(team_type in_team) {
  return ns_team::team_store_or_my<berserker_equip_info_mgr>(in_team);
}

berserker_equip_info_mgr::index berserker_equip_info_mgr::get_berserker_index(team_type in_team,
                                                                              scene_index in_scene_index,
                                                                              int in_set_index) {
  // With no scene manager the scene stays NONE, the lookup then finds no set and the answer is
  // index::NONE.
  if (in_scene_index == scene_index::NONE) {
    const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
    in_scene_index = scenes ? scenes->current_scene_index() : scene_index::NONE;
  }
  return get_info_mgr(in_team).get_berserker_index(in_scene_index, in_set_index);
}

bool berserker_equip_info_mgr::is_equipped(team_type in_team, scene_index in_scene_index, int in_set_index,
                                           index in_index) {
  return get_info_mgr(in_team).is_equipped(in_scene_index, in_set_index, in_index);
}

bool berserker_equip_info_mgr::set_current_set_index(team_type in_team, scene_index in_scene_index,
                                                     int in_set_index) {
  return get_info_mgr(in_team).set_current_set_index(in_scene_index, in_set_index);
}

berserker_equip_info_mgr::index berserker_equip_info_mgr::get_berserker_index(scene_index in_scene_index,
                                                                              int in_set_index) const {
  const berserker_equip_info* set = get_equip_info(in_scene_index, in_set_index);
  return set ? set->berserker_index() : index::NONE;
}

bool berserker_equip_info_mgr::is_equipped(scene_index in_scene_index, int in_set_index, index in_index) const {
  const berserker_equip_info* set = get_equip_info(in_scene_index, in_set_index);
  return set && set->is_equipped(in_index);
}

// Ownership is looked up for the store's own team, so the opponent's store tests against the
// opponent's forms, not the player's.
bool berserker_equip_info_mgr::is_enable_equip(index in_index) const {
  return in_index != index::NONE && ns_berserker::berserker_info_mgr::get_item(team(), in_index) != nullptr;
}

bool berserker_equip_info_mgr::set_current_set_index(scene_index in_scene_index, int in_set_index) {
  // A set the scene does not have is refused, not taken as done.
  const scene_sets* sets = get_scene(in_scene_index);
  if (!sets || in_set_index < 0 || !sets->items.has_item(in_set_index)) return false;
  // The class name is needed: this function hides the base's function of the same name, and an
  // unqualified call would call itself without end.
  if (!scene_set_store::set_current_set_index(in_scene_index, in_set_index)) return false;
  save(false);
  return true;
}

bool berserker_equip_info_mgr::equip_set(scene_index in_scene_index, int in_set_index, index in_index) {
  berserker_equip_info* set = get_equip_info(in_scene_index, in_set_index);
  if (in_index == index::NONE || !set) return false;
  // Every refusal comes before the write, so false means that the set still holds its old form and
  // no save was requested.
  if (!is_enable_equip(in_index)) return false;
  set->set_berserker_index(in_index);
  // The set is written first, so a rebuild that reads this store finds the new form. The scene
  // rebuilt is the current battle scene, which need not be the one just edited.
  refresh_global_buff(false, current_battle_scene(), in_set_index);
  save(false);
  if (team() == team_type::MY_TEAM) game_info_mgr::instance().set_need_change_ingame(true);
  return true;
}

bool berserker_equip_info_mgr::refresh_global_buff(bool, scene_index in_scene_index, int) {
  if (team() != team_type::MY_TEAM) return false;
  // The rebuild is forced whatever the first argument says: equip_set passes false and still gets
  // a forced one.
  ns_berserker::berserker_mgr::instance().refresh_global_buff(in_scene_index, team_type::MY_TEAM, true);
  return true;
}

// --- save contract ---

bool berserker_equip_info_mgr::reset() {
  init();
  save(false);
  return true;
}

std::vector<std::uint8_t> berserker_equip_info_mgr::save_to_data() {
  berserker_equip_info_mgr_saved_data data;
  for (scene_index scene : index_list()) {
    const scene_sets* sets = get_scene(scene);
    if (!sets) continue;
    auto record = std::make_shared<berserker_equip_dungeon_info_record>();
    record->current_set_index = sets->current_set_index;
    for (int key : sets->items.index_list()) {
      const set_ptr set = sets->items.get_item(key);
      if (!set) continue;
      // A new record takes the set's three values, so the serializer works on copies and not on
      // the live sets.
      auto saved = std::make_shared<berserker_equip_info_record>();
      saved->scene_index = set->scene_index();
      saved->set_index = set->set_index();
      saved->berserker_index = set->berserker_index();
      record->items.add(key, std::move(saved));
    }
    data.items.add(scene, std::move(record));
  }
  return serializer::ObjectToByteArraySerialize(data);
}

// Shows only that the bytes decode into the record. A form number out of range still passes here
// and becomes DEFAULT on loading. The store is not touched.
bool berserker_equip_info_mgr::check_data(std::span<const std::uint8_t> in_bytes) const {
  return serializer::Deserialize<berserker_equip_info_mgr_saved_data>(in_bytes) != nullptr;
}

bool berserker_equip_info_mgr::load_from_data(std::span<const std::uint8_t> in_bytes, bool) {
  const auto loaded = serializer::Deserialize<berserker_equip_info_mgr_saved_data>(in_bytes);
  // Bytes that do not decode leave the store as it was, since nothing has been written yet.
  if (!loaded) return false;
  const bool changed = put_loaded_scenes(*loaded, make_set);
  if (changed) {
    log_mgr::instance().log(TAG, "saved berserker sets made fit");
    // Requests a save of the corrected sets. In the opponent's store this returns false and the
    // correction stays in memory; the load still counts as done.
    save(false);
  }
  return true;
}

bool berserker_equip_info_mgr::save(bool in_is_direct) {
  if (team() != team_type::MY_TEAM) return false;
  return save_request::request(ns_save_data::save_data_enum::type::BERSERKER_EQUIP,
                               ns_timer::timer_enum::type::SAVE_DELAY_BERSERKER_EQUIP, SAVE_DELAY_SEC, in_is_direct);
}

}  // namespace ns_berserker_equip
