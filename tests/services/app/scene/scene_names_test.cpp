/*
 * Ties two feature managers to the scene manager. Scene names for pvp and raid have to match the
 * language texts, and a scene change has to end a running season countdown. All of it goes through
 * singletons, so the language data is loaded and both managers are touched before a name is asked
 * for.
 */
#include "tests/services/app/app_fixture.h"
#include "src/services/game/lang_mgr.h"
#include "src/services/game/timer.h"
#include "src/features/pvp/pvp_basic_season_end_cooltime_info_mgr.h"
#include "src/features/pvp/pvp_mgr.h"
#include "src/features/raid/raid_mgr.h"

namespace {

using idx = ns_scene::scene_enum::index;

class scene_names_test : public app_fixture {};

TEST_F(scene_names_test, pvp_and_raid_managers_name_their_scenes) {
  lang_mgr::instance().init(true);
  ns_pvp::pvp_mgr::instance();
  ns_raid::raid_mgr::instance();
  auto& m = scenes();
  EXPECT_EQ(m.str_name(idx::PVP_BASIC), lang_mgr::instance().get_text("PVP_BASIC"));
  EXPECT_FALSE(m.str_name(idx::PVP_BASIC).empty());
  EXPECT_EQ(m.str_name(idx::RAID_NIGHTCAT), lang_mgr::instance().get_text("RAID_NIGHT_CAT"));
  EXPECT_FALSE(m.str_name(idx::RAID_NIGHTCAT).empty());
  // A manager asked for a scene it does not name gives an empty string, not a fallback text.
  EXPECT_EQ(ns_pvp::pvp_mgr::instance().str_name(idx::RAID_NIGHTCAT), "");
  EXPECT_EQ(ns_raid::raid_mgr::instance().str_name(idx::GAME), "");
}

TEST_F(scene_names_test, a_scene_change_stops_the_pvp_season_countdown) {
  auto& season = ns_pvp_basic::pvp_basic_season_end_cooltime_info_mgr::instance();
  ASSERT_TRUE(season.start_timer(100.0f));
  ASSERT_TRUE(season.is_playing());
  scenes().reset_scene(idx::LOGIN);
  // No frame is run by this test, so the countdown of 100 cannot simply have run out before the
  // checks below.
  ASSERT_TRUE(scenes().change_scene(idx::CREDIT, false, false, false, false));
  EXPECT_FALSE(season.is_playing());
  EXPECT_FALSE(ns_timer::timer::instance()->is_exist(ns_timer::timer_enum::type::PVP_BASIC_SEASON_END_COOLTIME));
}

}  // namespace
