// ns_pvp_basic::pvp_basic_season_end_cooltime_info_mgr: the countdown to the end of the PvP
// season (timer PVP_BASIC_SEASON_END_COOLTIME, real time); every scene change stops it. Plain
// process-wide manager, main thread only.
#pragma once

#include "src/services/game/cooltime_abstract.h"

namespace ns_pvp_basic {

class pvp_basic_season_end_cooltime_info_mgr : public ns_cooltime::cooltime_abstract {
 public:
  static constexpr const char* TAG = "ns_pvp_basic.pvp_basic_season_end_cooltime_info_mgr";

  static pvp_basic_season_end_cooltime_info_mgr& instance();

  // The season's end is handled by the PvP screens when they exist; nothing to do here yet.
  void onComplete(kind) override {}
  void onUpdate(kind, float) override {}
  void onUpdateSec(kind) override {}

 private:
  pvp_basic_season_end_cooltime_info_mgr();
};

}  // namespace ns_pvp_basic
