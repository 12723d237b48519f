// ns_pvp_basic::pvp_basic_daily_end_cooltime_info_mgr: the count-down to the end of the PvP day
// (see pvp_basic_season_end_cooltime_info_mgr.h). Nothing but a new enable answer stops it.
#pragma once

#include "src/services/game/cooltime_abstract.h"

namespace ns_pvp_basic {

class pvp_basic_daily_end_cooltime_info_mgr : public ns_cooltime::cooltime_abstract {
 public:
  static constexpr const char* TAG = "ns_pvp_basic.pvp_basic_daily_end_cooltime_info_mgr";

  static pvp_basic_daily_end_cooltime_info_mgr& instance();

  void onComplete(kind) override;
  void onUpdate(kind, float) override {}
  void onUpdateSec(kind) override;

 private:
  pvp_basic_daily_end_cooltime_info_mgr();
};

}  // namespace ns_pvp_basic
