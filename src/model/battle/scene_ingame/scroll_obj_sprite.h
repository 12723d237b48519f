// ns_scene_ingame::scroll_obj_sprite: a scroll-layer piece drawn by a sprite renderer; its width
// is the x size of the sprite's bounds.
#pragma once

#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"
#include "src/model/battle/scene_ingame/scroll_obj_abstract.h"

namespace ns_scene_ingame {

class scroll_obj_sprite : public scroll_obj_abstract {
 public:
  static constexpr const char* TAG = "ns_scene_ingame.scroll_obj_sprite";

  void set_sprite_renderer(engine::sprite_renderer* in_renderer) { sprite_renderer_ = in_renderer; }
  engine::sprite_renderer* sprite_renderer() const { return sprite_renderer_.get(); }

  bool init() override;
  bool calc_width() override;
  bool set_layer_name_default() override;
  bool set_layer(const std::string& in_layer_name) override;
  using scroll_obj_abstract::set_layer;

 private:
  engine::ref<engine::sprite_renderer> sprite_renderer_;
};

}  // namespace ns_scene_ingame
