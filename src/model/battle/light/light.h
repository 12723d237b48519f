// ns_light::light: marks a chapter's light object; it has no behaviour of its own.
#pragma once

#include "src/framework/core/component_custom_callback.h"

namespace ns_light {

class light : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr const char* TAG = "ns_light.light";

  void init() {}

 protected:
  void awake() override { add_event(); }
};

}  // namespace ns_light
