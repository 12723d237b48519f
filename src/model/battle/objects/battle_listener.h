// battle_listener: what the battle hears from the hub: when a scene starts, the berserker forms of
// both sides end and then the heroes of both rosters start it afresh (their play data reset); the
// automatic berserker mode turned on starts my team's form at once when its gauge is full.
// Subscribed by the registrar; lives for the process. Main thread only.
#pragma once

#include "src/framework/core/subscription.h"

class battle_listener final : public ns_custom::callback::ProcessListener<battle_listener> {
 public:
  static constexpr const char* TAG = "battle_listener";

  void onSceneStart();
  void onBerserkerModeAutoOn();

 private:
  friend class ProcessListener<battle_listener>;
  battle_listener() = default;
  void hook(bool in_add);
};
