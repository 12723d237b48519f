// The ranking popup opened from the campaign HUD: level tabs and the first page asked for, a page
// of ranks 1 to 20 split into the podium and a list of 17, the paging rule at the list's end,
// two ranked players, the player's own rows, a level switch that reloads from rank 1, and the
// PvP tab's own requests; the raid lobby's ranking page over the raid model's events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/resources/templates.h"
#include "engine/ui/finger.h"
#include "src/features/raid/nightcat/raid_nightcat_mgr.h"
#include "src/features/raid/ui/raid_ranking_page.h"
#include "src/features/ranking/ranking_connect_mgr.h"
#include "src/features/ranking/ranking_mgr.h"
#include "src/features/ranking/ui/ranking_manage.h"
#include "src/features/ranking/ui/ranking_pages.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/services/net/http_connect_best_redis.h"
#include "tests/held_requests.h"
#include "tests/model/battle/game_scene_fixture.h"
#include "tests/support/expect_error.h"
#include "src/model/battle/stage/stage_mgr.h"

namespace {

using namespace ns_ranking::manage;
namespace finger = engine::ui;
using index = ns_popup::popup_enum::index;
using items = std::vector<std::string>;

constexpr const char* MY_UID = "1234567890123456";

// An answer of "ranking_stage_get_redis_req" for level in_lv with ranks in_first..in_last.
items page_answer(int in_lv, int in_first, int in_last, const std::string& in_me_at = "") {
  items a = {"", "1", std::to_string(in_lv)};
  for (int r = in_first; r <= in_last; ++r) {
    const std::string uid = std::to_string(r) == in_me_at ? MY_UID : "u" + std::to_string(r);
    a.insert(a.end(), {uid, std::to_string(r), std::to_string(300 - r), "Player" + std::to_string(r) + ",9,1,2,3,-1,5,0,1"});
  }
  a.push_back("end");
  return a;
}

class RankingManageTest : public tw_battle::game_scene_fixture {
 protected:
  void SetUp() override {
    game_scene_fixture::SetUp();
    set_up_game(5);
    net_ = hold_player_requests();
    ASSERT_NE(net_, nullptr);
    net_->add_component<lib_network::http_connect_best_redis>();
    lib_network::ip_info_mgr::instance().set_redis_ip("http://127.0.0.1:9");
    game_info_mgr::instance().set_uid(MY_UID);
    game_info_mgr::instance().set_nickname("Ari");
  }
  static ns_popup::popup_mgr& popups() { return ns_popup::popup_mgr::instance(); }
  static std::vector<held_request> ranking_sent() { return held_requests(lib_network::http_connect_best_redis::instance()); }
  static void clear_ranking() { lib_network::http_connect_best_redis::instance()->reset(false); }
  static void answer(const items& in_items) { ns_ranking::ranking_connect_mgr::instance().onRankingStageGetRedisAns(&in_items); }
  ranking_manage* open_from_hud() {
    engine::game_object* btn = app_->find("btn_ranking");
    EXPECT_NE(btn, nullptr);
    if (!btn || !finger::click(btn)) return nullptr;
    run(15);
    return dynamic_cast<ranking_manage*>(popups().get_item(index::RANKING_MANAGE));
  }
  static part_stage* stage_page(ranking_manage* in_popup) {
    return dynamic_cast<part_stage*>(in_popup->part()->get_part(ranking_manage::type::STAGE));
  }
  static std::string name_on(const ranker* in_r) { return in_r->txt_name()->get_text(); }

