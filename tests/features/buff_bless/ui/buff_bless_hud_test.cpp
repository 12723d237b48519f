// The gold blessing in the main stage as the GAME scene runs it: the HUD button that follows the
// countdown and opens the overview with a tap, the overview's lines, and the gold a cleared wave
// pays with the blessing's team-wide bonus.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/finger.h"
#include "src/model/battle/scene_game/game_data.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/model/battle/scene_game/ui/hud_builder.h"
#include "src/model/battle/stage/stage_info_mgr.h"
#include "src/model/battle/stage/stage_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/features/buff_bless/buff_bless_connect_mgr.h"
#include "src/features/buff_bless/buff_bless_mgr.h"
#include "src/features/buff_bless/buff_bless_time_goldy_mgr.h"
#include "src/features/buff_bless/ui/btn_buff_bless_goldy.h"
#include "src/features/buff_bless/ui/buff_bless_overview_goldy.h"
#include "src/model/player/goods_mgr.h"
#include "tests/model/battle/game_scene_fixture.h"

namespace {

using namespace ns_buff_bless;
using index = ns_popup::popup_enum::index;
using state = ns_scene_game::enums::state_type;

// Each test feeds the server's answer straight to the answer handler, so no request has to be
// answered first. The helpers look up their object anew on each call and give null, or an empty
// string, when there is nothing to find.
class BuffBlessHudTest : public tw_battle::game_scene_fixture {
 protected:
  // The server's answer with that many seconds left.
  static void server_says(const std::string& in_seconds) {
    // Slot 1 is the success flag and slot 2 the seconds left, so "3600" starts an hour and "0"
    // ends the blessing.
    const std::vector<std::string> items = {"", "1", in_seconds};
    buff_bless_connect_mgr::instance().onBuffGoldyRefreshAns(&items, "");
  }
  // The search has to take in inactive objects, because the button is hidden until a blessing is
  // known.
  btn_buff_bless_goldy* button() const {
    engine::game_object* hud = app_->find(ns_scene_game::hud_builder::CANVAS_NAME);
    return hud ? hud->get_component_in_children<btn_buff_bless_goldy>(true) : nullptr;
  }
  static overview::buff_bless_overview_goldy* popup() {
    return dynamic_cast<overview::buff_bless_overview_goldy*>(
        ns_popup::popup_mgr::instance().get_item(index::BUFF_BLESS_OVERVIEW_GOLDY));
  }
  // Points at the wallet's own number, so a test that needs the amount from before a payment has
  // to copy it.
  static const lib_infinity_number::infinity_number* wallet_gold() {
    return ns_goods::goods_mgr::instance().get_value_infinity(
        ns_reward::reward_enum::type::GOODS, static_cast<int>(ns_goods::goods_enum::goods_type::GOLD));
  }
  static std::string gold() { return wallet_gold() ? wallet_gold()->ToString() : std::string(); }
};

TEST_F(BuffBlessHudTest, TheButtonFollowsTheCountdownAndATapOpensTheOverviewAndClearsTheRedDot) {
  reach(3, 20);
  start_game(7);
  btn_buff_bless_goldy* btn = button();
  ASSERT_NE(btn, nullptr);
  EXPECT_FALSE(btn->game_obj().active_self());  // no blessing known yet
  ASSERT_NE(btn->game_obj_alarm(), nullptr);
  EXPECT_TRUE(btn->game_obj_alarm()->active_self());

  server_says("3600");
  ASSERT_TRUE(btn->game_obj().active_self());
  EXPECT_EQ(btn->txt_time()->get_text(), "01:00:00");
  // The display drops the fraction of a second.
  buff_bless_time_goldy_mgr::instance().set_cooltime_remain_sec(59.7f);
  // 59.7 s shows as 59, where rounding would give a full minute. Below an hour the hours part is
  // left out.
  EXPECT_EQ(btn->txt_time()->get_text(), "00:59");
  server_says("3600");

  // The tap goes through the UI's click path rather than calling the button's handler, so a button
  // that can't be hit fails here.
  ASSERT_TRUE(engine::ui::click(&btn->game_obj()));
  run(3);
  ASSERT_TRUE(ns_popup::popup_mgr::instance().is_show(index::BUFF_BLESS_OVERVIEW_GOLDY));
  EXPECT_FALSE(btn->game_obj_alarm()->active_self());
  EXPECT_TRUE(buff_bless_mgr::instance().did_show_goldy_overview());
  overview::buff_bless_overview_goldy* p = popup();
  ASSERT_NE(p, nullptr);
  // rfind from position 0 can match only at the very start, so this tests the prefix. The time
  // after it is left open because the countdown keeps running.
  EXPECT_EQ(p->txt_time()->get_text().rfind("Time left ", 0), 0u) << p->txt_time()->get_text();
  // Below chapter 6: one line per chapter of level 1 with its bonus.
  const std::string desc = p->txt_desc()->get_text();
  const auto& stages = ns_stage::stage_mgr::instance();
  // Chapter names come from the stage tables, while the five ratios are fixed here. The last line
  // ends without a line break.
  EXPECT_EQ(desc, "- " + stages.str_lv_chapter(1, 1) + " : <color=#FFCC00>Gold +100%</color>\n- " +
                      stages.str_lv_chapter(1, 2) + " : <color=#FFCC00>Gold +80%</color>\n- " +
                      stages.str_lv_chapter(1, 3) + " : <color=#FFCC00>Gold +60%</color>\n- " +
                      stages.str_lv_chapter(1, 4) + " : <color=#FFCC00>Gold +40%</color>\n- " +
                      stages.str_lv_chapter(1, 5) + " : <color=#FFCC00>Gold +20%</color>");

  // The blessing ends: the popup closes with its fade and the button hides.
  server_says("0");
  ASSERT_NE(popup(), nullptr);
  // Read before another frame runs: the popup still exists and is only fading, and the 30 frames
  // that follow let the fade finish.
  EXPECT_EQ(popup()->state(), ns_popup::popup_enum::state::HIDING);
  run(30);
  EXPECT_FALSE(ns_popup::popup_mgr::instance().is_show(index::BUFF_BLESS_OVERVIEW_GOLDY));
  EXPECT_FALSE(btn->game_obj().active_self());
  // Without a blessing the overview refuses to open.
  EXPECT_TRUE(ns_popup::popup_mgr::instance().show(index::BUFF_BLESS_OVERVIEW_GOLDY, nullptr));
  // show() returned true although the overview won't open, so the refusal can be seen only through
  // is_show() after some frames.
  run(3);
  EXPECT_FALSE(ns_popup::popup_mgr::instance().is_show(index::BUFF_BLESS_OVERVIEW_GOLDY));
}

// From chapter 6 the ratio stays at 0.1, so chapter 7 gives a single +10% line without chapter
// names.
TEST_F(BuffBlessHudTest, FromChapterSixTheOverviewShowsTheOneRatio) {
  reach(7, 3);
  start_game(8);
  server_says("120");
  ASSERT_TRUE(button()->game_obj().active_self());
  ASSERT_TRUE(engine::ui::click(&button()->game_obj()));
  run(3);
  ASSERT_NE(popup(), nullptr);
  EXPECT_EQ(popup()->txt_desc()->get_text(), "- <color=#FFCC00>Gold +10%</color>");
}

TEST_F(BuffBlessHudTest, TheBlessingRaisesTheGoldAClearedWavePays) {
  reach(1, 12);  // +100%
  // The blessing runs before the scene starts, so the bonus is already in place when the ratio is
  // read below.
  server_says("3600");
  start_game(42);
  const float with_blessing = ns_scene_game::game_data::gold_add_ratio();
  // The blessing alone gives 1.0 here. Other gold bonuses may add to it, hence a lower bound and
  // not an exact value.
  ASSERT_GE(with_blessing, 1.0f);
  auto& place = ns_stage::stage_info_mgr::instance();
  ASSERT_NE(wallet_gold(), nullptr);
  // A copy taken before the battle, so the payment can't change the expected amount along with the
  // wallet.
  lib_infinity_number::infinity_number expected(*wallet_gold());
  const auto stage_gold =
      ns_stage::stage_mgr::instance().get_gold(place.current_lv(), place.current_chapter(), place.current_stage());
  ASSERT_NE(stage_gold, nullptr);
  lib_infinity_number::infinity_number pay(*stage_gold);
  // The bonus comes on top of the base pay: a ratio of 1.0 turns 50 gold into 100.
  pay.multiply(1.0f + with_blessing, true);
  expected.add(&pay, true);

  ASSERT_TRUE(battle_->run_until([&] { return battle_->clears > 0; }, 30 * 600));
  EXPECT_EQ(gold(), expected.ToString());
  // Without the blessing the team's gold bonus is a whole 100% lower.
  buff_bless_time_goldy_mgr::instance().stop_timer();
  // The team's part is worked out again from the stopped countdown, which takes the blessing's
  // share from 1.0 to 0 and leaves the other bonuses alone.
  ASSERT_TRUE(buff_bless_mgr::instance().refresh_global_buff(ns_scene::scene_enum::index::GAME,
                                                             ns_team::team_enum::team_type::MY_TEAM, true));
  EXPECT_NEAR(ns_scene_game::game_data::gold_add_ratio(), with_blessing - 1.0f, 1e-5f);
}

}  // namespace
