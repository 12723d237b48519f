// The stage ranking in the game started as ./play starts it, against a server the test runs: the
// campaign's boss clears send the record through the game server to the ranking board, the
// minimap's own marker shows the player's rank, and the HUD's ranking button opens the ranking
// popup on the stage tab with the player first on the podium and on its own line.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "src/features/ranking/ranking_mgr.h"
#include "src/features/ranking/ui/ranking_manage.h"
#include "src/features/ranking/ui/ranking_pages.h"
#include "src/main/idle_runner.h"
#include "src/model/battle/scene_game/ui/hud.h"
#include "src/model/battle/scene_game/ui/hud_builder.h"
#include "src/model/battle/scene_game/ui/minimap/minimap.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "tests/main/live_server_fixture.h"
#include "tests/main/script.h"

namespace {

using tw_test::script;
using popup_index = ns_popup::popup_enum::index;
namespace rank = ns_ranking::manage;

class RankingRunTest : public tw_test::live_game_fixture {
 protected:
  RankingRunTest() : live_game_fixture("tw_ranking", 600) {}
  static ns_scene_game::hud* hud() {
    engine::app* a = engine::app::current();
    engine::game_object* canvas = a ? a->find(ns_scene_game::hud_builder::CANVAS_NAME) : nullptr;
    return canvas ? canvas->get_component<ns_scene_game::hud>() : nullptr;
  }
  static ns_scene_game::minimap::minimap* map() {
    engine::app* a = engine::app::current();
    engine::game_object* obj = a ? a->find("minimap") : nullptr;
    return obj ? obj->get_component<ns_scene_game::minimap::minimap>() : nullptr;
  }
  static rank::part_stage* stage_page() {
    auto& popups = ns_popup::popup_mgr::instance();
    auto* p = dynamic_cast<rank::ranking_manage*>(popups.get_item(popup_index::RANKING_MANAGE));
    if (!p || !popups.is_show(popup_index::RANKING_MANAGE) || !p->part()) return nullptr;
    return dynamic_cast<rank::part_stage*>(p->part()->get_part(rank::manage_type::STAGE));
  }
};

TEST_F(RankingRunTest, ABossClearRanksThePlayerOnTheMinimapAndInTheRankingPopup) {
  ASSERT_NO_FATAL_FAILURE(start_server(0));
  std::ostringstream out;
  std::string uid, podium_uid, rank_text;
  bool own_line = false;
  tenthwave::run_options o = options();
  o.speed = 8.0f;
  const int rc = tenthwave::run_game(o, out, [&](engine::app&) {
    script* s = script::add();
    s->steps = {
        [] { return in_game() && hud() != nullptr && map() != nullptr; },
        // The first boss clear's chain ends on the minimap: the player alone on the board is first.
        [&] {
          // The bar is hidden in a boss fight (and its object then not found).
          const auto* bar = map();
          const auto* me = bar ? bar->item_me() : nullptr;
          const std::string first = ns_ranking::ranking_mgr::instance().str_rank(1);
          return me && me->txt_rank() && me->txt_rank()->get_text().find(first) != std::string::npos;
        },
        [] {
          hud()->onRankingClick();
          return true;
        },
        [&] {
          rank::part_stage* page = stage_page();
          if (!page || !page->get_my_record() || !page->get_my_record()->is_shown()) return false;
          if (page->board().podium[0]->uid().empty()) return false;
          uid = game_info_mgr::instance().uid();
          podium_uid = page->board().podium[0]->uid();
          own_line = page->get_my_record()->is_shown();
          rank_text = page->get_my_record()->line()->txt_rank()->get_text();
          return true;
        },
    };
  });
  ASSERT_EQ(rc, 0) << out.str();
  EXPECT_FALSE(uid.empty());
  EXPECT_EQ(podium_uid, uid);
  EXPECT_TRUE(own_line);
  EXPECT_EQ(rank_text, ns_ranking::ranking_mgr::instance().str_rank(1));
  // The server kept the record: both steps of the clear's chain answered.
  std::ifstream log(dir_ / "server.log");
  const std::string text{std::istreambuf_iterator<char>(log), std::istreambuf_iterator<char>()};
  EXPECT_NE(text.find("ranking_stage_set_req: stored stage "), std::string::npos) << text;
  EXPECT_NE(text.find("POST /handler/ranking_stage_set_redis_req.php 200"), std::string::npos);
}

}  // namespace
