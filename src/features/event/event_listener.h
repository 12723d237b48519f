// ns_event::event_listener: what the events hear. Each refresh of the game scene (its start, and
// the return from the background) sends the general and the santa_slime2 refreshes and (re)arms
// the general refresh's 600 s repeat (timer EVENT_REFRESH, real time), which stops once the game
// scene is left and starts again at its next refresh; the end of santa_slime2's count-down asks
// the server again, forced. Subscribed by the registrar; lives for the process. Main thread only.
#pragma once

#include "src/framework/core/subscription.h"

namespace ns_event {

class event_listener final : public ns_custom::callback::ProcessListener<event_listener> {
 public:
  static constexpr const char* TAG = "ns_event.event_listener";
  static constexpr float EVENT_REFRESH_SEC = 600.0f;

  void onGameSceneRefresh(bool in_is_init);
  void onSantaSlime2Complete();
  // The repeat's turn: the general refresh, and the next turn armed, while the game scene is on.
  void onEventRefreshTimer();

 private:
  friend class ProcessListener<event_listener>;
  event_listener() = default;
  void hook(bool in_add);
  bool arm_refresh_timer() const;
};

}  // namespace ns_event
