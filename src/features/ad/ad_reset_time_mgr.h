// ns_ad::ad_reset_time_mgr: the countdown to the advert counters' daily reset (timer RESET_COOLTIME_AD,
// real time). The advert feature sets it from the server's answer and asks for fresh counters when
// it runs out; until that feature exists nothing starts it.
// Plain process-wide manager, main thread only.
#pragma once

#include "src/services/game/cooltime_abstract.h"

namespace ns_ad {

class ad_reset_time_mgr : public ns_cooltime::cooltime_abstract {
 public:
  static constexpr const char* TAG = "ns_ad.ad_reset_time_mgr";

  static ad_reset_time_mgr& instance();

  void onComplete(kind) override {}
  void onUpdate(kind, float) override {}
  void onUpdateSec(kind) override {}

 private:
  ad_reset_time_mgr();
};

}  // namespace ns_ad
