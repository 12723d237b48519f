// ns_berserker_equip::berserker_equip_info_mgr: the berserker form one side has set in each battle
// scene's sets: the player's store (berserker_equip_info_mgr_my) and a loaded PvP opponent's
// (berserker_equip_info_mgr_enemy). Main thread only.
// least form: no saving, notices, events or team buff (they come with the berserker equip rules).
#pragma once

#include "src/app/scene/scene_set_store.h"
#include "src/core/game/team_store.h"
#include "src/features/berserker_equip/berserker_equip_info.h"

namespace ns_berserker_equip {

class berserker_equip_info_mgr : public ns_scene::scene_set_store<berserker_equip_info> {
 public:
  static constexpr const char* TAG = "ns_berserker_equip.berserker_equip_info_mgr";
  using scene_index = ns_scene::scene_enum::index;
  using index = ns_berserker::berserker_enum::index;

  // ENEMY_TEAM reads the opponent's store; every other team the player's.
  static berserker_equip_info_mgr& get_info_mgr(team_type in_team);
  // That team's form of the set; scene NONE is the scene now shown, a negative set the current
  // one. -1 when the set is missing.
  static index get_berserker_index(team_type in_team, scene_index in_scene_index, int in_set_index);
  // Whether that team's set holds the form; false for NONE or a missing set.
  static bool is_equipped(team_type in_team, scene_index in_scene_index, int in_set_index, index in_index);

  // A negative set is the scene's current one; null for NONE or a missing scene or set.
  berserker_equip_info* get_equip_info(scene_index in_scene_index, int in_set_index) const {
    return get_set(in_scene_index, in_set_index);
  }
  index get_berserker_index(scene_index in_scene_index, int in_set_index) const;
  bool is_equipped(scene_index in_scene_index, int in_set_index, index in_index) const;
  // Sets the form; false for NONE, a missing set or a form this side does not own.
  bool equip_set(scene_index in_scene_index, int in_set_index, index in_index);

 protected:
  explicit berserker_equip_info_mgr(team_type in_team) : scene_set_store(in_team) {}
};

using berserker_equip_info_mgr_my =
    ns_team::team_store<berserker_equip_info_mgr, ns_team::team_enum::team_type::MY_TEAM>;
using berserker_equip_info_mgr_enemy =
    ns_team::team_store<berserker_equip_info_mgr, ns_team::team_enum::team_type::ENEMY_TEAM>;

}  // namespace ns_berserker_equip
