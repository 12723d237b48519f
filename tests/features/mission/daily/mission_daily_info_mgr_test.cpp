// Reported progress on the daily missions: refusals, the goal, and the refresh raised per report.
#include "src/features/mission/daily/mission_daily_info_mgr.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/resources/resources.h"
#include "src/features/mission/daily/local_data.h"
#include "src/features/mission/daily/mission_daily_mgr.h"

namespace {

using mission = ns_mission::daily::mission_daily_enum::index;

// Each test runs on a small table of its own: PICK with a goal of 3 and STAGE_CLEAR_1 with a goal
// of 1. The table, the records and the event live in singletons that outlast a test, so SetUp and
// TearDown both clear the records.
class MissionDailyInfoMgrTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::resources::add_text("data/mission_daily",
                                R"({"infos":[{"i":0,"n":"M0","c_c":3},{"i":1,"n":"M1","c_c":1}]})");
    // The text has to be registered before this load. A failure here skips the test body, but
    // TearDown still runs.
    ASSERT_TRUE(ns_mission::daily::local_data::instance().load_data());
    info().init();
    ns_mission::daily::mission_daily_mgr::instance().event_refresh.add(this, &MissionDailyInfoMgrTest::onRefresh);
  }
  void TearDown() override {
    // The manager outlives the fixture, so a listener left behind would be called on a destroyed
    // object.
    ns_mission::daily::mission_daily_mgr::instance().event_refresh.remove(this, &MissionDailyInfoMgrTest::onRefresh);
    info().init();
    ns_mission::daily::local_data::instance().dispose();
    engine::resources::reset();
  }
  static ns_mission::daily::mission_daily_info_mgr& info() {
    return ns_mission::daily::mission_daily_info_mgr::instance();
  }
  void onRefresh(mission in_index) { refreshed.push_back(in_index); }

  std::vector<mission> refreshed;
};

TEST_F(MissionDailyInfoMgrTest, ProgressGrowsToTheGoalAndPassesItInOneStepOnly) {
  for (const auto& [index, value] : {std::pair{mission::PICK, 0},
                                     {mission::PICK, -2},
                                     {mission::NONE, 1},
                                     {mission::PLAY_TIME, 1}}) {  // PLAY_TIME has no row here
    EXPECT_FALSE(info().add_value(index, value)) << static_cast<int>(index) << " " << value;
  }
  // Refused reports don't leave an empty record behind.
  EXPECT_EQ(info().count(), 0);
  EXPECT_TRUE(info().add_value(mission::PICK, 2));
  // Acceptance depends on the progress before the report: 2 is below 3, so all 5 are added without
  // clamping. At 7 the next report is refused.
  EXPECT_TRUE(info().add_value(mission::PICK, 5));  // 7: past the goal of 3
  EXPECT_FALSE(info().add_value(mission::PICK, 1));
  EXPECT_EQ(info().get_item(mission::PICK)->progress_value, 7);
  EXPECT_TRUE(info().add_value(mission::STAGE_CLEAR_1, 1));
  info().get_item(mission::STAGE_CLEAR_1)->is_receive_reward = true;
  EXPECT_FALSE(info().add_value(mission::STAGE_CLEAR_1, 1));
  // No frame is run here, so each accepted report raises its refresh at once, and the refused ones
  // raise none.
  EXPECT_EQ(refreshed, (std::vector<mission>{mission::PICK, mission::PICK, mission::STAGE_CLEAR_1}));
}

}  // namespace
