// ns_scene::scene_empty: the controller of a scene no folder gives a builder of its own: it points
// the loading canvas at the scene's camera and, when the scene is ready, takes the loading screens
// down. A battle scene first waits out the minimum loading time and clears what the scene before
// left (check_exception); the login scene clears it when the game returns to it.
#pragma once

#include "engine/core/routine.h"
#include "src/services/app/scene/scene_abstract.h"
#include "src/services/game/scene_enum.h"

namespace ns_scene {

class scene_empty : public scene_abstract {
 public:
  static constexpr const char* TAG = "ns_scene.scene_empty";

  void set_index(scene_enum::index in_index) { index_ = in_index; }
  scene_enum::index index() const { return index_; }
  // The scene has finished its start (after the minimum loading wait for battle scenes).
  bool is_ready() const { return is_ready_; }

 protected:
  void start() override;

 private:
  engine::routine begin();

  scene_enum::index index_ = scene_enum::index::NONE;
  bool is_ready_ = false;
};

}  // namespace ns_scene
