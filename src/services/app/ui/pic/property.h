// ns_pic::property: the element symbol of a picture, made from the element's symbol template
// under transform_obj and replaced only when the element changes.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "src/model/battle/rules/property/ui/property_obj.h"
#include "src/model/battle/rules/property_enum.h"

namespace ns_pic {

class property : public engine::component {
 public:
  static constexpr const char* TAG = "ns_pic.property";
  using index = ns_property::property_enum::index;

  // True at once when the symbol of that element is already made.
  bool set_info(index in_property);
  // Always remakes the symbol; false without a parent transform.
  bool set_obj(index in_property);
  bool dispose_obj();
  // The symbol of a new instance; null when it cannot be made or lacks its component or UI
  // rectangle (the instance then stays under the parent).
  ns_property::property_obj* make_obj(index in_property);

  void set_transform_obj(engine::game_object* in_obj) { transform_obj_ = in_obj; }
  ns_property::property_obj* property_obj() const { return property_obj_.get(); }
  index property_index() const { return property_index_; }

 protected:
  void on_destroy() override { dispose_obj(); }

 private:
  engine::ref<engine::game_object> transform_obj_;
  engine::ref<ns_property::property_obj> property_obj_;
  index property_index_ = index::NONE;
  bool did_set_ = false;
};

}  // namespace ns_pic
