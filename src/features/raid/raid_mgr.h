// ns_raid::raid_mgr: the raid-mode facade: the raids' names and pictures, the failure popups of a
// refused start, the in-battle failure, and two events: event_start_fail (every out-of-game
// failure and a season change; the lobby's start lock clears on it) and event_info_refresh (a
// raid state answer to a REFRESH request; the lobby redraws the boss HP). Plain process-wide
// manager, main thread only.
#pragma once

#include <string>

#include "engine/render/sprites.h"
#include "src/features/raid/raid_enum.h"
#include "src/framework/core/event.h"
#include "src/services/game/scene_enum.h"

namespace ns_raid {

class raid_mgr {
 public:
  static constexpr const char* TAG = "ns_raid.raid_mgr";
  using delegate_start_fail = void();
  using delegate_info_refresh = void();
  using scene_index = ns_scene::scene_enum::index;

  static raid_mgr& instance();

  ns_custom::event<delegate_start_fail> event_start_fail;
  ns_custom::event<delegate_info_refresh> event_info_refresh;
  // False when nobody listens.
  bool dispatch_start_fail() const { return event_start_fail.raise(); }
  bool dispatch_info_refresh() const { return event_info_refresh.raise(); }

  // A start refused before the battle: raises event_start_fail, hides the notice shown (the
  // count-down's "LOAD_INFO_ING"), then the error popup. True.
  bool set_fail_outgame(scene_index in_scene, raid_enum::ERROR in_error);
  // The one-button popup titled with the scene's name: MAINTENANCE "PVP_MAINTENANCE", NOT_START
  // "RAID_ERROR_NOT_START" (the night cat's adds a line with the season time), MONSTER_DEAD
  // "RAID_ERROR_MONSTER_DEAD", others "PVP_FAIL" with the error's number. VERSION shows nothing
  // and answers false (the caller opens the update popup).
  bool show_error_popup(scene_index in_scene, raid_enum::ERROR in_error) const;
  // A failure during a raid battle (its end report stopped or answered short): in a raid scene
  // the error notice, the game unpaused and back to the campaign (true); false, nothing changed,
  // in any other scene.
  bool set_fail_ingame(int in_reason, int in_code);

  // The "RAID_NIGHT_CAT" text for the RAID_NIGHTCAT scene, else "".
  std::string str_name(scene_index in_scene_index) const;
  std::string str_name(raid_enum::index in_index) const;
  // The scene's picture in DUNGEON_PIC named by its number ("12"); null for a scene that is no
  // raid.
  engine::sprites::sprite_ptr get_pic(scene_index in_scene_index) const;
  engine::sprites::sprite_ptr get_pic(raid_enum::index in_index) const;

 private:
  raid_mgr() = default;
};

}  // namespace ns_raid
