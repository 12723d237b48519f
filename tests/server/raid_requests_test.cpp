// The night cat raid against a server of its own: seasons booked by the control action, the
// state answer through a season's life, the shared hit points and the totals the server alone
// decides (two players interleaving their reports lose no damage; the client's hp and score are
// not used), a repeated end counted once, the record and ranking pages, the reward standards and
// an ended season's reward taken once into the mailbox; the token rule and bad fields.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "tests/server/server_fixture.h"

namespace {

using namespace tw_server_test;
using items = std::vector<std::string>;

constexpr std::int64_t HOUR = 3600;

class RaidRequestsTest : public server_test {
 protected:
  reply book(std::int64_t in_start, std::int64_t in_end, const std::string& in_hp, int in_lv = 3) {
    return control("raid_season", {{"start", std::to_string(in_start)},
                                   {"end", std::to_string(in_end)},
                                   {"lv", std::to_string(in_lv)},
                                   {"hp", in_hp}});
  }
  items info(const account& in_who, int in_type = 0) {
    return post("raid_nightcat_info_get_req", as(in_who, {{"type", std::to_string(in_type)}})).items;
  }
  items hp_get(const account& in_who) { return post("raid_nightcat_hp_get_req", as(in_who)).items; }
  // An end as the client sends it, with made-up hp and score: the server must not use them.
  items end(const account& in_who, const std::string& in_damage, const std::string& in_attempt) {
    fields f{{"hp", "0,1"},         {"score", "99.00000000000"}, {"score_view", "0,99"},
             {"damage", in_damage}, {"hero_lv", "12"},           {"weapon", "3"},
             {"armor", "-1"},       {"badge", "2"}};
    if (!in_attempt.empty()) f.emplace_back("attempt", in_attempt);
    return post("raid_nightcat_end_req", as(in_who, f)).items;
  }
  items ranking(const account& in_who, int in_start, int in_count) {
    return post("raid_nightcat_ranking_get_req",
                as(in_who, {{"start_rank", std::to_string(in_start)}, {"count", std::to_string(in_count)}}))
        .items;
  }
  items record(const account& in_who) { return post("raid_nightcat_record_get_req", as(in_who)).items; }
  items take(const account& in_who) {
    return post("raid_nightcat_reward_take_req", as(in_who, {{"db_idx", "0"}})).items;
  }
  // The account's untaken mails as "text type/reward type/index/amount".
  std::vector<std::string> mails(const account& in_who) {
    const items rows = post("message_box_get_req", as(in_who, {{"db_idx", "0"}})).items;
    std::vector<std::string> out;
    for (std::size_t i = 2; i + 4 < rows.size(); i += 5)
      out.push_back(rows[i + 1] + "/" + rows[i + 2] + "/" + rows[i + 3] + "/" + rows[i + 4]);
    return out;
  }
  // The boss's hit points the state answer shows.
  std::string boss_hp(const account& in_who) { return info(in_who).at(5); }
};

TEST_F(RaidRequestsTest, TheStateAnswerFollowsTheSeasonSchedule) {
  const account a = new_account();
  const std::string version = post("version_play_store_req").items.at(1);
  // No season booked: both count-downs 0 (the lobby shows maintenance); the type is echoed.
  EXPECT_EQ(info(a, 1), (items{"", "1", version, "0", "0", "0,0", "0,0", "0", "0", "1"}));

  ASSERT_EQ(book(clock_ + HOUR, clock_ + 3 * HOUR, "1,5/0,7").items, (items{"", "1", "1"}));
  EXPECT_EQ(info(a), (items{"", "1", version, "1", "3", "1,5/0,7", "1,5/0,7", "3600", "10800", "0"}));
  clock_ += 2 * HOUR;
  EXPECT_EQ(info(a), (items{"", "1", version, "1", "3", "1,5/0,7", "1,5/0,7", "0", "3600", "0"}));
  // Ended and nothing booked after it: the last season with its end passed (maintenance).
  clock_ += 2 * HOUR;
  EXPECT_EQ(info(a).at(8), std::to_string(-HOUR));
  // The next season begins no earlier than the last one's end.
  EXPECT_EQ(book(clock_ - 2 * HOUR, clock_ + HOUR, "0,10").status, 400);
  ASSERT_EQ(book(clock_, clock_ + HOUR, "0,10", 4).items, (items{"", "1", "2"}));
  EXPECT_EQ(info(a).at(3), "2");
  EXPECT_EQ(book(clock_ + HOUR, clock_ + 2 * HOUR, "0,0").status, 400);
  EXPECT_EQ(book(clock_ + HOUR, clock_ + HOUR, "0,10").status, 400);
}

TEST_F(RaidRequestsTest, TwoPlayersInterleavingTheirReportsLoseNoDamage) {
  ASSERT_EQ(book(clock_, clock_ + HOUR, "0,1000").status, 200);
  const account a = new_account();
  const account b = new_account();
  // Both read the boss at 1000 before either reports: a client working out the hp itself would
  // send 700 and then 800, losing a's damage.
  EXPECT_EQ(hp_get(a), (items{"", "0,1000", "0,0"}));
  EXPECT_EQ(hp_get(b), (items{"", "0,1000", "0,0"}));
  EXPECT_EQ(end(a, "0,300", "a-1"), (items{"", "0,300", "1", "0,700"}));
  EXPECT_EQ(end(b, "0,200", "b-1"), (items{"", "0,200", "2", "0,500"}));
  EXPECT_EQ(boss_hp(a), "0,500");
  EXPECT_EQ(hp_get(a), (items{"", "0,500", "0,300"}));
  // Damage past what is left takes the boss to 0, never below; the total counts it whole and the
  // answer carries no hit points.
  EXPECT_EQ(end(b, "1,1", "b-2"), (items{"", "1,1/0,200", "1"}));
  EXPECT_EQ(boss_hp(a), "0,0");
  EXPECT_EQ(hp_get(b), (items{"", "0,0", "1,1/0,200"}));
}

TEST_F(RaidRequestsTest, ConcurrentEndsAreEachCountedOnce) {
  ASSERT_EQ(book(clock_, clock_ + HOUR, "1,1").status, 200);  // 10^10
  std::vector<account> players;
  for (int i = 0; i < 4; ++i) players.push_back(new_account());
  std::vector<std::thread> threads;
  for (int p = 0; p < 4; ++p) {
    threads.emplace_back([&, p] {
      for (int i = 0; i < 5; ++i) end(players[static_cast<std::size_t>(p)], "0,1000", "t" + std::to_string(i));
    });
  }
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(boss_hp(players[0]), "0,9999980000");
  for (const account& p : players) EXPECT_EQ(hp_get(p).at(2), "0,5000");
}

TEST_F(RaidRequestsTest, ARepeatedEndGetsTheFirstAnswerAndCountsOnce) {
  ASSERT_EQ(book(clock_, clock_ + HOUR, "0,1000").status, 200);
  const account a = new_account();
  const account b = new_account();
  const items first = end(a, "0,100", "same");
  EXPECT_EQ(first, (items{"", "0,100", "1", "0,900"}));
  // Resent after a lost answer, even after another player's report: the same answer, nothing more.
  EXPECT_EQ(end(b, "0,400", "other"), (items{"", "0,400", "1", "0,500"}));
  EXPECT_EQ(end(a, "0,100", "same"), first);
  EXPECT_EQ(boss_hp(a), "0,500");
  EXPECT_EQ(hp_get(a).at(2), "0,100");
  // Another player's attempt id is their own; a new id is a new report.
  EXPECT_EQ(end(b, "0,50", "same"), (items{"", "0,450", "1", "0,450"}));
  EXPECT_EQ(end(a, "0,100", "next"), (items{"", "0,200", "2", "0,350"}));
  // Without an id (an older client) every end counts.
  EXPECT_EQ(end(a, "0,1", "").at(1), "0,201");
  EXPECT_EQ(end(a, "0,1", "").at(1), "0,202");
}

TEST_F(RaidRequestsTest, RecordsAndRankingPagesRankByTotal) {
  ASSERT_EQ(book(clock_, clock_ + HOUR, "2,1").status, 200);
  std::vector<account> players;
  for (int i = 0; i < 3; ++i) players.push_back(new_account());
  ASSERT_EQ(post("nickname_set_req", as(players[1], {{"nickname", "nightcat"}})).items.at(1), "1");
  // Totals compare by their highest group first.
  end(players[0], "0,9999999999", "x");
  end(players[1], "1,1", "x");
  end(players[2], "0,5", "x");
  const items page = ranking(players[0], 1, 2);
  EXPECT_EQ(page, (items{"", "1", players[1].uid, "1,1", "1", "nightcat", "0", "12", "3", "-1", "2", players[0].uid,
                         "0,9999999999", "2", players[0].uid, "0", "12", "3", "-1", "2", "end"}));
  EXPECT_EQ(ranking(players[0], 3, 20).at(2), players[2].uid);
  EXPECT_EQ(ranking(players[0], 4, 20), (items{"", "1", "end"}));
  EXPECT_EQ(record(players[2]), (items{"", "1", players[2].uid, "0,5", "-1", "3", "0", "12", "3", "-1", "2"}));
  const account none = new_account();
  EXPECT_EQ(record(none), (items{"", "1", none.uid, "0,0", "-1", "0", "0", "-1", "-1", "-1", "-1"}));
  EXPECT_EQ(post("raid_nightcat_ranking_get_req", as(none, {{"start_rank", "0"}, {"count", "20"}})).status, 400);
  EXPECT_EQ(post("raid_nightcat_ranking_get_req", as(none, {{"start_rank", "1"}, {"count", "101"}})).status, 400);
}

TEST_F(RaidRequestsTest, TheStandardsListBothTables) {
  const account a = new_account();
  const items s = post("raid_nightcat_standard_get_req", as(a)).items;
  ASSERT_GE(s.size(), 4u);
  EXPECT_EQ(s[1], "1");
  EXPECT_EQ((items{s.begin() + 2, s.begin() + 6}), (items{"1", "0", "1", "5000"}));
  EXPECT_EQ(std::count(s.begin(), s.end(), "end"), 2);
}

TEST_F(RaidRequestsTest, AnEndedSeasonsRewardIsTakenOnceIntoTheMailbox) {
  ASSERT_EQ(book(clock_, clock_ + HOUR, "0,100", 5).status, 200);
  const account a = new_account();
  const account b = new_account();
  const account idle = new_account();
  end(a, "0,60", "1");
  end(b, "0,70", "1");  // the boss falls: a successful season
  EXPECT_EQ(take(a), (items{"", "0"}));  // still running
  clock_ += HOUR;
  EXPECT_EQ(take(b), (items{"", "1", "0,70", "1", "1", "5", "0", "1", "5000"}));
  EXPECT_EQ(take(a), (items{"", "1", "0,60", "1", "2", "5", "0", "1", "3000"}));
  EXPECT_EQ(mails(a), (std::vector<std::string>{"4/0/1/3000"}));
  EXPECT_EQ(take(a), (items{"", "0"}));
  EXPECT_EQ(mails(a).size(), 1u);
  EXPECT_EQ(take(idle), (items{"", "0"}));  // no total, no reward

  // A season whose boss stands pays the failure table.
  ASSERT_EQ(book(clock_, clock_ + HOUR, "0,100").status, 200);
  end(a, "0,10", "2");
  clock_ += HOUR;
  EXPECT_EQ(take(a), (items{"", "1", "0,10", "0", "1", "3", "0", "1", "2500"}));
}

TEST_F(RaidRequestsTest, TheTokenRuleAndBadFieldsChangeNothing) {
  ASSERT_EQ(book(clock_, clock_ + HOUR, "0,100").status, 200);
  const account a = new_account();
  account wrong = a;
  wrong.token = std::string(64, '0');
  EXPECT_EQ(end(wrong, "0,50", "w"), (items{"", "-1"}));
  EXPECT_EQ(hp_get(wrong), (items{"", "-1"}));
  EXPECT_EQ(post("raid_nightcat_end_req", as(a, {{"damage", "lots"}})).status, 400);
  EXPECT_EQ(post("raid_nightcat_end_req", as(a, {{"hp", "0,1"}})).status, 400);
  EXPECT_EQ(post("raid_nightcat_info_get_req", as(a, {{"type", "2"}})).status, 400);
  EXPECT_EQ(boss_hp(a), "0,100");
  // Outside a season an end counts nothing and answers short.
  clock_ += HOUR;
  EXPECT_EQ(end(a, "0,50", "late"), (items{"", "0", "-1"}));
}

}  // namespace
