// ns_scene_ingame::scroll_obj_rig: a scroll-layer piece drawn by a small skeletal animation; a box
// collider marks its extent (its width is the collider's x size), and the model's mesh renderer
// carries its sorting layer.
#pragma once

#include "engine/core/box_collider_2d.h"
#include "engine/core/ref.h"
#include "engine/render/mesh_renderer.h"
#include "src/model/battle/scene_ingame/scroll_obj_abstract.h"

namespace ns_scene_ingame {

class scroll_obj_rig : public scroll_obj_abstract {
 public:
  static constexpr const char* TAG = "ns_scene_ingame.scroll_obj_rig";

  void set_collider(engine::box_collider_2d* in_collider) { collider_ = in_collider; }
  void set_game_obj_model(engine::game_object* in_obj) { game_obj_model_ = in_obj; }

  bool init() override;
  bool calc_width() override;
  bool set_layer_name_default() override;
  bool set_layer(const std::string& in_layer_name) override;
  using scroll_obj_abstract::set_layer;

 private:
  engine::ref<engine::box_collider_2d> collider_;
  engine::ref<engine::game_object> game_obj_model_;
  engine::ref<engine::mesh_renderer> mesh_renderer_;
};

}  // namespace ns_scene_ingame
