// ns_scene_game::state_chapter_change: Pans the camera over the bridge to the next chapter while the party walks at double speed.
#pragma once

#include "src/model/battle/scene_game/enums.h"
#include "src/framework/core/state.h"

namespace ns_scene_game {

class scene_game;

class state_chapter_change : public state<scene_game*> {
 public:
  void enter(scene_game* in_scene) override;
  void execute(scene_game* in_scene, float in_time_elapsed) override;
  void exit(scene_game* in_scene) override;
  void dispose() override {}

  bool set_buffer_mode(scene_game* in_scene) const;
  bool set_normal_mode(scene_game* in_scene) const;
  bool set_camera_move(scene_game* in_scene) const;
  static bool check_menu_visible();
  float hero_vel_reserved() const { return hero_vel_reserved_; }

 private:
  float hero_vel_reserved_ = 0.0f;
};

}  // namespace ns_scene_game
