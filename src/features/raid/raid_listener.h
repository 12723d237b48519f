// ns_raid_nightcat::raid_listener: what the raid hears: entering the game scene from the login or
// the data load asks for an ended season's reward (the server mails it once; its answer opens the
// season result). Subscribed by the registrar; lives for the process. Main thread only.
#pragma once

#include "src/framework/core/subscription.h"

namespace ns_raid_nightcat {

class raid_listener final : public ns_custom::callback::ProcessListener<raid_listener> {
 public:
  static constexpr const char* TAG = "ns_raid_nightcat.raid_listener";

  void onGameSceneRefresh(bool in_is_init);

 private:
  friend class ProcessListener<raid_listener>;
  raid_listener() = default;
  void hook(bool in_add);
};

}  // namespace ns_raid_nightcat
