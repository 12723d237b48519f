// ns_badge_equip::badge_equip_info_mgr: the badge one side wears: the player's store
// (badge_equip_info_mgr_my, save kind BADGE_EQUIP) and a loaded PvP opponent's
// (badge_equip_info_mgr_enemy, filled from the opponent's save and never saved). Like its sister
// stores it keeps sets for every battle scene, but every read and write goes to the sets of the
// main stage GAME whatever scene the caller names: the badge is one choice for all scenes, and
// the other scenes' sets stay empty. A loaded record comes from a file or another player: every
// battle scene ends with its own number of sets (GAME included, so a record saved without it
// still answers), a current set that exists, and a record that needed any of that is saved again.
// Badges are cosmetic: no team buff reads them. Main thread only.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "src/services/app/scene/scene_set_store.h"
#include "src/services/game/team_store.h"
#include "src/features/badge/badge_enum.h"
#include "src/features/badge_equip/badge_equip_info.h"
#include "src/services/save/save_data_interface.h"

namespace ns_badge_equip {

class badge_equip_info_mgr : public ns_scene::scene_set_store<badge_equip_info>,
                             public ns_save_data::save_data_interface {
 public:
  static constexpr const char* TAG = "ns_badge_equip.badge_equip_info_mgr";
  static constexpr float SAVE_DELAY_SEC = 0.5f;
  using scene_index = ns_scene::scene_enum::index;
  using badge_index_type = ns_badge::badge_enum::index;
  // One scene's sets with its current set.
  using badge_equip_dungeon_info = scene_sets;

  // ENEMY_TEAM: the opponent's store; every other team the player's.
  static badge_equip_info_mgr& get_info_mgr(team_type in_team);
  // On that team's store; a scene of NONE reads as the scene being played.
  static int get_badge_index(team_type in_team, scene_index in_scene_index, int in_set_index);
  static bool is_equipped(team_type in_team, scene_index in_scene_index, int in_set_index,
                          badge_index_type in_badge_index);
  static bool set_current_set_index(team_type in_team, scene_index in_scene_index, int in_set_index);

  // The GAME record, whatever scene is named; null without one.
  badge_equip_dungeon_info* get_equip_dungeon_info(scene_index in_scene_index) const;
  // A set of the GAME record (below 0: its current set); null when missing.
  badge_equip_info* get_equip_info(scene_index in_scene_index, int in_set_index) const;
  // The badge worn in that set of the GAME record; -1 when the set is missing or wears none.
  int get_badge_index(scene_index in_scene_index, int in_set_index) const;
  // That set of the GAME record wears exactly this badge; false below 0 or for a missing set.
  bool is_equipped(scene_index in_scene_index, int in_set_index, badge_index_type in_badge_index) const;
  // Makes an existing set of the GAME record current (others are ignored), then saves; false
  // without a GAME record.
  bool set_current_set_index(scene_index in_scene_index, int in_set_index);
  // Wears a badge in that set of the GAME record (below 0: none, which clears it): false for a
  // missing set or a badge this side does not own. The player's store then saves and, with
  // in_is_do_after_process, raises the badge equip refresh with the scene and set as passed.
  // in_need_notice has no effect: the equip tells the player nothing.
  bool equip_set(scene_index in_scene_index, int in_set_index, badge_index_type in_badge_index,
                 bool in_is_do_after_process, bool in_need_notice);

  // --- save contract ---
  // Every record rebuilt empty, then a save; true.
  bool reset() override;
  std::vector<std::uint8_t> save_to_data() override;
  bool load_from_data(std::span<const std::uint8_t> in_bytes, bool in_is_from_server) override;
  // Only the player's store saves: false for the opponent's.
  bool save(bool in_is_direct) override;
  bool check_data(std::span<const std::uint8_t> in_bytes) const override;

 protected:
  explicit badge_equip_info_mgr(team_type in_team) : scene_set_store(in_team) {}

};

using badge_equip_info_mgr_my = ns_team::team_store<badge_equip_info_mgr, ns_team::team_enum::team_type::MY_TEAM>;
using badge_equip_info_mgr_enemy =
    ns_team::team_store<badge_equip_info_mgr, ns_team::team_enum::team_type::ENEMY_TEAM>;

}  // namespace ns_badge_equip
