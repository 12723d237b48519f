// ns_scene_credit::scene_credit: the credit scene's controller. One frame after it starts it takes
// the loading panel down at once and fades the transition cover out over FADE_SEC; the credits
// themselves are the scene's view (scene_credit_builder). It listens to nothing.
#pragma once

#include "engine/core/routine.h"
#include "src/services/app/scene/scene_abstract.h"

namespace ns_scene_credit {

class scene_credit : public ns_scene::scene_abstract {
 public:
  static constexpr const char* TAG = "ns_scene_credit.scene_credit";
  static constexpr float FADE_SEC = 3.0f;

  // Back to the main stage through the loading scene with the transition fade.
  bool next_scene();

 protected:
  void start() override;

 private:
  engine::routine init();
};

}  // namespace ns_scene_credit
