// The PvP requests against the real server: the enable answer's season and count-downs, the
// opponent rule (an account with an uploaded save, the only one whose save enemy_get hands out
// and that a battle may start against), a battle scored once by its end (a repeat and the
// restart's report change nothing), the pages, the standards, the once-only rewards into the
// mailbox, the token rule and malformed fields.
#include <gtest/gtest.h>

#include "server/pvp_seed.h"
#include "server/store.h"
#include "tests/server/server_fixture.h"

namespace {

using namespace tw_server_test;
using items = std::vector<std::string>;

class PvpRequestsTest : public server_test {
 protected:
  // An account with an uploaded save of its own.
  account with_save(char in_fill) {
    const account a = new_account();
    EXPECT_EQ(post("save2_req", as(a, {{"need_log", "0"}, {"data", save(in_fill)}, {"db_idx", "0"}})).items,
              (items{"", "1"}));
    return a;
  }
  static std::string save(char in_fill) { return base64(std::string(300, in_fill)); }
  reply enable(const account& a, const char* in_type = "0") {
    return post("pvp_basic_enable_req", fields{{"token", a.token}, {"type", in_type}});
  }
  reply find(const account& a) { return post("pvp_basic_find_enemy_req", as(a)); }
  reply start(const account& a, const std::string& in_enemy) {
    return post("pvp_basic_start_req", as(a, {{"enemy_uid", in_enemy}}));
  }
  reply end(const account& a, const std::string& in_enemy, const char* in_result) {
    return post("pvp_basic_end_req", as(a, {{"enemy_uid", in_enemy}, {"result", in_result}, {"hero_lv", "12"},
                                            {"weapon", "3"}, {"armor", "-1"}, {"soldier1", "4"}, {"soldier2", "-1"},
                                            {"soldier3", "-1"}, {"badge", "2"}}));
  }
  reply record(const account& a) { return post("pvp_basic_record_get_req", as(a)); }
  std::int64_t mails(const account& a) {
    return server_->db().read([&](tw_server::sql_connection& db) {
      tw_server::sql_statement s = db.prepare("SELECT COUNT(*) FROM mail WHERE uid = ?1");
      s.bind_all(a.uid);
      return s.step() ? s.column_int(0) : -1;
    });
  }
};

TEST_F(PvpRequestsTest, TheFirstEnableOpensASeasonAndAControlledSeasonEnds) {
  const account a = new_account();
  const items first = enable(a, "1").items;
  ASSERT_EQ(first.size(), 7u);
  EXPECT_EQ(first[1], "1");
  EXPECT_EQ(first[3], "1");  // season 1
  EXPECT_EQ(first[4], std::to_string(28 * 86400));
  EXPECT_EQ(first[5], std::to_string(86400 - clock_ % 86400));
  EXPECT_EQ(first[6], "1");  // the type echoed
  // The control ends it: between seasons the time left reads 0; a new one starts numbered 2.
  EXPECT_EQ(control("pvp_season", {{"start", std::to_string(clock_)}, {"end", "0"}}).items, (items{"", "1", "1"}));
  EXPECT_EQ(enable(a).items[4], "0");
  EXPECT_EQ(control("pvp_season", {{"start", std::to_string(clock_)}, {"end", std::to_string(clock_ + 100)}}).items,
            (items{"", "1", "2"}));
  EXPECT_EQ(enable(a).items[3], "2");
  EXPECT_EQ(enable(a).items[4], "100");
  clock_ += 100;
  EXPECT_EQ(control("pvp_season", {{"start", std::to_string(clock_)}, {"end", "0"}}).status, 400);  // none runs
}

TEST_F(PvpRequestsTest, TheOpponentRule) {
  const account me = with_save('m');
  enable(me);
  // No other account with a save: "-1", short of the nine items.
  const account bare = new_account();
  EXPECT_EQ(find(me).items, (items{"", "-1"}));
  const account enemy = with_save('e');
  const items found = find(me).items;
  ASSERT_EQ(found.size(), 9u);
  EXPECT_EQ(found[1], enemy.uid);
  EXPECT_EQ(found[4], "1000");  // the starting score
  // Only that opponent's save, and only a battle against it.
  EXPECT_EQ(post("enemy_get_req", fields{{"uid", enemy.uid}, {"db_idx", "0"}, {"token", me.token}}).items,
            (items{"", "1", save('e')}));
  EXPECT_EQ(post("enemy_get_req", fields{{"uid", bare.uid}, {"db_idx", "0"}, {"token", me.token}}).items,
            (items{"", "0"}));
  EXPECT_EQ(post("enemy_get_req", fields{{"uid", me.uid}, {"db_idx", "0"}, {"token", enemy.token}}).items,
            (items{"", "0"}));  // enemy searched nobody
  EXPECT_EQ(start(me, bare.uid).items, (items{"", "0"}));
  EXPECT_EQ(start(me, enemy.uid).items, (items{"", "1"}));
}

TEST_F(PvpRequestsTest, ABattleIsScoredOnceAndTheRestartReportMeansTheOpenBattle) {
  const account me = with_save('m');
  const account enemy = with_save('e');
  enable(me);
  ASSERT_EQ(find(me).items[1], enemy.uid);
  // No open battle: short, nothing changes (so a login shows no stale result).
  EXPECT_EQ(end(me, "-1", "0").items, (items{"", "0"}));
  ASSERT_EQ(start(me, enemy.uid).items, (items{"", "1"}));
  // A win at equal scores: +12 for the attacker, -5 for the defender.
  EXPECT_EQ(end(me, enemy.uid, "1").items, (items{"", "1012", "1000", "1", enemy.uid}));
  EXPECT_EQ(end(me, enemy.uid, "1").items, (items{"", "0"}));  // a repeat
  EXPECT_EQ(end(me, "-1", "1").items, (items{"", "0"}));
  const items mine = record(me).items;
  ASSERT_EQ(mine.size(), 17u);
  EXPECT_EQ((items(mine.begin() + 1, mine.begin() + 8)), (items{"1", me.uid, "1012", "1", "0", "1", "1"}));
  EXPECT_EQ((items(mine.begin() + 10, mine.end())), (items{"12", "3", "-1", "4", "-1", "-1", "2"}));
  EXPECT_EQ(record(enemy).items[3], "995");
  // The restart's report: the enemy "-1" scores the battle left open, once; a second start
  // first scores a battle still open as lost.
  ASSERT_EQ(start(me, enemy.uid).items, (items{"", "1"}));
  EXPECT_EQ(end(me, "-1", "0").items, (items{"", "1002", "1012", "1", enemy.uid}));  // bigger: -10
  EXPECT_EQ(end(me, "-1", "0").items, (items{"", "0"}));
  ASSERT_EQ(start(me, enemy.uid).items, (items{"", "1"}));
  ASSERT_EQ(start(me, enemy.uid).items, (items{"", "1"}));
  EXPECT_EQ(record(me).items[3], "992");
  EXPECT_EQ(record(me).items[6], "4");  // attacks
  // The history, newest first, attacker on the left.
  const items history = post("pvp_basic_battle_result_get_req", as(enemy)).items;
  ASSERT_EQ(history.size(), 2u + 3 * 8 + 1);
  EXPECT_EQ((items(history.begin() + 2, history.begin() + 9)),
            (items{me.uid, me.uid, enemy.uid, "992", "1005", "-10", "5"}));
  EXPECT_EQ(history.back(), "end");
}

TEST_F(PvpRequestsTest, RankingsStandardsAndTheHallOfFame) {
  const account me = with_save('m');
  const account enemy = with_save('e');
  enable(me);
  find(me);
  start(me, enemy.uid);
  end(me, enemy.uid, "1");
  const items ranking = post("pvp_basic_ranking_get_req", fields{{"token", me.token}, {"start_rank", "1"},
                                                                  {"count", "20"}})
                            .items;
  ASSERT_EQ(ranking.size(), 2u + 2 * 13 + 1);
  EXPECT_EQ((items(ranking.begin() + 2, ranking.begin() + 5)), (items{me.uid, "1012", "1"}));
  EXPECT_EQ(ranking[15], enemy.uid);
  EXPECT_EQ(ranking[17], "2");
  EXPECT_EQ(post("pvp_basic_ranking_get_req", fields{{"token", me.token}, {"start_rank", "3"}, {"count", "20"}}).items,
            (items{"", "1", "end"}));
  const items standard = post("pvp_basic_standard_get_req", fields{{"token", me.token}}).items;
  ASSERT_EQ(standard.size(), 2u + 12 * 4 + 1 + 4 * 4 + 1 + 4 * 4 + 1);
  EXPECT_EQ(standard[50], "end");
  // The season ends: its first enters the hall of fame.
  ASSERT_EQ(control("pvp_season", {{"start", std::to_string(clock_)}, {"end", "0"}}).status, 200);
  const items hof = post("pvp_basic_hof_get_req", fields{{"token", me.token}, {"period", "99999"}, {"count", "20"}}).items;
  ASSERT_EQ(hof.size(), 2u + 11 + 1);
  EXPECT_EQ((items(hof.begin() + 2, hof.begin() + 7)), (items{"1", "1012", "1", "0", me.uid}));
}

TEST_F(PvpRequestsTest, RewardsAreTakenOnceAndMailedInTheSameTransaction) {
  const account me = with_save('m');
  const account enemy = with_save('e');
  enable(me);
  find(me);
  start(me, enemy.uid);
  end(me, enemy.uid, "1");
  const items none{"", "1", "0", "0", "0", "0", "-1", "-1", "0", "0", "0", "0", "0", "-1", "-1", "0"};
  EXPECT_EQ(post("pvp_basic_reward_take_req", as(me, {{"db_idx", "0"}})).items, none);  // nothing ended
  // The day and the season end.
  clock_ += 86400;
  ASSERT_EQ(control("pvp_season", {{"start", std::to_string(clock_)}, {"end", "0"}}).status, 200);
  EXPECT_EQ(post("pvp_basic_reward_take_req", as(me, {{"db_idx", "0"}})).items,
            (items{"", "1", "1012", "1", "0", "1", "0", "1", "1000", "12", "1", "0", "1", "0", "1", "100"}));
  EXPECT_EQ(mails(me), 2);
  EXPECT_EQ(post("pvp_basic_reward_take_req", as(me, {{"db_idx", "0"}})).items, none);
  EXPECT_EQ(mails(me), 2);
  // The defender lost: rank 2 of the season and of the day.
  const items theirs = post("pvp_basic_reward_take_req", as(enemy, {{"db_idx", "0"}})).items;
  EXPECT_EQ((items{theirs[5], theirs[8], theirs[12], theirs[15]}), (items{"2", "500", "2", "50"}));
}

TEST_F(PvpRequestsTest, TheTokenRuleAndMalformedFields) {
  const account me = with_save('m');
  account wrong = me;
  wrong.token = std::string(64, '0');
  struct call {
    const char* name;
    fields more;
  };
  const std::vector<call> calls = {
      {"pvp_basic_find_enemy_req", {}},
      {"pvp_basic_start_req", {{"enemy_uid", "x"}}},
      {"pvp_basic_record_get_req", {}},
      {"pvp_basic_battle_result_get_req", {}},
      {"pvp_basic_reward_take_req", {{"db_idx", "0"}}},
      {"pvp_basic_end_req", {{"enemy_uid", "-1"}, {"result", "1"}, {"hero_lv", "1"}, {"weapon", "-1"}, {"armor", "-1"},
                             {"soldier1", "-1"}, {"soldier2", "-1"}, {"soldier3", "-1"}, {"badge", "-1"}}},
  };
  for (const call& c : calls) EXPECT_EQ(post(c.name, as(wrong, c.more)).items, (items{"", "-1"})) << c.name;
  for (const auto& [name, more] : std::vector<std::pair<const char*, fields>>{
           {"pvp_basic_enable_req", {{"type", "0"}}},
           {"pvp_basic_standard_get_req", {}},
           {"pvp_basic_ranking_get_req", {{"start_rank", "1"}, {"count", "20"}}},
           {"pvp_basic_hof_get_req", {{"period", "1"}, {"count", "20"}}},
           {"enemy_get_req", {{"uid", me.uid}, {"db_idx", "0"}}}}) {
    fields f = more;
    f.emplace_back("token", wrong.token);
    EXPECT_EQ(post(name, f).items, (items{"", "-1"})) << name;
  }
  const std::vector<std::pair<const char*, fields>> malformed = {
      {"pvp_basic_enable_req", {{"token", me.token}, {"type", "2"}}},
      {"pvp_basic_ranking_get_req", {{"token", me.token}, {"start_rank", "0"}, {"count", "20"}}},
      {"pvp_basic_ranking_get_req", {{"token", me.token}, {"start_rank", "1"}, {"count", "1000"}}},
      {"pvp_basic_hof_get_req", {{"token", me.token}, {"period", "x"}, {"count", "20"}}},
      {"pvp_basic_start_req", as(me)},
      {"pvp_basic_end_req", as(me, {{"enemy_uid", "-1"}, {"result", "2"}})},
      {"enemy_get_req", {{"token", me.token}, {"db_idx", "0"}}},
  };
  for (const auto& [name, f] : malformed) EXPECT_EQ(post(name, f).status, 400) << name;
}

TEST_F(PvpRequestsTest, SeededOpponentsAreOfferedOnANewDatabase) {
  ASSERT_GT(tw_server::pvp_seed_count(), 0);
  server_.reset();
  tw_server::game_server::options o = default_options();
  o.seed_opponents = tw_server::pvp_seed_count();
  start_server(o);
  EXPECT_NE(log_.str().find("seeded " + std::to_string(tw_server::pvp_seed_count()) + " PvP opponents"),
            std::string::npos)
      << log_.str();
  const account me = new_account();
  enable(me);
  const items found = find(me).items;
  ASSERT_EQ(found.size(), 9u);
  const items save = post("enemy_get_req", fields{{"uid", found[1]}, {"db_idx", "0"}, {"token", me.token}}).items;
  ASSERT_EQ(save.size(), 3u);
  bool seeded = false;
  for (const auto& s : tw_server::pvp_seeds(tw_server::pvp_seed_count())) {
    if (s.uid == found[1]) seeded = save[2] == s.save;
  }
  EXPECT_TRUE(seeded) << found[1];
}

}  // namespace
