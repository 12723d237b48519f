// The stage ranking's requests and answers in the running GAME scene: a clear's record goes to
// the game server with the team, its answer on to the ranking server, whose rank and near players
// reach the minimap; pages drop only rows whose packed team is not nine parts, an answer without
// a usable row ends the list until a reset; the own record is the player's own uid and name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/sprites.h"
#include "src/framework/loader/atlas_mgr.h"
#include "src/features/ranking/ranking_connect_mgr.h"
#include "src/features/ranking/ranking_mgr.h"
#include "src/model/battle/scene_game/ui/minimap/minimap.h"
#include "src/model/battle/stage/stage_info_mgr.h"
#include "src/model/battle/stage/stage_mgr.h"
#include "src/model/battle/unit/hero/hero_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/net/http_connect_best_redis.h"
#include "tests/held_requests.h"
#include "tests/model/battle/game_scene_fixture.h"

namespace {

using namespace ns_ranking;
using items = std::vector<std::string>;
using ns_scene_game::minimap::minimap;

// Set as the player's uid just before the own record is answered; the record's rows carry no uid,
// so finding this value in the result shows it came from the player.
constexpr const char* MY_UID = "1234567890123456";

class RankingConnectTest : public tw_battle::game_scene_fixture {
 protected:
  void SetUp() override {
    game_scene_fixture::SetUp();
    auto& place = ns_stage::stage_info_mgr::instance();
    if (!place.get_item(1)) place.add_item(1);
    place.get_item(1)->chapter = 3;
    place.set_current_chapter(2);
    place.set_current_stage(40);
    start_game(7);
    net_ = hold_player_requests();
    ASSERT_NE(net_, nullptr);
    // The helpers below read and reset http_connect_best_redis::instance(), so the component has
    // to exist before a test body calls clear_ranking().
    net_->add_component<lib_network::http_connect_best_redis>();
    lib_network::ip_info_mgr::instance().set_redis_ip("http://127.0.0.1:9");
    game_info_mgr::instance().set_nickname("Ari");
    // Taken last, so that requests held while the game started fall below the mark and main_sent()
    // leaves them out.
    main_held_ = held_requests(lib_network::http_connect_best::instance()).size();
  }
  static ranking_connect_mgr& mgr() { return ranking_connect_mgr::instance(); }
  // The requests past the mark. std::min keeps the start iterator inside the list when it has
  // become shorter than at SetUp: a mark of 5 with 3 requests held gives offset 3 and an empty
  // result, not an iterator beyond the end.
  std::vector<held_request> main_sent() const {
    auto all = held_requests(lib_network::http_connect_best::instance());
    return {all.begin() + static_cast<std::ptrdiff_t>(std::min(main_held_, all.size())), all.end()};
  }
  // There is no mark for this server, so a test calls clear_ranking() first when it compares the
  // whole list.
  static std::vector<held_request> ranking_sent() {
    return held_requests(lib_network::http_connect_best_redis::instance());
  }
  static void clear_ranking() { lib_network::http_connect_best_redis::instance()->reset(false); }
  minimap* map() const {
    engine::game_object* obj = app_->find("minimap");
    return obj ? obj->get_component<minimap>() : nullptr;
  }
  static std::vector<std::string> names(const std::vector<held_request>& in_sent) {
    std::vector<std::string> out;
    for (const auto& r : in_sent) out.push_back(r.name);
    return out;
  }

