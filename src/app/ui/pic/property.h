// ns_pic::property: the element symbol of a picture, made from the element's symbol template
// under transform_obj and replaced only when the element changes.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace ns_pic {

class property : public engine::component {
 public:
  static constexpr const char* TAG = "ns_pic.property";
  static constexpr int NONE = -1;

  // True at once when the symbol of that element is already made.
  bool set_info(int in_property);
  // Always remakes the symbol; false without a parent transform.
  bool set_obj(int in_property);
  bool dispose_obj();
  // The symbol component of a new instance; null when it cannot be made or lacks its component
  // or UI rectangle (the instance then stays under the parent).
  engine::component* make_obj(int in_property);

  void set_transform_obj(engine::game_object* in_obj) { transform_obj_ = in_obj; }
  engine::component* property_obj() const { return property_obj_.get(); }
  int property_index() const { return property_index_; }

 protected:
  void on_destroy() override { dispose_obj(); }

 private:
  engine::ref<engine::game_object> transform_obj_;
  engine::ref<engine::component> property_obj_;
  int property_index_ = NONE;
  bool did_set_ = false;
};

}  // namespace ns_pic
