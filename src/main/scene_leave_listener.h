// tenthwave::scene_leave_listener: what stops when a scene is left (the hub's scene_leave), in
// the game's fixed order across the features that own them: the shop's package count-downs, the
// period goods, the PvP season end, the advert and attendance resets, the daily missions' reset,
// and last the chat's automatic refresh (a pause: the chat's own setting stays). The order spans
// features, so the composition root keeps it. Subscribed by the registrar; lives for the
// process. Main thread only.
#pragma once

#include "src/framework/core/subscription.h"

namespace tenthwave {

class scene_leave_listener final : public ns_custom::callback::ProcessListener<scene_leave_listener> {
 public:
  static constexpr const char* TAG = "tenthwave.scene_leave_listener";

  void onSceneLeave();

 private:
  friend class ProcessListener<scene_leave_listener>;
  scene_leave_listener() = default;
  void hook(bool in_add);
};

}  // namespace tenthwave
