// ns_scene_game::state_chapter_load: Prepares the next chapter (or the way into a requested scene) while the party walks on.
// A chapter that has not arrived after LOAD_TIME_OUT unscaled seconds is given up: the loop goes
// on to the chapter change with the chapter it has.
#pragma once

#include "src/model/battle/scene_game/enums.h"
#include "src/framework/core/state.h"

namespace ns_scene_game {

class scene_game;

class state_chapter_load : public state<scene_game*> {
 public:
  void enter(scene_game* in_scene) override;
  void execute(scene_game* in_scene, float in_time_elapsed) override;
  void exit(scene_game* in_scene) override;
  void dispose() override {}

  static constexpr double LOAD_TIME_OUT = 10.0;

  bool load_chapter(scene_game* in_scene) const;
  // True (and the loop moved on) once the load has waited LOAD_TIME_OUT.
  bool check_time_out(scene_game* in_scene) const;

 private:
  double enter_time_ = 0.0;
};

}  // namespace ns_scene_game
