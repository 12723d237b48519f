// ns_pvp_basic::pvp_basic_season_end_cooltime_info_mgr and pvp_basic_daily_end_cooltime_info_mgr
// (pvp_basic_daily_end_cooltime_info_mgr.h): the count-downs to the end of the PvP season (timer
// PVP_BASIC_SEASON_END_COOLTIME) and of the PvP day (PVP_BASIC_DAILY_END_COOLTIME), on real time.
// Each second raises its event of pvp_basic_mgr. At 0 both ask for the same follow-up
// (pvp_basic_end_follow_up): one delayed call, a random 1 to 5 s later, that hides the notices,
// takes the ended periods' rewards and asks for the enable state again; the season end shows the
// "loading info" notice until then. Every scene change and the lobby's closing stop the season
// count-down. Plain process-wide managers, main thread only.
#pragma once

#include "src/services/game/cooltime_abstract.h"

namespace ns_pvp_basic {

// Starts (or starts again) the one follow-up of a count-down's end; false without the timer.
bool pvp_basic_end_follow_up();

class pvp_basic_season_end_cooltime_info_mgr : public ns_cooltime::cooltime_abstract {
 public:
  static constexpr const char* TAG = "ns_pvp_basic.pvp_basic_season_end_cooltime_info_mgr";

  static pvp_basic_season_end_cooltime_info_mgr& instance();

  void onComplete(kind) override;
  void onUpdate(kind, float) override {}
  void onUpdateSec(kind) override;

 private:
  pvp_basic_season_end_cooltime_info_mgr();
};

}  // namespace ns_pvp_basic
