/*
 * Keeps the installed gate in one shared door and gives callers a substitute that plays nothing
 * while the door is empty.
 */
#include "src/services/game/tutorial_gate.h"

#include "src/framework/core/single_door.h"

namespace ns_tutorial {

namespace {

single_door<tutorial_gate>& installed() {
  // Built on first use, so it is ready whenever install is first called.
  static single_door<tutorial_gate> door(tutorial_gate::TAG);
  return door;
}

// Stands in for the tutorial until its gate is installed: nothing plays.
class no_tutorial final : public tutorial_gate {
 public:
  bool is_playing_any() const override { return false; }
  bool is_playing_goods_hide() const override { return false; }
  bool skip_confirm() override { return false; }
};

}  // namespace

void tutorial_gate::install(const std::vector<tutorial_gate*>& in_gates) { installed().install(in_gates); }

bool tutorial_gate::is_installed() { return installed().installed() != nullptr; }

tutorial_gate& tutorial_gate::get() {
  if (tutorial_gate* gate = installed().get()) return *gate;
  // Static, so the returned reference stays valid after the call and callers need no null check.
  static no_tutorial none;
  return none;
}

}  // namespace ns_tutorial
