// The gold blessing's rules over a scripted transport: its ratio by level 1's furthest chapter,
// its texts, the requests it sends and refuses, the answers that run and stop its countdown and
// the start notice, and the grant that survives a lost answer with its request id.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/model/battle/scene_game/game_data.h"
#include "src/services/app/notice/notice_mgr.h"
#include "src/services/app/notice/ui/notice.h"
#include "src/services/app/popup/popup_layers.h"
#include "src/model/battle/rules/ability/local_data.h"
#include "src/model/battle/stage/stage_info_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/features/buff_bless/buff_bless_connect_mgr.h"
#include "src/features/buff_bless/buff_bless_mgr.h"
#include "src/features/buff_bless/buff_bless_time_goldy_mgr.h"
#include "src/model/player/reward_data.h"
#include "src/model/player/reward_mgr.h"
#include "tests/services/net/net_fixture.h"

namespace {

using namespace ns_buff_bless;
using scene = ns_scene::scene_enum::index;
using team = ns_team::team_enum::team_type;
using popup_index = ns_popup::popup_enum::index;
constexpr const char* NAME = "buff_goldy_refresh2_req";

class BuffBlessTest : public net_fixture {
 protected:
  void SetUp() override {
    net_fixture::SetUp();
    game_info_mgr::instance().set_lang_type(lang_enum::lang_type::ENG);
    ASSERT_TRUE(lang_mgr::instance().init(true));
    popup_layers::build();
    ns_popup::popup_mgr::instance().init();
    addresses({"http://127.0.0.1:9"});
    game_info_mgr::instance().set_uid("1234567890123456");
    session().set_db_index(0);
    session().set_access_token(std::string(64, 'a'));
    ns_stage::stage_info_mgr::instance().init();
  }
  void TearDown() override {
    ns_popup::popup_mgr::instance().init();
    ns_stage::stage_info_mgr::instance().init();
    game_info_mgr::instance().set_lang_type(lang_enum::lang_type::KR);
    lang_mgr::instance().reset_for_test();
    net_fixture::TearDown();
  }
  // Level 1's furthest point.
  static void reach(int in_chapter, int in_stage) {
    auto& place = ns_stage::stage_info_mgr::instance();
    if (!place.get_item(1)) place.add_item(1);
    place.get_item(1)->chapter = in_chapter;
    place.get_item(1)->stage = in_stage;
  }
  static buff_bless_mgr& mgr() { return buff_bless_mgr::instance(); }
  static buff_bless_connect_mgr& connect() { return buff_bless_connect_mgr::instance(); }
  static buff_bless_time_goldy_mgr& countdown() { return buff_bless_time_goldy_mgr::instance(); }
  // The blessing's posts so far.
  std::vector<scripted_transport::attempt*> posts() {
    std::vector<scripted_transport::attempt*> out;
    for (auto& a : transport_.posts) {
      if (a.url.find(NAME) != std::string::npos) out.push_back(&a);
    }
    return out;
  }
  // Answers the blessing's latest post.
  void answer(const std::string& in_body) {
    ASSERT_FALSE(posts().empty());
    ASSERT_TRUE(transport_.answer(posts().back()->id, 200, in_body));
    frames(2);
  }
  static std::string toast() {
    auto* n = dynamic_cast<ns_notice::notice*>(ns_popup::popup_mgr::instance().get_item(popup_index::NOTICE));
    return n && n->game_obj().active_in_hierarchy() ? n->txt()->get_text() : std::string();
  }
  static std::string text(const char* in_key) { return lang_mgr::instance().get_text(in_key); }
};

TEST_F(BuffBlessTest, TheRatioFollowsLevelOnesFurthestChapterOnlyInTheMainStageWhileTheBlessingRuns) {
  struct row {
    int chapter;
    int stage;
    scene where;
    bool running;
    float ratio;
  };
  // The ability rows say GOLD_ADD_STAGE is team-wide.
  ASSERT_TRUE(ns_ability::local_data::instance().load_data());
  const row rows[] = {
      {1, 10, scene::GAME, true, 0.0f},  // stage 10 not passed yet
      {1, 11, scene::GAME, true, 1.0f},          {1, 50, scene::GAME, true, 1.0f},
      {2, 1, scene::GAME, true, 0.8f},           {3, 40, scene::GAME, true, 0.6f},
      {4, 1, scene::GAME, true, 0.4f},           {5, 1, scene::GAME, true, 0.2f},
      {6, 1, scene::GAME, true, 0.1f},           {9, 77, scene::GAME, true, 0.1f},
      {3, 40, scene::DUNGEON_DWARF, true, 0.0f}, {3, 40, scene::GAME, false, 0.0f},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(std::to_string(r.chapter) + "-" + std::to_string(r.stage) + (r.running ? " running" : " stopped"));
    reach(r.chapter, r.stage);
    if (r.running) {
      ASSERT_TRUE(countdown().start_timer(3600.0f));
    } else {
      countdown().stop_timer();
    }
    EXPECT_FLOAT_EQ(mgr().get_buff_ratio_goldy(r.where), r.ratio);
    // The team-wide part carries the main stage's ratio as its gold bonus.
    ASSERT_TRUE(mgr().refresh_global_buff(scene::GAME, team::MY_TEAM, true));
    EXPECT_FLOAT_EQ(ns_scene_game::game_data::calc_gold_add_ratio(scene::GAME),
                    mgr().get_buff_ratio_goldy(scene::GAME));
  }
  // Playing on level 2 still counts level 1's furthest chapter.
  reach(3, 5);
  auto& place = ns_stage::stage_info_mgr::instance();
  ASSERT_TRUE(place.add_item(2));
  place.set_current_lv(2);
  ASSERT_TRUE(countdown().start_timer(3600.0f));
  EXPECT_FLOAT_EQ(mgr().get_buff_ratio_goldy(scene::GAME), 0.6f);
  // No level 1 record at all: no bonus.
  place.init();
  EXPECT_EQ(mgr().get_buff_ratio_goldy(scene::GAME), 0.0f);
}

TEST_F(BuffBlessTest, TheTexts) {
  EXPECT_EQ(mgr().str_name(buff_bless_enum::index::GOLDY), "Gold Blessing");
  EXPECT_EQ(mgr().str_name(buff_bless_enum::index::NONE), "");
  struct row {
    float ratio;
    const char* shown;
  };
  for (const row& r : {row{1.0f, "<color=#FFCC00>Gold +100%</color>"}, row{0.8f, "<color=#FFCC00>Gold +80%</color>"},
                       row{0.1f, "<color=#FFCC00>Gold +10%</color>"}, row{0.0f, ""}, row{-0.5f, ""}}) {
    EXPECT_EQ(mgr().str_buff_goldy(r.ratio), r.shown) << r.ratio;
  }
}

// The reward check of a blessing says what its grant would do: refused while no grant can be sent.
TEST_F(BuffBlessTest, NothingIsAskedBeforeStageTenIsPassedNorForANonGrant) {
  const ns_reward::reward_data hours(ns_reward::reward_enum::type::BUFF_BLESS, 0, 3);
  const ns_reward::util_take& take = *ns_reward::reward_mgr::instance().take_util();
  reach(1, 10);
  EXPECT_FALSE(connect().buff_goldy_refresh(false, -1, false));
  EXPECT_FALSE(connect().buff_goldy_refresh(true, 3, true));
  EXPECT_FALSE(take.can_take(&hours));
  reach(1, 11);
  EXPECT_TRUE(take.can_take(&hours));
  EXPECT_FALSE(mgr().add_time(buff_bless_enum::index::GOLDY, 0));
  EXPECT_FALSE(mgr().add_time(buff_bless_enum::index::NONE, 3));
  game_info_mgr::instance().set_uid("");
  EXPECT_FALSE(take.can_take(&hours));
  EXPECT_FALSE(connect().buff_goldy_refresh(true, -1, false));
  frames(2);
  EXPECT_TRUE(posts().empty());
  EXPECT_TRUE(connect().pending_grants().empty());
}

TEST_F(BuffBlessTest, AnswersRunAndStopTheCountdownAndTheFirstStartAfterANoticeRequestIsAnnounced) {
  reach(2, 1);
  struct ear {
    std::vector<float> heard;
    void on(float in_sec) { heard.push_back(in_sec); }
  } e;
  mgr().event_buff_goldy_time_refresh.add(&e, &ear::on);

  // The main stage's query: the three fields, no request id.
  ASSERT_TRUE(connect().buff_goldy_refresh(false, -1, false));
  frames(1);
  ASSERT_EQ(posts().size(), 1u);
  EXPECT_EQ(posts()[0]->field("uid"), "1234567890123456");
  EXPECT_EQ(posts()[0]->field("hour"), "-1");
  EXPECT_EQ(posts()[0]->field("db_idx"), "0");
  EXPECT_EQ(posts()[0]->field("req_id"), "");
  answer("|1|0");
  EXPECT_TRUE(connect().did_goldy_refresh_packet_receive());
  EXPECT_FALSE(countdown().is_playing());
  // No blessing runs: the next unforced query is spared.
  EXPECT_FALSE(connect().buff_goldy_refresh(false, -1, false));

  // A granted reward: the grant with its request id after the three fields, then the notice.
  ns_reward::reward_data grant(ns_reward::reward_enum::type::BUFF_BLESS, 0, 2);
  ASSERT_NE(ns_reward::reward_mgr::instance().take_util()->take(&grant, false, true), nullptr);
  frames(1);
  ASSERT_EQ(posts().size(), 2u);
  EXPECT_EQ(posts()[1]->field("hour"), "2");
  ASSERT_GE(posts()[1]->fields.size(), 4u);
  EXPECT_EQ(posts()[1]->fields[0].first, "uid");
  EXPECT_EQ(posts()[1]->fields[1].first, "hour");
  EXPECT_EQ(posts()[1]->fields[2].first, "db_idx");
  EXPECT_EQ(posts()[1]->fields[3].first, "req_id");
  EXPECT_FALSE(posts()[1]->field("req_id").empty());
  answer("|1|7200");
  EXPECT_TRUE(countdown().is_playing());
  EXPECT_FLOAT_EQ(countdown().cooltime_remain_sec(), 7200.0f);
  ASSERT_FALSE(e.heard.empty());
  EXPECT_FLOAT_EQ(e.heard.back(), 7200.0f);
  EXPECT_EQ(toast(), text("BUFF_BLESS_GOLDY_NOTI"));
  EXPECT_TRUE(connect().pending_grants().empty());
  ns_notice::notice_mgr::instance().hide_notice();
  frames(60);

  // While it runs, an unforced query resynchronises it, without a notice.
  ASSERT_TRUE(connect().buff_goldy_refresh(false, -1, true));
  frames(1);
  answer("|1|7000");
  EXPECT_FLOAT_EQ(countdown().cooltime_remain_sec(), 7000.0f);
  EXPECT_EQ(toast(), "");

  // A refusal, or an answer without a time, stops it.
  for (const char* body : {"|0", "|1"}) {
    ASSERT_TRUE(countdown().start_timer(100.0f));
    ASSERT_TRUE(connect().buff_goldy_refresh(true, -1, false));
    frames(1);
    answer(body);
    EXPECT_FALSE(countdown().is_playing()) << body;
    EXPECT_FLOAT_EQ(e.heard.back(), -1.0f) << body;
  }
  mgr().event_buff_goldy_time_refresh.remove(&e, &ear::on);
}

TEST_F(BuffBlessTest, TheCountdownsEndAsksTheServerAgain) {
  reach(2, 1);
  connect().onBuffGoldyRefreshAns(nullptr, "");  // an answer has come: unforced queries spared
  ASSERT_TRUE(countdown().start_timer(2.0f));
  wait(2.5);
  EXPECT_FALSE(countdown().is_playing());
  ASSERT_EQ(posts().size(), 1u);
  EXPECT_EQ(posts()[0]->field("hour"), "-1");
}

// A grant whose answers are lost stays kept: the client sends it again with the same request id
// (the server adds it once), and once the client has given it up, the blessing's next request
// sends it again; only a success lets it go.
TEST_F(BuffBlessTest, AGrantWhoseAnswerIsLostIsSentAgainWithItsRequestIdUntilAnswered) {
  reach(2, 1);
  detach_session();
  ASSERT_TRUE(mgr().add_time(buff_bless_enum::index::GOLDY, 3));
  frames(1);
  ASSERT_EQ(posts().size(), 1u);
  const std::string id = posts()[0]->field("req_id");
  ASSERT_FALSE(id.empty());
  // No answer within the wait: the client tries again with the same fields.
  wait(14.0);
  ASSERT_EQ(posts().size(), 2u);
  EXPECT_EQ(posts()[1]->field("req_id"), id);
  EXPECT_EQ(posts()[1]->field("hour"), "3");
  // Nor to that: the client gives up (the game's disconnect path), the grant is still kept.
  wait(11.0);
  ASSERT_TRUE(main().is_error());
  ASSERT_EQ(connect().pending_grants().size(), 1u);
  EXPECT_EQ(connect().pending_grants()[0].req_id, id);

  // Back online (the relogin), the main stage's next refresh sends it again first.
  main().reset(false);
  connect().buff_goldy_refresh(false, -1, false);
  frames(1);
  const auto again = posts();
  ASSERT_GE(again.size(), 3u);
  EXPECT_EQ(again[2]->field("req_id"), id);
  EXPECT_EQ(again[2]->field("hour"), "3");
  // A refused answer (a stale token) keeps it too; a success lets it go.
  ASSERT_TRUE(transport_.answer(again[2]->id, 200, "|-1"));
  frames(2);
  EXPECT_EQ(connect().pending_grants().size(), 1u);
  connect().buff_goldy_refresh(true, -1, false);
  frames(1);
  ASSERT_EQ(posts().back()->field("req_id"), id);
  answer("|1|10800");
  EXPECT_TRUE(connect().pending_grants().empty());
  EXPECT_FLOAT_EQ(countdown().cooltime_remain_sec(), 10800.0f);
  const std::size_t sent = posts().size();
  connect().buff_goldy_refresh(false, -1, false);
  frames(1);
  for (std::size_t i = sent; i < posts().size(); ++i) EXPECT_EQ(posts()[i]->field("req_id"), "");
}

}  // namespace
