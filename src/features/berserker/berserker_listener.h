// ns_berserker::berserker_listener: what the berserker mode hears from the hub: a scene that starts
// ends the forms of both sides, and the automatic mode turned on starts my team's form at once when
// its gauge is full. Subscribed by the registrar; lives for the process. Main thread only.
#pragma once

#include "src/framework/core/subscription.h"

namespace ns_berserker {

class berserker_listener final : public ns_custom::callback::ProcessListener<berserker_listener> {
 public:
  static constexpr const char* TAG = "ns_berserker.berserker_listener";

  void onSceneStart();
  void onBerserkerModeAutoOn();

 private:
  friend class ProcessListener<berserker_listener>;
  berserker_listener() = default;
  void hook(bool in_add);
};

}  // namespace ns_berserker
