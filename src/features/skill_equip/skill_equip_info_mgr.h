// ns_skill_equip::skill_equip_info_mgr: the hero skills one side takes into each battle scene: per
// scene its numbered sets of three slots and which set is current. The player's store
// (skill_equip_info_mgr_my, save kind SKILL_EQUIP) and a loaded PvP opponent's
// (skill_equip_info_mgr_enemy, filled from the opponent's save and never saved). A change saves
// after a short unscaled delay, rebuilds the player's skill buff part and has the battle scenes
// remake the player's team. A loaded record is repaired: every battle scene gets its sets, a scene
// with the wrong sets gets fresh ones, and a current set that names no set becomes set 0. Main
// thread only.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "src/services/app/scene/scene_set_store.h"
#include "src/services/game/team_store.h"
#include "src/features/skill_equip/skill_equip_info.h"
#include "src/features/skill_equip/skill_equip_scene_record.h"
#include "src/services/save/save_data_interface.h"

namespace ns_skill_equip {

class skill_equip_info_mgr : public ns_scene::scene_set_store<skill_equip_info>,
                             public ns_save_data::save_data_interface {
 public:
  static constexpr const char* TAG = "ns_skill_equip.skill_equip_info_mgr";
  static constexpr float SAVE_DELAY_SEC = 0.5f;
  using scene_index = ns_scene::scene_enum::index;
  using index = ns_skill_hero::skill_hero_enum::index;
  using saved_data = skill_equip_info_mgr_saved_data;

  // MY_TEAM's store, ENEMY_TEAM's, null for any other team.
  static skill_equip_info_mgr* get_info_mgr(team_type in_team);
  // Whether the skill sits in a slot of that team's set; false for NONE, a team without a store
  // or a missing set.
  static bool is_equipped(team_type in_team, scene_index in_scene_index, int in_set_index, index in_index);
  // That team's store's set_current_set_index; false for a team without a store.
  static bool set_current_set_index(team_type in_team, scene_index in_scene_index, int in_set_index);

  // The scene's sets; null for NONE or a scene without sets.
  scene_sets* get_equip_dungeon_info(scene_index in_scene_index) const { return get_scene(in_scene_index); }
  // A negative set is the scene's current one; null for NONE or a missing scene or set.
  skill_equip_info* get_equip_info(scene_index in_scene_index, int in_set_index) const {
    return get_set(in_scene_index, in_set_index);
  }
  // The skill in a slot; NONE for a negative or missing slot or a missing set.
  index get_skill_hero_index(scene_index in_scene_index, int in_set_index, int in_slot) const;
  // The first slot holding the skill; -1 for NONE, a missing set or when not held.
  int get_slot(scene_index in_scene_index, int in_set_index, index in_index) const;
  bool is_equipped(scene_index in_scene_index, int in_set_index, index in_index) const;
  // Makes an existing set (0 or more) the scene's current one and saves; false, nothing saved,
  // for NONE, a missing scene or a set the scene does not have.
  bool set_current_set_index(scene_index in_scene_index, int in_set_index);
  // Whether the skill may go into a slot of this side: NONE (an empty slot) always; otherwise
  // when this side owns it and the skill table has its general skill.
  bool is_enable_equip(index in_index) const;
  // Writes a slot of a set (a negative set: the current one) with a skill this side may equip or
  // NONE; then the player's skill buff part of the current battle scene is rebuilt next frame,
  // the store saved and the player's battle team marked for remaking. False for a negative or
  // missing slot, a missing set or a skill that may not go in. Another slot of the set holding
  // the same skill is not checked here.
  bool equip_set(scene_index in_scene_index, int in_set_index, int in_slot, index in_index);
  // The player's store: when forced or for the current battle scene, rebuilds the player's skill
  // buff part of that scene next frame (forced). The opponent's store: nothing, false.
  bool refresh_global_buff(bool in_is_force, scene_index in_scene_index, int in_set_index);

  // Fresh sets for every battle scene / for one scene, nothing saved.
  void init_items() { init(); }
  bool init_item(scene_index in_scene_index);

  // --- save contract ---
  // Fresh sets everywhere, then a save.
  bool reset() override;
  std::vector<std::uint8_t> save_to_data() override;
  // Replaces the sets with the saved ones, repaired as above (a scene added is saved next);
  // false, nothing changed, for bytes that are absent or no record of this kind.
  bool load_from_data(std::span<const std::uint8_t> in_bytes, bool in_is_from_server) override;
  // Only the player's store saves: false for the opponent's, and without a save-data manager.
  bool save(bool in_is_direct) override;
  bool check_data(std::span<const std::uint8_t> in_bytes) const override;

 protected:
  explicit skill_equip_info_mgr(team_type in_team) : scene_set_store(in_team) {}

 private:
  // Whether a scene's loaded sets are exactly sets 0 .. count - 1.
  static bool has_set_layout(scene_index in_scene_index, const scene_sets& in_sets);
};

using skill_equip_info_mgr_my = ns_team::team_store<skill_equip_info_mgr, ns_team::team_enum::team_type::MY_TEAM>;
using skill_equip_info_mgr_enemy = ns_team::team_store<skill_equip_info_mgr, ns_team::team_enum::team_type::ENEMY_TEAM>;

}  // namespace ns_skill_equip
