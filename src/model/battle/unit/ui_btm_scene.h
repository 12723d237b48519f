// ns_unit::ui_btm_scene: the mark on the in-scene UI object under a unit's feet; it holds and
// does nothing.
#pragma once

#include "engine/core/component.h"

namespace ns_unit {

class ui_btm_scene : public engine::component {
 public:
  static constexpr const char* TAG = "ns_unit.ui_btm_scene";
};

}  // namespace ns_unit
