// ns_scene::scene_loading: the controller of the lightweight "loading" scene: one frame after it
// starts it forwards to the reserved target; when that is refused it falls back to the game
// scene from a login state.
#pragma once

#include "engine/core/routine.h"
#include "src/app/scene/scene_abstract.h"

namespace ns_scene {

class scene_loading : public scene_abstract {
 public:
  static constexpr const char* TAG = "ns_scene.scene_loading";

 protected:
  void start() override;

 private:
  engine::routine forward();
};

}  // namespace ns_scene