  engine::game_object* net_ = nullptr;
  std::size_t main_held_ = 0;
};

// Ranking pages raised to a listener.
struct page_listener {
  std::vector<std::vector<ranking_data_stage>> pages;
  std::vector<ranking_data_stage> records;
  void on_page(const std::vector<ranking_data_stage>* in_list) { pages.push_back(*in_list); }
  void on_record(const ranking_data_stage* in_record) { records.push_back(*in_record); }
};

// The test calls the answer handlers by hand in the order of the chain: the game server's answer,
// the ranking server's rank, then the near players. After each one it checks what was sent or
// shown.
TEST_F(RankingConnectTest, AClearsRecordCarriesTheTeamOnToTheRankingServerAndTheMinimap) {
  clear_ranking();
  // Level 1, chapter 2, stage 40. Chapters hold 100 stages and count from 1, so the wire's stage
  // is (2 - 1) * 100 + 40 = 140.
  ASSERT_TRUE(mgr().ranking_stage_set(1, 2, 40));
  const auto sent = main_sent();
  ASSERT_EQ(names(sent), (items{"ranking_stage_set_req"}));
  const auto team = ranking_connect_mgr::team_snapshot();
  ASSERT_TRUE(team.has_value());
  std::vector<std::string> keys;
  for (const auto& [k, v] : sent[0].form) keys.push_back(k);
  for (const char* k : {"uid", "lv", "stage", "hero_lv", "weapon", "armor", "soldier1", "soldier2", "soldier3", "badge"})
    EXPECT_NE(std::find(keys.begin(), keys.end(), k), keys.end()) << k;
  EXPECT_EQ(held_field(sent[0], "stage"), "140");
  EXPECT_EQ(held_field(sent[0], "hero_lv"), std::to_string(team->hero_lv));
  EXPECT_EQ(held_field(sent[0], "soldier1"), std::to_string(team->soldier1));
  // A failed answer stops the chain; a passing one sends the record to the ranking server.
  const items failed = {"", "0", "1", "140"};
  mgr().onRankingStageSetAns(&failed);
  EXPECT_TRUE(ranking_sent().empty());
  const items passed = {"", "1", "1", "140"};
  mgr().onRankingStageSetAns(&passed);
  auto redis = ranking_sent();
  ASSERT_EQ(names(redis), (items{"ranking_stage_set_redis_req"}));
  EXPECT_EQ(held_field(redis[0], "name"), "Ari");
  EXPECT_EQ(held_field(redis[0], "redis_type"), "r");
  EXPECT_EQ(held_field(redis[0], "view_party"), "1");
  EXPECT_EQ(held_field(redis[0], "stage"), "140");
  clear_ranking();
  // The rank reaches the minimap and asks for the players near it, who reach it too.
  minimap* m = map();
  ASSERT_NE(m, nullptr);
  const items ranked = {"", "1", "1", "7"};
  // Item 3 is the rank, 7, whose text must appear on the player's own marker.
  mgr().onRankingStageSetRedisAns(&ranked);
  EXPECT_NE(m->item_me()->txt_rank()->get_text().find(ranking_mgr::instance().str_rank(7)), std::string::npos);
  ASSERT_EQ(names(ranking_sent()), (items{"ranking_stage_near_user_get_redis_req"}));
  const items near = {"", "1", "u6", "Bo", "141", "6", "3", "-1", "u8", "Cy", "0", "8", "3", "-1", "end"};
  // Six items to a player from item 2 on, beginning with uid, name, stage and rank, up to "end".
  // Bo's 141 is chapter 2, stage 41, so marker 0 is shown.
  mgr().onRankingStageNearUserGetRedisAns(&near);
  EXPECT_TRUE(m->get_item_user(0)->game_obj().active_self());
  // Stage 0 decodes to no chapter: that ranker is not valid and stays hidden.
  EXPECT_FALSE(m->get_item_user(1)->game_obj().active_self());
  // No rows still tells the minimap, which hides its markers.
  const items none = {"", "1", "end"};
  mgr().onRankingStageNearUserGetRedisAns(&none);
  EXPECT_FALSE(m->get_item_user(0)->game_obj().active_self());
  // Preconditions send nothing.
  clear_ranking();
  EXPECT_FALSE(mgr().ranking_stage_set(0, 1, 1));
  EXPECT_FALSE(mgr().ranking_stage_user_get_redis(0));
  EXPECT_FALSE(mgr().ranking_stage_set_redis(1, 0));
  EXPECT_TRUE(ranking_sent().empty());
}

TEST_F(RankingConnectTest, PackedTeamsAndStagesDecodeAsTheWireCarriesThem) {
  // The number of comma-separated parts decides, not their content. A comma inside the name adds a
  // part: "A,ri" with one part fewer at the end still makes nine and is kept, with the later
  // values moved by one place.
  const struct {
    const char* packed;
    bool kept;
  } teams[] = {{"Ari,50,3,4,5,-1,7,2,1", true},   {"Ari,50,3,4,5,-1,7,2", false}, {"Ari,50,3,4,5,-1,7,2,1,9", false},
               {"", false},                         {"A,ri,50,3,4,5,-1,7,2", true},  {"Ari,x,3,4,5,-1,7,2,1", true}};
  for (const auto& t : teams) EXPECT_EQ(util_packet_retrieve_stage::unpack_team(t.packed).has_value(), t.kept) << t.packed;
  EXPECT_EQ(util_packet_retrieve_stage::unpack_team("Ari,x,3,4,5,-1,7,2,1")->team.hero_lv, -1);
  const struct {
    const char* stage;
    int chapter, in_chapter;
  } stages[] = {{"100", 1, 100}, {"101", 2, 1}, {"1", 1, 1}, {"0", -1, -1}, {"-5", -1, -1}, {"x", -1, -1}};
  // For a stage n of 1 or more the chapter is (n - 1) / 100 + 1 and the stage in it (n - 1) % 100
  // + 1: 100 gives 1 and 100, 101 gives 2 and 1. The values 0, -5 and x give -1 for both, yet the
  // row itself is still returned.
  for (const auto& s : stages) {
    const items answer = {"", "1", "3", "u1", "4", s.stage, "Ari,50,3,4,5,-1,7,2,1", "end"};
    // Index 2 is the level, so the first row is read from the item after it, uid u1 at index 3.
    int at = 2;
    const auto rows = mgr().util_retrieve_stage()->ranking_stage_retrieve(&answer, at, 3);
    ASSERT_TRUE(rows && rows->size() == 1) << s.stage;
    EXPECT_EQ((*rows)[0].chapter, s.chapter) << s.stage;
    EXPECT_EQ((*rows)[0].stage, s.in_chapter) << s.stage;
  }
}

TEST_F(RankingConnectTest, APageWithoutAUsableRowEndsTheListUntilAReset) {
  page_listener l;
  ranking_mgr::instance().event_ranking_refresh.add(&l, &page_listener::on_page);
  ranking_mgr::instance().event_my_record_refresh.add(&l, &page_listener::on_record);
  clear_ranking();
  ASSERT_TRUE(mgr().ranking_stage_get(3, 1, true));
  const auto sent = ranking_sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(held_field(sent[0], "start_rank"), "1");
  EXPECT_EQ(held_field(sent[0], "count"), "20");
  clear_ranking();
  // An 8-part and a 10-part team drop only their rows.
  const items page = {"",  "1",  "3",   "u1", "1", "250", "Bo,9,1,2,3,4,5,6,1", "u2", "2", "200", "Cy,9,1,2,3,4,5,6",
                      "u3", "3", "150", "Di,9,1,2,3,4,5,6,1,0", "u4", "4", "101", "Ed,9,1,2,3,-1,5,6,0", "end"};
  // A row is uid, rank, stage and packed team. Bo's 250 is chapter (250 - 1) / 100 + 1 = 3, stage
  // 50. Ed's sixth part, -1, is soldier 2. The level 3 stands in no row: it comes from item 2 of
  // the answer.
  mgr().onRankingStageGetRedisAns(&page);
  ASSERT_EQ(l.pages.size(), 1u);
  ASSERT_EQ(l.pages[0].size(), 2u);
  EXPECT_EQ(l.pages[0][0].name, "Bo");
  EXPECT_EQ(l.pages[0][0].chapter, 3);
  EXPECT_EQ(l.pages[0][0].stage, 50);
  EXPECT_EQ(l.pages[0][1].uid, "u4");
  EXPECT_EQ(l.pages[0][1].team.soldier2, -1);
  EXPECT_EQ(l.pages[0][1].lv, 3);
  EXPECT_FALSE(mgr().is_ranking_get_end());
  // A failed answer and a level below 1 leave the flag alone.
  const items failed = {"", "0", "3", "end"};
  const items no_level = {"", "1", "0", "end"};
  mgr().onRankingStageGetRedisAns(&failed);
  mgr().onRankingStageGetRedisAns(&no_level);
  EXPECT_FALSE(mgr().is_ranking_get_end());
  // Every row dropped ends the list as no row does; later pages send nothing until a reset.
  const items all_dropped = {"", "1", "3", "u5", "5", "100", "Fa,1,2", "end"};
  mgr().onRankingStageGetRedisAns(&all_dropped);
  EXPECT_TRUE(mgr().is_ranking_get_end());
  EXPECT_FALSE(mgr().ranking_stage_get(3, 41, false));
  EXPECT_TRUE(ranking_sent().empty());
  // The reset clears the flag when the request is sent, before an answer arrives.
  EXPECT_TRUE(mgr().ranking_stage_get(3, 1, true));
  EXPECT_FALSE(mgr().is_ranking_get_end());
  clear_ranking();
  const items end_only = {"", "1", "3", "end"};
  mgr().onRankingStageGetRedisAns(&end_only);
  EXPECT_TRUE(mgr().is_ranking_get_end());
  // Still the one page: the failed answer, the one with level 0, the dropped row and the bare end
  // raised no event.
  EXPECT_EQ(l.pages.size(), 1u);
  // The own record: the first usable row, with the player's uid and nickname whatever was packed.
  game_info_mgr::instance().set_uid(MY_UID);
  const items record = {"", "1", "3", "9", "150", "bad,1", "3", "12", "250", "Other,77,1,2,3,4,5,6,1", "end"};
  // Here a row is level, rank, stage and team. "bad,1" has two parts, so the second row is used,
  // with rank 12 and hero level 77, while its packed name Other gives way to the nickname.
  mgr().onRankingStageMyRecordGetRedisAns(&record);
  ASSERT_EQ(l.records.size(), 1u);
  EXPECT_EQ(l.records[0].uid, MY_UID);
  EXPECT_EQ(l.records[0].name, "Ari");
  EXPECT_EQ(l.records[0].rank, 12);
  EXPECT_EQ(l.records[0].team.hero_lv, 77);
  // The events belong to a ranking_mgr that outlives this test, and l is a local, so both
  // listeners must be removed before it goes out of scope.
  ranking_mgr::instance().event_ranking_refresh.remove(&l, &page_listener::on_page);
  ranking_mgr::instance().event_my_record_refresh.remove(&l, &page_listener::on_record);
}

TEST_F(RankingConnectTest, RankTextsAndCrowns) {
  const ranking_mgr& r = ranking_mgr::instance();
  EXPECT_EQ(r.str_rank(0), "");
  EXPECT_EQ(r.str_rank(3), lang_mgr::instance().get_text("RANK_3"));
  EXPECT_NE(r.str_rank(4).find('4'), std::string::npos);
  EXPECT_NE(r.str_rank(1234).find(util_mgr::instance().str_num(std::int64_t{1234})), std::string::npos);
  engine::sprites::add_atlas("atlas/general/common/common", {engine::sprite("crown-crown_1"),
                                                              engine::sprite("crown-crown_2"),
                                                              engine::sprite("crown-crown_3")});
  ns_atlas::atlas_mgr::instance().load(ns_atlas::atlas_enum::type::COMMON);
  for (int rank : {1, 2, 3}) {
    const auto crown = r.get_crown_sprite(rank);
    ASSERT_NE(crown, nullptr) << rank;
    EXPECT_EQ(crown->name(), "crown-crown_" + std::to_string(rank));
  }
  // 0 and 4 are the neighbours of the range 1 to 3; for a rank outside it the answer is a null
  // sprite, which a caller has to expect.
  for (int rank : {0, 4, -1}) EXPECT_EQ(r.get_crown_sprite(rank), nullptr) << rank;
}

}  // namespace
