// The missions' fixture: the main stage as ./play runs it (the mission tables loaded from the
// shipped rows, the rewards, timers and popups live), with helpers for the toast, the shared
// confirmation popup and rows laid over the shipped ones.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/finger.h"
#include "src/features/mission/daily/local_data.h"
#include "src/features/mission/daily/mission_daily_info_mgr.h"
#include "src/features/mission/mission/local_data.h"
#include "src/features/mission/mission/mission_info_mgr.h"
#include "src/services/app/notice/ui/notice.h"
#include "src/services/app/popup/popup_mgr.h"
#include "tests/model/battle/game_scene_fixture.h"

namespace mission_test {

using popup_index = ns_popup::popup_enum::index;
using daily = ns_mission::daily::mission_daily_enum::index;
using mission = ns_mission::mission::mission_enum::index;

class MissionTest : public tw_battle::game_scene_fixture {
 protected:
  void SetUp() override {
    game_scene_fixture::SetUp();
    set_up_game(13);
    run(2);
  }
  static ns_popup::popup_mgr& popups() { return ns_popup::popup_mgr::instance(); }
  static ns_mission::mission::mission_info_mgr& repeatable() { return ns_mission::mission::mission_info_mgr::instance(); }
  static ns_mission::daily::mission_daily_info_mgr& today() { return ns_mission::daily::mission_daily_info_mgr::instance(); }
  // A repeatable row laid over the shipped one at its place.
  static void lay_mission(const ns_mission::mission::json_data& in_row) {
    auto row = std::make_shared<ns_mission::mission::mission_data>();
    row->load(in_row);
    ns_mission::mission::local_data::instance().add_data(in_row.i, row);
  }
  static void lay_daily(const ns_mission::daily::json_data& in_row) {
    auto row = std::make_shared<ns_mission::daily::mission_daily_data>();
    row->load(in_row);
    ns_mission::daily::local_data::instance().add_data(in_row.i, row);
  }
};

}  // namespace mission_test
