// ns_scene_game::boss_stage_text: the caption that plays when a boss wave or the chapter's vorun
// fight begins; it hides itself when its play ends.
// least form: no skeletal caption animation yet; the caption shows for PLAY_TIME seconds.
#pragma once

#include "engine/core/component.h"

namespace ns_scene_game {

class boss_stage_text : public engine::component {
 public:
  static constexpr const char* TAG = "ns_scene_game.boss_stage_text";
  static constexpr float PLAY_TIME = 2.0f;

  bool show();
  bool hide();
  bool is_show() const;

 protected:
  void awake() override { hide(); }
  void update() override;

 private:
  float remain_ = 0.0f;
};

}  // namespace ns_scene_game
