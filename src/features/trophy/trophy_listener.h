// ns_trophy::trophy_listener: what the trophies hear from the hub: entering the main stage pays
// back the cards left on trophies at their cap. Subscribed by the registrar; lives for the process.
// Main thread only.
#pragma once

#include "src/framework/core/subscription.h"

namespace ns_trophy {

class trophy_listener final : public ns_custom::callback::ProcessListener<trophy_listener> {
 public:
  static constexpr const char* TAG = "ns_trophy.trophy_listener";

  void onGameSceneRefresh(bool in_is_init);

 private:
  friend class ProcessListener<trophy_listener>;
  trophy_listener() = default;
  void hook(bool in_add);
};

}  // namespace ns_trophy