  engine::game_object* net_ = nullptr;
};

TEST_F(RankingManageTest, AFirstPageFillsThePodiumAndAListOfSeventeenAndPagesOnFromTwentyOne) {
  clear_ranking();
  ranking_manage* popup = open_from_hud();
  ASSERT_NE(popup, nullptr);
  part_stage* page = stage_page(popup);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->current_lv(), 1);
  EXPECT_EQ(page->level_tabs()->str_tab(12), ns_stage::stage_mgr::instance().str_lv(12));
  auto sent = ranking_sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].name, "ranking_stage_get_redis_req");
  EXPECT_EQ(held_field(sent[0], "start_rank"), "1");
  EXPECT_EQ(held_field(sent[0], "lv"), "1");
  EXPECT_EQ(sent[1].name, "ranking_stage_my_record_get_redis_req");
  clear_ranking();

  answer(page_answer(1, 1, 20, "5"));
  const rank_board board = page->board();
  EXPECT_EQ(board.rows->data_count(), 17);
  EXPECT_EQ(board.rows->last_rank(), 20);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(board.podium[i]->uid(), "u" + std::to_string(i + 1));
    EXPECT_NE(board.podium[i]->hero(), nullptr) << i;
    EXPECT_TRUE(board.podium[i]->game_obj_info()->active_self());
  }
  // Soldier 2 is empty: no model for it.
  EXPECT_NE(board.podium[0]->soldier(0), nullptr);
  EXPECT_EQ(board.podium[0]->soldier(1), nullptr);
  // The player's own row carries the "ME" text; a list row's name of 11 characters is cut to 10.
  const auto& mine = (*board.rows->data_items())[1]->ranking_data;
  EXPECT_NE(str_name(mine, true).find("(" + lang_mgr::instance().get_text("ME") + ")"), std::string::npos);
  rank_entry eleven;
  eleven.name = "Abcdefghijk";
  EXPECT_NE(str_name(eleven, true).find("Abcdefghij.."), std::string::npos);
  EXPECT_NE(str_name(eleven, false).find("Abcdefghijk"), std::string::npos);
  // With 17 rows: first 0 and last 8 ask nothing, first 9 and last 17 ask from 21.
  page->onListFirstItemChanged(0, 8, false);
  EXPECT_TRUE(ranking_sent().empty());
  page->onListFirstItemChanged(9, 17, true);
  EXPECT_TRUE(ranking_sent().empty());
  page->onListFirstItemChanged(9, 17, false);
  sent = ranking_sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(held_field(sent[0], "start_rank"), "21");
  clear_ranking();
  // The next page is appended; an empty one ends the list and scrolling asks nothing more.
  answer(page_answer(1, 21, 25));
  EXPECT_EQ(board.rows->data_count(), 22);
  answer({"", "1", "1", "end"});
  page->onListFirstItemChanged(15, 22, false);
  EXPECT_TRUE(ranking_sent().empty());
  // A page of another level is not shown here.
  answer(page_answer(4, 26, 27));
  EXPECT_EQ(board.rows->data_count(), 22);
}

TEST_F(RankingManageTest, TwoRankedPlayersTheOwnRecordAndALevelSwitch) {
  ranking_manage* popup = open_from_hud();
  ASSERT_NE(popup, nullptr);
  part_stage* page = stage_page(popup);
  ASSERT_NE(page, nullptr);
  page->set_part(3);
  answer(page_answer(3, 1, 2));
  const rank_board board = page->board();
  EXPECT_EQ(board.rows->data_count(), 0);
  EXPECT_FALSE(board.podium[1]->uid().empty());
  EXPECT_TRUE(board.podium[2]->uid().empty());
  EXPECT_EQ(board.podium[2]->hero(), nullptr);
  EXPECT_FALSE(board.podium[2]->game_obj_info()->active_self());
  // The own record: a rank below 1 hides the line; a rank shows it with the player's name.
  my_record* own = page->get_my_record();
  ASSERT_NE(own, nullptr);
  EXPECT_FALSE(own->is_shown());
  const items unranked = {"", "1", "3", "0", "150", "Ari,9,1,2,3,4,5,6,1", "end"};
  ns_ranking::ranking_connect_mgr::instance().onRankingStageMyRecordGetRedisAns(&unranked);
  EXPECT_FALSE(own->is_shown());
  const items ranked = {"", "1", "3", "2", "150", "Server<b>name,9,1,2,3,4,5,6,1", "end"};
  ns_ranking::ranking_connect_mgr::instance().onRankingStageMyRecordGetRedisAns(&ranked);
  EXPECT_TRUE(own->is_shown());
  EXPECT_NE(own->line()->txt_name()->get_text().find("Ari"), std::string::npos);
  // Back to level 1: the board is emptied and loaded from rank 1 again.
  clear_ranking();
  page->set_part(1);
  EXPECT_TRUE(board.podium[0]->uid().empty());
  EXPECT_EQ(board.rows->data_count(), 0);
  const auto sent = ranking_sent();
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(held_field(sent[0], "start_rank"), "1");
  EXPECT_EQ(held_field(sent[0], "lv"), "1");
}

