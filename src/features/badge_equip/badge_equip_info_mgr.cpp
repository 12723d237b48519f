/*
 * Keeps which badge each set of one side wears, and converts those sets to and from their saved
 * record. The static functions pick a side's store and pass the call on; the member functions then
 * swap the caller's scene for GAME, so all of them meet in the same sets. Changes by the player go
 * through save, which requests a delayed or direct write, while the opponent's store changes in
 * memory only. Loading rebuilds the sets through make_set and requests a save if the record had to
 * be adjusted.
 */
#include "src/features/badge_equip/badge_equip_info_mgr.h"

#include <algorithm>

#include "src/services/app/scene/scene_mgr.h"
#include "src/framework/core/log_mgr.h"
#include "src/framework/core/serializer_codec.h"
#include "src/features/badge/badge_info_mgr.h"
#include "src/features/badge_equip/badge_equip_mgr.h"
#include "src/features/badge_equip/badge_equip_record.h"
#include "src/services/save/save_request.h"

// The codecs of this kind's saved record, built here only.
template struct serializer::record<ns_badge_equip::badge_equip_info_mgr_saved_data>;

namespace ns_badge_equip {

namespace {

constexpr ns_scene::scene_enum::index GAME = ns_scene::scene_enum::index::GAME;

// Without a saved record the set is still created, wearing NONE, so a scene can be filled up to
// its number of sets.
std::shared_ptr<badge_equip_info> make_set(ns_scene::scene_enum::index in_scene_index, int in_set_index,
                                           const badge_equip_info_record* in_saved) {
  auto set = std::make_shared<badge_equip_info>(in_scene_index, in_set_index);
  if (in_saved) set->set_badge_index(in_saved->badge_index);
  return set;
}

}  // namespace

badge_equip_info_mgr& badge_equip_info_mgr::get_info_mgr(team_type in_team) {
  return ns_team::team_store_or_my<badge_equip_info_mgr>(in_team);
}

int badge_equip_info_mgr::get_badge_index(team_type in_team, scene_index in_scene_index, int in_set_index) {
  if (in_scene_index == scene_index::NONE) {
    const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
    if (scenes) in_scene_index = scenes->current_scene_index();
  }
  return get_info_mgr(in_team).get_badge_index(in_scene_index, in_set_index);
}

bool badge_equip_info_mgr::is_equipped(team_type in_team, scene_index in_scene_index, int in_set_index,
                                       badge_index_type in_badge_index) {
  return get_info_mgr(in_team).is_equipped(in_scene_index, in_set_index, in_badge_index);
}

bool badge_equip_info_mgr::set_current_set_index(team_type in_team, scene_index in_scene_index, int in_set_index) {
  return get_info_mgr(in_team).set_current_set_index(in_scene_index, in_set_index);
}

badge_equip_info_mgr::badge_equip_dungeon_info* badge_equip_info_mgr::get_equip_dungeon_info(scene_index) const {
  return get_scene(GAME);
}

badge_equip_info* badge_equip_info_mgr::get_equip_info(scene_index, int in_set_index) const {
  return get_set(GAME, in_set_index);
}

int badge_equip_info_mgr::get_badge_index(scene_index in_scene_index, int in_set_index) const {
  const badge_equip_info* set = get_equip_info(in_scene_index, in_set_index);
  // A missing set and a set wearing NONE both give -1, so callers can't tell them apart from this
  // answer.
  return set ? static_cast<int>(set->badge_index()) : -1;
}

bool badge_equip_info_mgr::is_equipped(scene_index in_scene_index, int in_set_index,
                                       badge_index_type in_badge_index) const {
  const badge_equip_info* set = get_equip_info(in_scene_index, in_set_index);
  return set && set->is_equipped(in_badge_index);
}

bool badge_equip_info_mgr::set_current_set_index(scene_index, int in_set_index) {
  // The qualified name is needed: this class's own overloads hide the base function, so an
  // unqualified call would land here again and recurse without end.
  if (!scene_set_store::set_current_set_index(GAME, in_set_index)) return false;
  save(false);
  return true;
}

bool badge_equip_info_mgr::equip_set(scene_index in_scene_index, int in_set_index, badge_index_type in_badge_index,
                                     bool in_is_do_after_process, bool) {
  badge_equip_info* set = get_equip_info(in_scene_index, in_set_index);
  if (!set) return false;
  // Every negative index means taking the badge off and is stored as NONE, so -5 leaves the same
  // state as -1.
  const bool wears = static_cast<int>(in_badge_index) >= 0;
  // Ownership is asked of the same side's badge store, so an opponent's badges must be loaded
  // before one can be equipped here. Taking a badge off skips this test.
  if (wears && !ns_badge::badge_info_mgr::get_item(team(), in_badge_index)) return false;
  set->set_badge_index(wears ? in_badge_index : badge_index_type::NONE);
  // The opponent's set has been changed by now, so this is a success; it just skips the save and
  // the refresh, which belong to the player.
  if (team() != team_type::MY_TEAM) return true;
  save(false);
  // Passes the scene and set as the caller gave them, not GAME and the resolved set; a listener
  // may therefore receive set -1.
  if (in_is_do_after_process) badge_equip_mgr::instance().dispatch_refresh(in_scene_index, in_set_index);
  return true;
}

// --- save contract ---

bool badge_equip_info_mgr::reset() {
  init();
  // For the opponent's store this request is refused and its answer ignored, so reset still
  // returns true.
  save(false);
  return true;
}

std::vector<std::uint8_t> badge_equip_info_mgr::save_to_data() {
  badge_equip_info_mgr_saved_data data;
  for (scene_index scene : index_list()) {
    const scene_sets* sets = get_scene(scene);
    // Null scenes and null sets are left out of the record, whereas a set without a badge is
    // written with NONE.
    if (!sets) continue;
    auto record = std::make_shared<badge_equip_dungeon_info_record>();
    record->current_set_index = sets->current_set_index;
    for (int key : sets->items.index_list()) {
      const set_ptr set = sets->items.get_item(key);
      if (!set) continue;
      // Each set is stored under its key and also carries its own scene and set number.
      record->items.add(key, std::make_shared<badge_equip_info_record>(
                                 badge_equip_info_record{set->scene_index(), set->set_index(), set->badge_index()}));
    }
    data.items.add(scene, std::move(record));
  }
  return serializer::ObjectToByteArraySerialize(data);
}

bool badge_equip_info_mgr::check_data(std::span<const std::uint8_t> in_bytes) const {
  // Decodes the bytes into a temporary record and discards it, so the live sets stay untouched.
  return serializer::Deserialize<badge_equip_info_mgr_saved_data>(in_bytes) != nullptr;
}

bool badge_equip_info_mgr::load_from_data(std::span<const std::uint8_t> in_bytes, bool) {
  const auto loaded = serializer::Deserialize<badge_equip_info_mgr_saved_data>(in_bytes);
  // Unreadable bytes end the load before any set is replaced.
  if (!loaded) return false;
  const bool changed = put_loaded_scenes(*loaded, [](scene_index in_scene, int in_set, const auto* in_saved, bool&) {
    return make_set(in_scene, in_set, in_saved);
  });
  // True when the loaded record did not fit as it was, for instance with too few sets. The new
  // save keeps the adjusted form for the player; for an opponent, save returns false and the
  // adjustment stays in memory.
  if (changed) {
    log_mgr::instance().log(TAG, "saved badge sets made fit");
    save(false);
  }
  return true;
}

bool badge_equip_info_mgr::save(bool in_is_direct) {
  // The one gate that keeps an opponent's sets out of the player's save, which is why reset and
  // load_from_data can call save without testing the team.
  if (team() != team_type::MY_TEAM) return false;
  return save_request::request(ns_save_data::save_data_enum::type::BADGE_EQUIP,
                               ns_timer::timer_enum::type::SAVE_DELAY_BADGE_EQUIP, SAVE_DELAY_SEC, in_is_direct);
}

}  // namespace ns_badge_equip
