// The battle tests' main camera: the scene's own when it has one, else one made and tagged as the
// main camera; 10 units high and twice as wide, placed where the test wants it.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/vec3.h"
#include "engine/render/camera.h"

namespace tw_battle {

inline engine::camera* make_battle_camera(engine::vec3 in_position) {
  engine::camera* cam = engine::camera::main();
  if (!cam) {
    auto* obj = engine::game_object::create("main_camera");
    obj->set_tag(engine::camera::main_camera_tag);
    cam = obj->add_component<engine::camera>();
  }
  cam->set_orthographic_size(5.0f);
  cam->set_aspect(2.0f);
  cam->transform().set_local_position(in_position);
  return cam;
}

}  // namespace tw_battle