TEST_F(RankingManageTest, ANameIsShownAsTextNeverAsATag) {
  ranking_manage* popup = open_from_hud();
  ASSERT_NE(popup, nullptr);
  part_stage* page = stage_page(popup);
  answer({"", "1", "1", "u1", "1", "200", "<b>Bo</b>,9,1,2,3,4,5,6,1", "end"});
  const std::string shown = name_on(page->board().podium[0]);
  EXPECT_EQ(shown.find("<b>"), std::string::npos) << shown;
}

TEST_F(RankingManageTest, ThePopupNeedsItsParametersAndThePvpTabAsksForItsOwn) {
  {
    // A caller passing a position instead of the parameters opens nothing.
    tw_test::expect_error e("holds no ns_ranking::manage::manage_params");
    popups().show_using_params(index::RANKING_MANAGE, 0);
    run(15);
  }
  EXPECT_FALSE(popups().is_show(index::RANKING_MANAGE));
  ASSERT_TRUE(ns_ranking::ranking_mgr::instance().show_manage(manage_type::PVP_BASIC));
  run(15);
  auto* popup = dynamic_cast<ranking_manage*>(popups().get_item(index::RANKING_MANAGE));
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->part()->current_type(), manage_type::PVP_BASIC);
  const auto main = held_requests(lib_network::http_connect_best::instance());
  std::vector<std::string> names;
  for (const auto& r : main) names.push_back(r.name);
  EXPECT_NE(std::find(names.begin(), names.end(), "pvp_basic_ranking_get_req"), names.end());
  // The stage tab then loads level 1.
  clear_ranking();
  popup->onClickTab(manage_type::STAGE);
  ASSERT_FALSE(ranking_sent().empty());
  EXPECT_EQ(held_field(ranking_sent()[0], "lv"), "1");
}

TEST_F(RankingManageTest, TheRaidRankingPageSplitsPagesAndShowsTheOwnRank) {
  using ns_raid_nightcat::ranking_data_raid_nightcat;
  namespace raid = ns_raid_nightcat::overview::ranking;
  // The page made as the lobby's template makes it (its row template comes with the raid's
  // registration).
  engine::templates::add("test/raid_lobby_content", [](engine::game_object& in_root) { raid::part_ranking::make(&in_root); });
  engine::game_object* root = engine::templates::instantiate("test/raid_lobby_content", nullptr);
  ASSERT_NE(root, nullptr);
  engine::game_object* page_obj = root->transform().find("part_ranking") ? &root->transform().find("part_ranking")->game_obj() : nullptr;
  raid::part_ranking* page = page_obj ? page_obj->get_component<raid::part_ranking>() : nullptr;
  ASSERT_NE(page, nullptr);
  std::vector<ranking_data_raid_nightcat> rows;
  for (int r = 1; r <= 20; ++r)
    rows.emplace_back(r == 2 ? MY_UID : "u" + std::to_string(r), "Name" + std::to_string(r),
                      lib_infinity_number::infinity_number(1000 - r), r, 0, 10, 1, 2,
                      static_cast<ns_badge::badge_enum::index>(-1));
  page->onRankingRefresh(rows);
  const rank_board board = page->board();
  EXPECT_EQ(board.rows->data_count(), 17);
  EXPECT_NE(board.podium[0]->hero(), nullptr);
  EXPECT_EQ(board.podium[0]->soldier(0), nullptr);
  EXPECT_NE(name_on(board.podium[1]).find("(" + lang_mgr::instance().get_text("ME") + ")"), std::string::npos);
  EXPECT_EQ(board.next_page_rank(0, 8, false), -1);
  EXPECT_EQ(board.next_page_rank(9, 17, false), 21);
  // Unranked: the own line hidden, the rank line without a rank.
  auto& mine = ns_raid_nightcat::raid_nightcat_mgr::instance().my_info();
  mine.rank = 0;
  page->onMyInfoRefresh();
  EXPECT_FALSE(page->get_my_record()->is_shown());
  mine.rank = 2;
  mine.uid = MY_UID;
  mine.name = "Ari";
  page->onMyInfoRefresh();
  EXPECT_TRUE(page->get_my_record()->is_shown());
  EXPECT_EQ(page->txt_record()->get_text(),
            lang_mgr::fill_placeholders(lang_mgr::instance().get_text("PVP_BATTLE_RANKING_RECORD"),
                                        {ns_ranking::ranking_mgr::instance().str_rank(2)}));
  root->destroy();
}

}  // namespace
