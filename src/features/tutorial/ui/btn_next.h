// ns_tutorial::btn_next: marks the tutorial screen's next button; it has no behaviour of its own.
#pragma once

#include "engine/core/component.h"

namespace ns_tutorial {

class btn_next : public engine::component {
 public:
  static constexpr const char* TAG = "tutorial.btn_next";
};

}  // namespace ns_tutorial
