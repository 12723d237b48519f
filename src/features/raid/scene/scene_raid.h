// ns_scene_raid::scene_raid: the base of the raid battle scenes. On the battle-scene base it steps
// the raid's allied third side beside the two others, refreshes the scene's chapter (its
// background) before every reset and plays the normal battle music. A later battle in the same
// scene starts straight from the reset's first state.
#pragma once

#include "src/model/battle/scene_ingame/game_data_abstract.h"
#include "src/model/battle/scene_ingame/scene_ingame_abstract.h"

namespace ns_scene_raid {

// The raid's game data: nothing beyond the base's.
class game_data_raid : public ns_scene_ingame::game_data_abstract {
 public:
  static constexpr const char* TAG = "ns_scene_raid.game_data_raid";
};

class scene_raid : public ns_scene_ingame::scene_ingame_abstract {
 public:
  static constexpr const char* TAG = "ns_scene_raid.scene_raid";

  // My side, the enemy side, then the third side; false when the base refused (no controller).
  bool update_game(float in_time_elapsed, bool in_need_update_cooltime) override;
  // refresh_chapter, then the base's reset.
  bool reset(bool in_use_reset_time) override;
  bool next_stage() override;

 protected:
  bool refresh_sound() override;
  virtual bool refresh_chapter() = 0;
};

}  // namespace ns_scene_raid
