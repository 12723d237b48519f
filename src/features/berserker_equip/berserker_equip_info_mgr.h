// ns_berserker_equip::berserker_equip_info_mgr: the berserker form one side has set in each battle
// scene's sets: the player's store (berserker_equip_info_mgr_my, save kind BERSERKER_EQUIP,
// written 0.5 s after the last request) and a loaded PvP opponent's (berserker_equip_info_mgr_enemy,
// filled from the opponent's save and never saved). A loaded record comes from a file or another
// player: every battle scene ends with its own number of sets (the saved ones that fit, fresh ones
// for the rest, a current set that exists), a set naming no form holds DEFAULT, and a record that
// needed any of that is saved again; records of scenes that are no battle scenes stay as loaded.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "src/services/app/scene/scene_set_store.h"
#include "src/services/game/team_store.h"
#include "src/features/berserker_equip/berserker_equip_info.h"
#include "src/services/save/save_data_interface.h"

namespace ns_berserker_equip {

class berserker_equip_info_mgr : public ns_scene::scene_set_store<berserker_equip_info>,
                                 public ns_save_data::save_data_interface {
 public:
  static constexpr const char* TAG = "ns_berserker_equip.berserker_equip_info_mgr";
  static constexpr float SAVE_DELAY_SEC = 0.5f;
  using scene_index = ns_scene::scene_enum::index;
  using index = ns_berserker::berserker_enum::index;

  // ENEMY_TEAM reads the opponent's store; every other team the player's.
  static berserker_equip_info_mgr& get_info_mgr(team_type in_team);
  // That team's form of the set; scene NONE is the scene now shown, a negative set the current
  // one. -1 when the set is missing.
  static index get_berserker_index(team_type in_team, scene_index in_scene_index, int in_set_index);
  // Whether that team's set holds the form; false for NONE or a missing set.
  static bool is_equipped(team_type in_team, scene_index in_scene_index, int in_set_index, index in_index);
  // That team's store's set_current_set_index.
  static bool set_current_set_index(team_type in_team, scene_index in_scene_index, int in_set_index);

  // The scene's sets; null for NONE or a scene without sets.
  scene_sets* get_equip_dungeon_info(scene_index in_scene_index) const { return get_scene(in_scene_index); }
  // A negative set is the scene's current one; null for NONE or a missing scene or set.
  berserker_equip_info* get_equip_info(scene_index in_scene_index, int in_set_index) const {
    return get_set(in_scene_index, in_set_index);
  }
  index get_berserker_index(scene_index in_scene_index, int in_set_index) const;
  bool is_equipped(scene_index in_scene_index, int in_set_index, index in_index) const;
  // Not NONE and owned by this side.
  bool is_enable_equip(index in_index) const;
  // An existing set becomes the scene's current one, then a save; false (nothing changed) for
  // NONE, a missing scene or a set the scene does not have.
  bool set_current_set_index(scene_index in_scene_index, int in_set_index);
  // Sets the form; false for NONE, a missing set or a form this side does not own. Then the
  // team-wide buff of the current battle scene is rebuilt, the store saves and the player's battle
  // team is remade at the next team making.
  bool equip_set(scene_index in_scene_index, int in_set_index, index in_index);
  // The player's store rebuilds the player's BERSERKER part of the scene, forced (true); the
  // opponent's does nothing (false).
  bool refresh_global_buff(bool in_is_force, scene_index in_scene_index, int in_set_index);

  // --- save contract ---
  // Every scene record rebuilt with DEFAULT in each set, then a save; true.
  bool reset() override;
  std::vector<std::uint8_t> save_to_data() override;
  bool load_from_data(std::span<const std::uint8_t> in_bytes, bool in_is_from_server) override;
  // Only the player's store saves: false for the opponent's.
  bool save(bool in_is_direct) override;
  bool check_data(std::span<const std::uint8_t> in_bytes) const override;

 protected:
  explicit berserker_equip_info_mgr(team_type in_team) : scene_set_store(in_team) {}

};

using berserker_equip_info_mgr_my =
    ns_team::team_store<berserker_equip_info_mgr, ns_team::team_enum::team_type::MY_TEAM>;
using berserker_equip_info_mgr_enemy =
    ns_team::team_store<berserker_equip_info_mgr, ns_team::team_enum::team_type::ENEMY_TEAM>;

}  // namespace ns_berserker_equip
