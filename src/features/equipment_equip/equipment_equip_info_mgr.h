// ns_equipment_equip::equipment_equip_info_mgr: the equipment one side carries in each battle
// scene's sets: the player's store (equipment_equip_info_mgr_my, save kind EQUIPMENT_EQUIP) and a
// loaded PvP opponent's (equipment_equip_info_mgr_enemy, filled from the opponent's save and never
// saved). A slot holds only an item the side owns whose row is of the slot's type. A loaded record
// comes from a file or another player: every battle scene ends with its own number of sets (the
// saved ones that fit, fresh ones for the rest, a current set that exists), a slot holding an item
// of another type is emptied, and a record that needed any of that is saved again; records of
// scenes that are no battle scenes stay as loaded. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "src/services/app/scene/scene_set_store.h"
#include "src/services/game/team_store.h"
#include "src/features/equipment_equip/equipment_equip_info.h"
#include "src/features/equipment_equip/equipment_equip_info_mgr_saved_data.h"
#include "src/services/save/save_data_interface.h"

namespace ns_equipment_equip {

class equipment_equip_info_mgr : public ns_scene::scene_set_store<equipment_equip_info>,
                                 public ns_save_data::save_data_interface {
 public:
  static constexpr const char* TAG = "ns_equipment_equip.equipment_equip_info_mgr";
  static constexpr float SAVE_DELAY_SEC = 0.5f;
  using scene_index = ns_scene::scene_enum::index;
  using type = ns_equipment::equipment_enum::type;
  using saved_data = equipment_equip_info_mgr_saved_data;

  // MY_TEAM's store, ENEMY_TEAM's, null for any other team.
  static equipment_equip_info_mgr* get_info_mgr(team_type in_team);
  // Whether that team's set holds the item in any slot; false for a negative index, a team
  // without a store or a missing set.
  static bool is_equipped(team_type in_team, scene_index in_scene_index, int in_set_index, int in_equipment_index);
  // The team's store's set_current_set_index; false without a store.
  static bool set_current_set_index(team_type in_team, scene_index in_scene_index, int in_set_index);

  // The scene's sets; null for NONE or a scene without sets.
  scene_sets* get_equip_dungeon_info(scene_index in_scene_index) const { return get_scene(in_scene_index); }
  // A negative set is the scene's current one; null for NONE or a missing scene or set.
  equipment_equip_info* get_equip_info(scene_index in_scene_index, int in_set_index) const {
    return get_set(in_scene_index, in_set_index);
  }
  // -1 for NONE, no set or an empty slot.
  int get_equipment_index(scene_index in_scene_index, int in_set_index, type in_type) const;
  bool is_equipped(scene_index in_scene_index, int in_set_index, int in_equipment_index) const;
  // This side owns the item and its row exists.
  bool is_enable_equip(int in_equipment_index) const;
  // Makes an existing set the scene's current one, then saves; false for a missing scene.
  bool set_current_set_index(scene_index in_scene_index, int in_set_index);
  // Writes one slot (a negative index empties it): false for NONE, a missing set, or an index of 0
  // or more that this side does not own or whose row is of another type than the slot. Then the
  // team buff of the current battle scene is rebuilt and the store saves; the player's store also
  // asks for its battle team to be remade and counts a weapon equip for the quest.
  bool equip_set(scene_index in_scene_index, int in_set_index, type in_type, int in_equipment_index);
  // The player's store rebuilds the player's team buff for the scene (only the current battle
  // scene unless forced); the opponent's does nothing (false).
  bool refresh_global_buff(bool in_is_force, scene_index in_scene_index, int in_set_index);

  // --- save contract ---
  // Every record rebuilt empty, then a save; true.
  bool reset() override;
  std::vector<std::uint8_t> save_to_data() override;
  bool load_from_data(std::span<const std::uint8_t> in_bytes, bool in_is_from_server) override;
  // Only the player's store saves: false for the opponent's.
  bool save(bool in_is_direct) override;
  bool check_data(std::span<const std::uint8_t> in_bytes) const override;

 protected:
  explicit equipment_equip_info_mgr(team_type in_team) : scene_set_store(in_team) {}

};

using equipment_equip_info_mgr_my =
    ns_team::team_store<equipment_equip_info_mgr, ns_team::team_enum::team_type::MY_TEAM>;
using equipment_equip_info_mgr_enemy =
    ns_team::team_store<equipment_equip_info_mgr, ns_team::team_enum::team_type::ENEMY_TEAM>;

}  // namespace ns_equipment_equip
