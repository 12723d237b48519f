// ns_op_tool::op_tool_root: the operator console's composition root. It makes the game's services,
// tables and stores through the game's own registrations (the player's composition root never
// makes the console), marks the process as the console (conf::OP_TOOL: a loaded save stays in
// memory), loads the texts and the data tables, and opens the console's scene with its tabs and
// its screen (op_screen; a window draws it).
// There is no login: the console speaks to the operator endpoints with its credential only.
// Main thread only.
#pragma once

#include <memory>

#include "src/tools/operator/control.h"
#include "src/tools/operator/op_settings.h"

namespace engine {
class app;
}

namespace ns_op_tool {

class op_tool_root {
 public:
  // The console's scene object's name.
  static constexpr const char* SCENE_OBJECT = "op_tool";

  // The game's services and data, then the console; the console's control, or null when the
  // tables could not be loaded.
  static control* start(engine::app& in_app, const op_settings& in_settings);
  // The console's control while it runs.
  static control* current();
  // Drops the console and clears conf::OP_TOOL (tests).
  static void stop();
};

}  // namespace ns_op_tool
