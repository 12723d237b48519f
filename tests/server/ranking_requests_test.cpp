// The stage ranking on the local server: the game server keeps each account's best per level,
// the ranking board takes a record only up to that best, and pages, ranks, near players and the
// own row read the board in its order (stage, highest first, then who reached it first).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/server/server_fixture.h"

namespace {

using namespace tw_server_test;
using items = std::vector<std::string>;

class RankingRequestsTest : public server_test {
 protected:
  // A registered account with a nickname.
  account player(const std::string& in_name) {
    account a = new_account();
    EXPECT_EQ(post("nickname_set_req", as(a, {{"nickname", in_name}})).items.at(1), "1");
    return a;
  }
  static fields team(const std::string& in_hero_lv = "50") {
    return {{"hero_lv", in_hero_lv}, {"weapon", "3"}, {"armor", "4"},  {"soldier1", "5"},
            {"soldier2", "-1"},      {"soldier3", "7"}, {"badge", "2"}};
  }
  reply set(const account& in_a, int in_lv, int in_stage) {
    fields f = as(in_a, {{"lv", std::to_string(in_lv)}, {"stage", std::to_string(in_stage)}});
    for (auto& p : team()) f.push_back(p);
    return post("ranking_stage_set_req", f);
  }
  reply set_redis(const account& in_a, int in_lv, int in_stage) {
    fields f = {{"uid", in_a.uid}, {"lv", std::to_string(in_lv)}, {"stage", std::to_string(in_stage)},
                {"redis_type", "r"}, {"name", "forged"}};
    for (auto& p : team()) f.push_back(p);
    f.push_back({"view_party", "1"});
    return post("ranking_stage_set_redis_req", f);
  }
  // Both steps, as the game sends them after a clear.
  void record(const account& in_a, int in_lv, int in_stage) {
    const reply r = set(in_a, in_lv, in_stage);
    ASSERT_EQ(r.items.size(), 4u) << r.body;
    set_redis(in_a, std::stoi(r.items[2]), std::stoi(r.items[3]));
  }
  reply page(int in_lv, int in_start, int in_count = 20) {
    return post("ranking_stage_get_redis_req", {{"lv", std::to_string(in_lv)},
                                                {"start_rank", std::to_string(in_start)},
                                                {"count", std::to_string(in_count)},
                                                {"redis_type", "r"}});
  }
  reply ask(const char* in_name, const account& in_a, int in_lv) {
    return post(in_name, {{"uid", in_a.uid}, {"lv", std::to_string(in_lv)}, {"redis_type", "r"}});
  }
};

TEST_F(RankingRequestsTest, TheGameServerKeepsTheBestAndTheBoardNeverPassesIt) {
  const account a = player("Ari");
  // No record on the game server: the board takes nothing.
  EXPECT_EQ(set_redis(a, 1, 150).items, (items{"", "0"}));
  EXPECT_EQ(set(a, 1, 150).items, (items{"", "1", "1", "150"}));
  // A lower stage keeps the best and answers it.
  EXPECT_EQ(set(a, 1, 120).items, (items{"", "1", "1", "150"}));
  // A forged stage past the best goes on the board only up to it.
  EXPECT_EQ(set_redis(a, 1, 900).items, (items{"", "1", "1", "1"}));
  const items own = ask("ranking_stage_my_record_get_redis_req", a, 1).items;
  // The name is the account's nickname, not the one sent; the team as sent, view_party last.
  EXPECT_EQ(own, (items{"", "1", "1", "1", "150", "Ari,50,3,4,5,-1,7,2,1", "end"}));
  // Levels are apart; the set answer is refused for another account's token.
  EXPECT_EQ(ask("ranking_stage_my_record_get_redis_req", a, 2).items, (items{"", "1", "end"}));
  account wrong = a;
  wrong.token = std::string(64, 'a');
  EXPECT_EQ(set(wrong, 1, 500).items, (items{"", "-1"}));
  EXPECT_EQ(set(a, 1, 150).items, (items{"", "1", "1", "150"}));
  // The log names each stored record once (the lower and refused ones store nothing).
  server_.reset();
  const std::string log = log_.str();
  const std::string line = "ranking_stage_set_req: stored stage 150 on level 1 for " + a.uid;
  ASSERT_NE(log.find(line), std::string::npos) << log;
  EXPECT_EQ(log.find(line, log.find(line) + 1), std::string::npos);
}

TEST_F(RankingRequestsTest, PagesRanksAndNearPlayersFollowTheBoardsOrder) {
  // Stages 100 down to 10 by tens; "early" reaches 50 before "late" does.
  std::vector<account> players;
  for (int i = 0; i < 10; ++i) {
    players.push_back(player("p" + std::to_string(i)));
    record(players.back(), 3, 100 - 10 * i);
    ++clock_;
  }
  const account late = player("late");
  record(late, 3, 50);
  // Page of 4 from rank 5: p4 (60), p5 (50, first), late (50), p6 (40).
  const items p = page(3, 5, 4).items;
  ASSERT_EQ(p.size(), 3u + 4 * 4 + 1) << page(3, 5, 4).body;
  EXPECT_EQ((items{p[1], p[2]}), (items{"1", "3"}));
  EXPECT_EQ((items{p[3], p[4], p[5]}), (items{players[4].uid, "5", "60"}));
  EXPECT_EQ((items{p[7], p[8], p[9]}), (items{players[5].uid, "6", "50"}));
  EXPECT_EQ((items{p[11], p[12], p[13], p[14]}), (items{late.uid, "7", "50", "late,50,3,4,5,-1,7,2,1"}));
  EXPECT_EQ(p.back(), "end");
  // Past the last row: the level alone, then end (the game's end of the list).
  EXPECT_EQ(page(3, 12).items, (items{"", "1", "3", "end"}));
  EXPECT_EQ(ask("ranking_stage_user_get_redis_req", late, 3).items, (items{"", "1", "3", "7"}));
  EXPECT_EQ(ask("ranking_stage_user_get_redis_req", late, 4).items, (items{"", "1", "4", "-1"}));
  // The three closest to rank 7, above before below, in rank order: 5 (p4), 6 (p5), 8 (p6).
  const items near = ask("ranking_stage_near_user_get_redis_req", late, 3).items;
  ASSERT_EQ(near.size(), 2u + 3 * 6 + 1);
  EXPECT_EQ((items{near[2], near[3], near[4], near[5], near[6], near[7]}),
            (items{players[4].uid, "p4", "60", "5", "4", "2"}));
  EXPECT_EQ((items{near[8], near[11]}), (items{players[5].uid, "6"}));
  EXPECT_EQ((items{near[14], near[17]}), (items{players[6].uid, "8"}));
  // The first of the list has only players below.
  const items top = ask("ranking_stage_near_user_get_redis_req", players[0], 3).items;
  ASSERT_EQ(top.size(), 2u + 3 * 6 + 1);
  EXPECT_EQ((items{top[5], top[11], top[17]}), (items{"2", "3", "4"}));
  // A player who passes the others moves up; reaching a stage later ranks after who was there.
  record(late, 3, 95);
  EXPECT_EQ(ask("ranking_stage_user_get_redis_req", late, 3).items, (items{"", "1", "3", "2"}));
  // After moves up, new entries and a record that passes nobody, the whole board still reads in
  // order with ranks 1 to n.
  record(players[9], 3, 15);   // from 10 to 15: passes nobody
  record(players[8], 3, 99);   // from 10 to 2
  const account fresh = player("fresh");
  record(fresh, 3, 45);        // enters between 50 and 40
  const items all = page(3, 1, 100).items;
  ASSERT_EQ((all.size() - 4) % 4, 0u) << page(3, 1, 100).body;
  std::vector<int> stages;
  for (std::size_t i = 3, r = 1; i + 3 < all.size(); i += 4, ++r) {
    EXPECT_EQ(all[i + 1], std::to_string(r));
    stages.push_back(std::stoi(all[i + 2]));
  }
  EXPECT_EQ(stages, (std::vector<int>{100, 99, 95, 90, 80, 70, 60, 50, 45, 40, 30, 15}));
  EXPECT_EQ(ask("ranking_stage_user_get_redis_req", fresh, 3).items, (items{"", "1", "3", "9"}));
}

TEST_F(RankingRequestsTest, MalformedFieldsAreRefused) {
  const account a = player("Ari");
  const fields ok_page = {{"lv", "1"}, {"start_rank", "1"}, {"count", "20"}, {"redis_type", "r"}};
  struct bad_case {
    const char* name;
    fields f;
  };
  const std::vector<bad_case> cases = {
      {"ranking_stage_get_redis_req", {{"lv", "0"}, {"start_rank", "1"}, {"count", "20"}, {"redis_type", "r"}}},
      {"ranking_stage_get_redis_req", {{"lv", "13"}, {"start_rank", "1"}, {"count", "20"}, {"redis_type", "r"}}},
      {"ranking_stage_get_redis_req", {{"lv", "1"}, {"start_rank", "0"}, {"count", "20"}, {"redis_type", "r"}}},
      {"ranking_stage_get_redis_req", {{"lv", "1"}, {"start_rank", "1"}, {"count", "101"}, {"redis_type", "r"}}},
      {"ranking_stage_get_redis_req", {{"lv", "1"}, {"start_rank", "1"}, {"count", "20"}, {"redis_type", "x"}}},
      {"ranking_stage_user_get_redis_req", {{"uid", a.uid}, {"lv", "1"}}},
      {"ranking_stage_my_record_get_redis_req", {{"uid", "a|b"}, {"lv", "1"}, {"redis_type", "r"}}},
      {"ranking_stage_set_req", as(a, {{"lv", "1"}, {"stage", "10"}, {"hero_lv", "x"}})},
  };
  for (const bad_case& c : cases) EXPECT_EQ(post(c.name, c.f).status, 400) << c.name;
  EXPECT_EQ(post("ranking_stage_get_redis_req", ok_page).items, (items{"", "1", "1", "end"}));
}

}  // namespace
