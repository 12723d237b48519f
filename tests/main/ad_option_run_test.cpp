// The rewarded adverts and the options popup in the game started as ./play starts it, against a
// server the test runs: the HUD's option button opens the options popup and its mailbox button
// closes it; the advert period is asked of the server and its first answer of the day clears
// the watches; a watch is granted at once (no advert provider in this build) and recorded, and
// the game started again on the same data folder reads the watch back.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "src/features/ad/ad_connect_mgr.h"
#include "src/features/ad/ad_info_mgr.h"
#include "src/features/ad/ad_reset_time_mgr.h"
#include "src/features/ad/ad_watch_mgr.h"
#include "src/main/composition_root.h"
#include "src/main/idle_runner.h"
#include "src/model/battle/scene_game/ui/hud.h"
#include "src/model/battle/scene_game/ui/hud_builder.h"
#include "src/model/player/reward_data_list.h"
#include "src/model/player/reward_mgr.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/save/save_data_connect_mgr.h"
#include "src/services/save/save_data_mgr.h"
#include "src/features/option/ui/option.h"
#include "tests/main/live_server_fixture.h"
#include "tests/main/script.h"

namespace {

using tw_test::script;
using ns_ad::ad_enum;
using popup_index = ns_popup::popup_enum::index;

class AdOptionRunTest : public tw_test::live_game_fixture {
 protected:
  AdOptionRunTest() : live_game_fixture("tw_ad_option", 300) {}
  static ns_scene_game::hud* hud() {
    engine::app* a = engine::app::current();
    engine::game_object* canvas = a ? a->find(ns_scene_game::hud_builder::CANVAS_NAME) : nullptr;
    return canvas ? canvas->get_component<ns_scene_game::hud>() : nullptr;
  }
  static ns_option::option* options_popup() {
    auto* p = dynamic_cast<ns_option::option*>(ns_popup::popup_mgr::instance().get_item(popup_index::OPTION));
    return p && !p->did_click() ? p : nullptr;
  }
  static int star_stone_watches() {
    const auto item = ns_ad::ad_info_mgr::instance().get_item(ad_enum::index::STARSTONE, false);
    return item ? item->watch_count : 0;
  }
};

TEST_F(AdOptionRunTest, TheOptionsOpenFromTheHudAndAnAdvertWatchIsGrantedRecordedAndReadBack) {
  ASSERT_NO_FATAL_FAILURE(start_server(0));
  std::ostringstream first;
  bool done = false;
  int rc = tenthwave::run_game(options(), first, [&](engine::app&) {
    script* s = script::add();
    s->steps = {
        [] { return in_game() && hud() != nullptr; },
        [] {
          hud()->onOptionClick();
          return true;
        },
        [] { return options_popup() != nullptr; },
        [] {
          options_popup()->onMessageBoxClick();
          return true;
        },
        [] { return !ns_popup::popup_mgr::instance().is_show(popup_index::OPTION); },
        [] {
          // A record of the last period, then the server's first answer of the day.
          EXPECT_NE(ns_ad::ad_info_mgr::instance().get_item(ad_enum::index::PICK_SOLDIER, true), nullptr);
          EXPECT_TRUE(ns_ad::ad_connect_mgr::instance().refresh());
          return true;
        },
        [] { return ns_ad::ad_info_mgr::instance().index_list().empty(); },
        [] {
          const float left = ns_ad::ad_reset_time_mgr::instance().cooltime_remain_sec();
          EXPECT_GT(left, 0.0f);
          EXPECT_LE(left, 86400.0f);
          auto rewards = std::make_shared<ns_reward::reward_data_list>();
          rewards->add_item(ns_reward::reward_enum::type::GOODS, 1, std::int64_t{100});
          EXPECT_TRUE(ns_ad::ad_watch_mgr::instance().ad_watch_start(ad_enum::index::STARSTONE, rewards, true));
          EXPECT_FALSE(ns_ad::ad_watch_mgr::instance().is_playing());
          return true;
        },
        [] { return star_stone_watches() == 1 && ns_reward::reward_mgr::instance().pending_check_count() == 0; },
        [&] {
          // Written at once: the next start must find it.
          ns_save_data::save_data_mgr::instance()->save(ns_save_data::save_data_enum::type::AD);
          done = true;
          return true;
        },
    };
  });
  ASSERT_EQ(rc, 0) << first.str();
  ASSERT_TRUE(done) << first.str();

  tenthwave::composition_root::reset_state();
  ns_save_data::save_data_connect_mgr::instance().reset_for_test();
  ASSERT_EQ(star_stone_watches(), 0);
  std::ostringstream second;
  int watches = -1;
  rc = tenthwave::run_game(options(), second, [&](engine::app&) {
    script* s = script::add();
    s->steps = {
        [] { return in_game(); },
        [&] {
          watches = star_stone_watches();
          return true;
        },
    };
  });
  ASSERT_EQ(rc, 0) << second.str();
  EXPECT_EQ(watches, 1) << second.str();
}

}  // namespace
