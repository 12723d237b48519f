// ns_pvp_basic::pvp_listener: what PvP hears from the hub. On entering the game scene: from the
// login or the data load, the result kept for a battle the app did not see end is reported (the
// opponent "-1": the server's open battle) and the ended periods' rewards are asked for; from the
// PvP scene, the battle's result is reported when its end was not sent yet, and the lobby opens
// again. Subscribed by the registrar; lives for the process. Main thread only.
#pragma once

#include "src/framework/core/subscription.h"

namespace ns_pvp_basic {

class pvp_listener final : public ns_custom::callback::ProcessListener<pvp_listener> {
 public:
  static constexpr const char* TAG = "ns_pvp_basic.pvp_listener";

  void onGameSceneRefresh(bool in_is_init);

 private:
  friend class ProcessListener<pvp_listener>;
  pvp_listener() = default;
  void hook(bool in_add);
};

}  // namespace ns_pvp_basic
