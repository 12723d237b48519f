// ns_buff_bless::buff_bless_time_goldy_mgr: the gold blessing's local countdown between server
// answers (timer BUFF_BLESS_COOLTIME_GOLDY, real time: the game speed does not shorten it; it
// stands while the game is paused, like every timer entry). Every change of its remaining seconds
// raises buff_bless_mgr's time event; at its end the server is asked whether the blessing goes
// on. Plain process-wide manager, main thread only.
#pragma once

#include "src/services/game/cooltime_abstract.h"

namespace ns_buff_bless {

class buff_bless_time_goldy_mgr : public ns_cooltime::cooltime_abstract {
 public:
  static constexpr const char* TAG = "ns_buff_bless.buff_bless_time_goldy_mgr";

  static buff_bless_time_goldy_mgr& instance();

  // A forced query without notice.
  void onComplete(kind in_timer_type) override;
  void onUpdate(kind, float) override {}
  // event_buff_goldy_time_refresh with the remaining seconds.
  void onUpdateSec(kind in_timer_type) override;

  // Stopped, remaining -1, without raising the time event (fixtures, start-up).
  void init();

 private:
  buff_bless_time_goldy_mgr();
};

}  // namespace ns_buff_bless
