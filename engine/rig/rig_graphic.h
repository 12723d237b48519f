// The UI rig graphic (a skeleton shown inside a screen): a UI graphic whose colour tints the
// model, carrying a model's skeleton and animation state exactly as the world rig component
// does, advanced in its update on the scaled clock unless told otherwise.
#pragma once

#include <string_view>

#include "engine/rig/rig_host.h"
#include "engine/ui/graphic.h"

namespace engine {

class rig_graphic : public rig_host<ui::graphic> {
 public:
  static constexpr const char* TAG = "engine.rig_graphic";

  rig_graphic() = default;
  explicit rig_graphic(std::string_view model) { set_model(model); }
};

}  // namespace engine
