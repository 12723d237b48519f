// ns_scene_game::state_chapter_load: Prepares the next chapter (or the way into a requested scene) while the party walks on.
#pragma once

#include "src/battle/scene_game/enums.h"
#include "src/core/state.h"

namespace ns_scene_game {

class scene_game;

class state_chapter_load : public state<scene_game*> {
 public:
  void enter(scene_game* in_scene) override;
  void execute(scene_game* in_scene, float in_time_elapsed) override;
  void exit(scene_game* in_scene) override;
  void dispose() override {}

  bool load_chapter(scene_game* in_scene) const;
};

}  // namespace ns_scene_game
