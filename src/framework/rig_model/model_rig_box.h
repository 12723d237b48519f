// ns_model::model_rig_box: the skeletal model and the marker box of a visual made from an object
// template (buff icons, hit effects): the template wires a child carrying the model and a child
// whose box collider only marks the visual's extent. The box is read once (the marker's object
// is then destroyed), and the model child is laid so that a chosen anchor point of the box sits
// on the visual's origin. Owned by the visual's component; main thread only.
#pragma once

#include <memory>

#include "engine/core/box_collider_2d.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "src/framework/rig_model/model_rig.h"
#include "src/framework/core/enums.h"
#include "src/framework/core/rect_center.h"

namespace ns_model {

class model_rig_box {
 public:
  static constexpr const char* TAG = "ns_model.model_rig_box";
  using ANCHOR_PRESET = logic::enums::ANCHOR_PRESET;

  // Wraps the model object's skeletal animation (its renderer settings reset); false without
  // the object or when it has no complete model, and then there is no wrapper.
  bool init_model(engine::game_object* in_model_obj);
  // The marker's offset and size become the box; its object is destroyed. False without one.
  bool take_rect(engine::box_collider_2d* in_collider);
  // The model object's local position becomes the negated anchor point of the box, z 0; false
  // without model object or box.
  bool reset_model_pos(ANCHOR_PRESET in_anchor);

  model_rig* model() const { return model_.get(); }
  const ns_rect::rect_center& rect() const { return rect_; }
  bool has_rect() const { return has_rect_; }

  // The wrapper disposed and dropped.
  void dispose();

 private:
  engine::ref<engine::game_object> model_obj_;
  std::unique_ptr<model_rig> model_;
  ns_rect::rect_center rect_;
  bool has_rect_ = false;
};

}  // namespace ns_model
