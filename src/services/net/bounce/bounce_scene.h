// ns_scene::bounce_scene: the base of the bounce scenes' controllers, which hold nothing but
// change scene again one frame after they start (bounce). The scene manager refuses a change to
// the current scene, so the game passes through one of them to enter a scene again.
#pragma once

#include "engine/core/routine.h"
#include "src/services/app/scene/scene_abstract.h"

namespace ns_scene {

class bounce_scene : public scene_abstract {
 protected:
  void start() override;
  // The change made one frame after the start.
  virtual void bounce() = 0;

 private:
  engine::routine init();
};

}  // namespace ns_scene
