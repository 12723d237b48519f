// ns_scene_ingame::scroll_obj_abstract: one picture piece of a scroll layer. It knows its width
// (from what draws it), its local x and the sorting layer it was authored on, so a chapter change
// can move it onto another layer and back. init runs once, at creation or when the layer first
// asks; later calls answer false.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "src/framework/core/layer_enum.h"

namespace ns_scene_ingame {

class scroll_obj_abstract : public engine::component {
 public:
  static constexpr const char* TAG = "ns_scene_ingame.scroll_obj_abstract";

  virtual bool init() = 0;
  virtual bool calc_width() = 0;
  virtual bool set_layer_name_default() = 0;
  virtual bool set_layer(const std::string& in_layer_name) = 0;

  bool set_layer(layer_enum::index in_layer);
  // Onto "obj_reserve" when the authored layer is known and not below in_standard_layer.
  bool set_layer_change(layer_enum::index in_standard_layer);
  bool set_layer_restore() { return set_layer(layer_name_default_); }

  float width() const { return width_; }
  float width_half() const { return width_ * 0.5f; }
  float x() const;
  void set_x(float in_value);
  float left() const { return x() - width_h_; }
  float right() const { return x() + width_h_; }
  const std::string& layer_name_default() const { return layer_name_default_; }
  bool did_init() const { return did_init_; }

 protected:
  void awake() override { init(); }

  float width_ = 0.0f;
  float width_h_ = 0.0f;
  bool did_init_ = false;
  std::string layer_name_default_;
};

}  // namespace ns_scene_ingame
