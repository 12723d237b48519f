// ns_ad::ad_reset_time_mgr: the countdown to the server's next advert period (timer
// RESET_COOLTIME_AD, real time). The period answer sets its seconds and starts it while an advert
// screen is open; each second reaches the screens through ad_mgr, and at zero the period is asked
// for again. Every scene change stops it. Plain process-wide manager, main thread only.
#pragma once

#include "src/services/game/cooltime_abstract.h"

namespace ns_ad {

class ad_reset_time_mgr : public ns_cooltime::cooltime_abstract {
 public:
  static constexpr const char* TAG = "ns_ad.ad_reset_time_mgr";

  static ad_reset_time_mgr& instance();

  void onComplete(kind) override;
  void onUpdate(kind, float) override {}
  void onUpdateSec(kind) override;

 private:
  ad_reset_time_mgr();
};

}  // namespace ns_ad
