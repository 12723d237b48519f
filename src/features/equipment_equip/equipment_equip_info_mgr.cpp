/*
 * Runs one side's equip sets: checks and writes a slot, converts the sets to and from saved bytes,
 * and asks for saves. The static methods find the store of a team and pass the call on to it.
 * equip_set checks ownership and type before it writes, then rebuilds the buff and requests the
 * save; loading decodes the record, has make_set rebuild the sets and saves again if something had
 * to change. Both teams share this code, and the team tests in save and refresh_global_buff keep
 * the opponent's store from touching the player's save or buff.
 */
#include "src/features/equipment_equip/equipment_equip_info_mgr.h"

#include <algorithm>

#include "src/services/game/game_info_mgr.h"
#include "src/framework/core/log_mgr.h"
#include "src/framework/core/serializer.h"
#include "src/features/equipment/equipment_info_mgr.h"
#include "src/features/equipment/equipment_mgr.h"
#include "src/features/quest/quest_info_mgr.h"
#include "src/services/save/save_request.h"

namespace ns_equipment_equip {

namespace {

// A live set of (scene, set) holding the saved slots: each saved slot of a type the set has, with
// the item's row of that type (or no row: the item may come with a later table).
std::shared_ptr<equipment_equip_info> make_set(ns_scene::scene_enum::index in_scene_index, int in_set_index,
                                               const equipment_equip_info_record* in_saved, bool& in_changed) {
  // Scene and number come from the arguments; the record's own scene_index and set_index are not
  // read here.
  auto set = std::make_shared<equipment_equip_info>(in_scene_index, in_set_index);
  if (!in_saved) return set;
  for (ns_equipment::equipment_enum::type t : in_saved->items.index_list()) {
    const std::int32_t* value = in_saved->items.find(t);
    // A saved slot of a type the new set lacks is dropped and reported as a change.
    if (!value || !set->get_item(t)) {
      in_changed = true;
      continue;
    }
    const auto row = *value >= 0 ? ns_equipment::equipment_mgr::instance().get_data(*value) : nullptr;
    // If item 12 is saved under WEAPON but its row says ACCESSORY, the slot stays at -1 from the
    // constructor and in_changed becomes true; a missing row passes and 12 is kept.
    if (row && row->type != t) {
      in_changed = true;
      continue;
    }
    set->equip_set(t, *value);
  }
  return set;
}

}  // namespace

equipment_equip_info_mgr* equipment_equip_info_mgr::get_info_mgr(team_type in_team) {
  return ns_team::find_team_store<equipment_equip_info_mgr>(in_team);
}

bool equipment_equip_info_mgr::is_equipped(team_type in_team, scene_index in_scene_index, int in_set_index,
                                           int in_equipment_index) {
  const equipment_equip_info_mgr* mgr = get_info_mgr(in_team);
  return mgr && mgr->is_equipped(in_scene_index, in_set_index, in_equipment_index);
}

bool equipment_equip_info_mgr::set_current_set_index(team_type in_team, scene_index in_scene_index,
                                                     int in_set_index) {
  equipment_equip_info_mgr* mgr = get_info_mgr(in_team);
  return mgr && mgr->set_current_set_index(in_scene_index, in_set_index);
}

int equipment_equip_info_mgr::get_equipment_index(scene_index in_scene_index, int in_set_index, type in_type) const {
  const equipment_equip_info* set = in_type == type::NONE ? nullptr : get_equip_info(in_scene_index, in_set_index);
  return set ? set->get_equipment_index(in_type) : -1;
}

bool equipment_equip_info_mgr::is_equipped(scene_index in_scene_index, int in_set_index, int in_equipment_index) const {
  const equipment_equip_info* set = get_equip_info(in_scene_index, in_set_index);
  return set && set->is_equipped(in_equipment_index);
}

bool equipment_equip_info_mgr::is_enable_equip(int in_equipment_index) const {
  return ns_equipment::equipment_info_mgr::get_info(team(), in_equipment_index) != nullptr;
}

bool equipment_equip_info_mgr::set_current_set_index(scene_index in_scene_index, int in_set_index) {
  // The qualified name reaches the base class; without it this method would call itself without
  // end.
  if (!scene_set_store::set_current_set_index(in_scene_index, in_set_index)) return false;
  save(false);
  return true;
}

bool equipment_equip_info_mgr::equip_set(scene_index in_scene_index, int in_set_index, type in_type,
                                         int in_equipment_index) {
  equipment_equip_info* set = get_equip_info(in_scene_index, in_set_index);
  if (in_type == type::NONE || !set) return false;
  // Only a real item needs the ownership check; a negative index goes straight on and empties the
  // slot.
  if (in_equipment_index >= 0) {
    const auto owned = ns_equipment::equipment_info_mgr::get_info(team(), in_equipment_index);
    // A slot takes only its own type: an accessory never lands in the weapon slot.
    if (!owned || owned->type() != in_type) return false;
  }
  if (!set->equip_set(in_type, in_equipment_index)) return false;
  // The current battle scene is passed, not in_scene_index, so the unforced call gets past the
  // scene test; the set number is ignored there.
  refresh_global_buff(false, ns_equipment::equipment_mgr::current_battle_scene(), in_set_index);
  save(false);
  if (team() == team_type::MY_TEAM) {
    game_info_mgr::instance().set_need_change_ingame(true);
    // Emptying the weapon slot, or filling another one, adds nothing to the quest.
    if (in_type == type::WEAPON && in_equipment_index >= 0) {
      ns_quest::quest_info_mgr::instance().add_count(ns_quest::quest_enum::index::WEAPON_EQUIP, 1);
    }
  }
  return true;
}

bool equipment_equip_info_mgr::refresh_global_buff(bool in_is_force, scene_index in_scene_index, int) {
  if (team() != team_type::MY_TEAM) return false;
  if (!in_is_force && in_scene_index != ns_equipment::equipment_mgr::current_battle_scene()) return false;
  ns_equipment::equipment_mgr::instance().refresh_global_buff(in_scene_index, team_type::MY_TEAM, false, true);
  return true;
}

// --- save contract ---

bool equipment_equip_info_mgr::reset() {
  init();
  // The opponent's store gets false from save, yet reset still reports true.
  save(false);
  return true;
}

std::vector<std::uint8_t> equipment_equip_info_mgr::save_to_data() {
  saved_data data;
  for (scene_index scene : index_list()) {
    const scene_sets* sets = get_scene(scene);
    if (!sets) continue;
    auto record = std::make_shared<equipment_equip_dungeon_info_record>();
    record->current_set_index = sets->current_set_index;
    for (int key : sets->items.index_list()) {
      const set_ptr set = sets->items.get_item(key);
      if (!set) continue;
      auto saved = std::make_shared<equipment_equip_info_record>();
      saved->scene_index = set->scene_index();
      saved->set_index = set->set_index();
      // An empty slot is written too, as -1, so the record lists every slot of the set.
      for (type t : set->index_list()) saved->items.add(t, set->get_equipment_index(t));
      record->items.add(key, std::move(saved));
    }
    data.items.add(scene, std::move(record));
  }
  return serializer::ObjectToByteArraySerialize(data);
}

bool equipment_equip_info_mgr::check_data(std::span<const std::uint8_t> in_bytes) const {
  // Decodes into a temporary record that is thrown away, so the store is not touched.
  return serializer::Deserialize<saved_data>(in_bytes) != nullptr;
}

bool equipment_equip_info_mgr::load_from_data(std::span<const std::uint8_t> in_bytes, bool) {
  const std::shared_ptr<saved_data> loaded = serializer::Deserialize<saved_data>(in_bytes);
  // Bytes that cannot be decoded leave the store as it was.
  if (!loaded) return false;
  const bool changed = put_loaded_scenes(*loaded, make_set);
  if (changed) {
    log_mgr::instance().log(TAG, "saved equip sets made fit");
    // For the opponent's store this request returns false, so the adjusted sets stay in memory
    // only.
    save(false);
  }
  return true;
}

bool equipment_equip_info_mgr::save(bool in_is_direct) {
  if (team() != team_type::MY_TEAM) return false;
  return save_request::request(ns_save_data::save_data_enum::type::EQUIPMENT_EQUIP,
                               ns_timer::timer_enum::type::SAVE_DELAY_EQUIPMENT_EQUIP, SAVE_DELAY_SEC, in_is_direct);
}

}  // namespace ns_equipment_equip
