/*
 * Sends chat messages through the server fixture and checks the items and status codes that come
 * back. Accounts get a nickname, post messages and read them back as comma-packed rows. The tests
 * move clock_ by hand, both to spread messages over seconds and to run out a chat ban. A read is
 * anchored on a time and id pair with add_type choosing the side, and bans are set through control
 * rather than through a player's own request.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/server/server_fixture.h"

namespace {

using namespace tw_server_test;
using items = std::vector<std::string>;



constexpr const char* ADD = "chat_add_redis_req";
constexpr const char* GET = "chat_get_redis_req";
constexpr const char* RANKING = "chat_ranking_get_redis_req";
constexpr const char* BLOCK = "chat_block_get_req";

// Tests reuse the nickname alice and expect message ids to count from 1, so each one has to begin
// on an empty store.
class ChatFixture : public server_test {
 protected:
  account named(const std::string& in_nickname) {
    const account a = new_account();
    // EXPECT rather than ASSERT, because gtest's fatal assertions cannot be used in a function
    // that returns a value. A refused name is reported here and the test runs on.
    EXPECT_EQ(post("nickname_set_req", as(a, {{"nickname", in_nickname}})).items, (items{"", "1", in_nickname}));
    return a;
  }
  // A send as the client makes it (the form's own name is not the one stored).
  reply send(const account& in_a, const std::string& in_msg, const std::string& in_claimed_name = "someone") {
    return post(ADD, fields{{"redis_type", "r"}, {"type", "0"}, {"lang", "1"}, {"uid", in_a.uid}, {"token", in_a.token},
                            {"name", in_claimed_name}, {"msg", in_msg}, {"lv", "10"}, {"armor_index", "3"},
                            {"badge_index", "-1"}});
  }
  // A time and id of -1 mean no anchor, which gives the newest page. With an anchor, add_type 1
  // reads the messages after it and 0 those before it. No uid or token is sent.
  items read(int in_time, int in_id, int in_count, int in_add_type) {
    return post(GET, fields{{"redis_type", "r"}, {"type", "0"}, {"lang", "1"}, {"time", std::to_string(in_time)},
                            {"id", std::to_string(in_id)}, {"count", std::to_string(in_count)},
                            {"add_type", std::to_string(in_add_type)}})
        .items;
  }
  // The texts of a read's rows.
  static std::vector<std::string> texts(const items& in_answer) {
    std::vector<std::string> out;
    // Rows begin at index 4, after the empty item, the result, the channel and the add_type. The
    // text is a row's third field, so cutting at commas works only because a stored message holds
    // no ASCII comma.
    for (std::size_t i = 4; i < in_answer.size() && in_answer[i] != "end"; ++i) {
      const std::string& row = in_answer[i];
      const std::size_t a = row.find(',');
      const std::size_t b = row.find(',', a + 1);
      const std::size_t c = row.find(',', b + 1);
      out.push_back(row.substr(b + 1, c - b - 1));
    }
    return out;
  }
};

TEST_F(ChatFixture, AMessageIsStoredUnderItsAccountsNicknameWithItsCommasAndBarsFullWidth) {
  clock_ = 1'800'000'000;
  const account a = named("alice");
  // The control characters, including the two-byte U+0085, vanish from the stored text, while the
  // comma and bar become U+FF0C and U+FF5C.
  EXPECT_EQ(send(a, "hello, world|\x01\x7f\xc2\x85ok", "mallory").items, (items{"", "1"}));
  const items got = read(-1, -1, 20, 1);
  ASSERT_EQ(got.size(), 6u);
  EXPECT_EQ(got[1], "1");
  EXPECT_EQ(got[2], "0");  // the channel and the add_type echoed
  EXPECT_EQ(got[3], "1");
  EXPECT_EQ(got[4], a.uid + ",alice,hello\xEF\xBC\x8C world\xEF\xBD\x9Cok,10,3,-1,1800000000,1");
  EXPECT_EQ(got[5], "end");
}

TEST_F(ChatFixture, ReadsAnswerOldestFirstAroundTheAnchorAtMostAHundred) {
  const account a = named("alice");
  // Five more than the cap of 100, so a capped read can be told from a full one.
  for (int i = 1; i <= 105; ++i) {
    ASSERT_EQ(send(a, "m" + std::to_string(i)).items, (items{"", "1"}));
    if (i % 2 == 0) ++clock_;  // some share a second: the id orders them
  }
  // The newest page, the ticker's newest five.
  EXPECT_EQ(texts(read(-1, -1, 3, 1)), (std::vector<std::string>{"m103", "m104", "m105"}));
  EXPECT_EQ(texts(read(-1, -1, 5, 2)), (std::vector<std::string>{"m101", "m102", "m103", "m104", "m105"}));
  // m50 was sent at the 25th second: after it, and the two before it.
  const int t50 = 1'800'000'000 + 24;
  // The clock has moved 24 times by m48, so m49 and m50 share this second. Only the id keeps m49
  // out of the newer page and puts it in the older one.
  const items after = read(t50, 50, -1, 1);
  const std::vector<std::string> newer = texts(after);
  ASSERT_EQ(newer.size(), 55u);
  EXPECT_EQ(newer.front(), "m51");
  EXPECT_EQ(newer.back(), "m105");
  EXPECT_EQ(texts(read(t50, 50, 2, 0)), (std::vector<std::string>{"m48", "m49"}));
  // A count of -1 or past the cap answers 100; before the first nothing.
  EXPECT_EQ(texts(read(-1, -1, -1, 1)).size(), 100u);
  EXPECT_EQ(texts(read(-1, -1, 1000, 1)).size(), 100u);
  EXPECT_EQ(texts(read(0, 0, -1, 1)).size(), 100u);
  EXPECT_EQ(read(1'800'000'000, 1, 20, 0), (items{"", "1", "0", "0", "end"}));
}

TEST_F(ChatFixture, TheTokenBindsTheSenderAndTheChatBanRefusesIt) {
  clock_ = 1'800'000'000;
  const account a = named("alice");
  const account b = named("bob");
  account forged = b;
  forged.uid = a.uid;  // bob's token under alice's uid
  EXPECT_EQ(send(forged, "it is me").items, (items{"", "-1"}));
  EXPECT_EQ(post(BLOCK, as(a)).items, (items{"", "1", "0"}));
  // 90061 seconds is 25 hours and 61 seconds, so 90000 seconds later 61 remain. At exactly zero
  // the account can send again.
  ASSERT_EQ(control("chat_ban", {{"uid", a.uid}, {"seconds", "90061"}}).status, 200);
  EXPECT_EQ(post(BLOCK, as(a)).items, (items{"", "1", "90061"}));
  EXPECT_EQ(send(a, "let me talk").items, (items{"", "0"}));
  EXPECT_EQ(send(b, "bob is free").items, (items{"", "1"}));
  clock_ += 90000;
  EXPECT_EQ(post(BLOCK, as(a)).items, (items{"", "1", "61"}));
  clock_ += 61;
  EXPECT_EQ(post(BLOCK, as(a)).items, (items{"", "1", "0"}));
  EXPECT_EQ(send(a, "back").items, (items{"", "1"}));
  ASSERT_EQ(control("chat_ban", {{"uid", a.uid}, {"seconds", "600"}}).status, 200);
  ASSERT_EQ(control("chat_ban", {{"uid", a.uid}, {"seconds", "0"}}).status, 200);  // lifted
  EXPECT_EQ(send(a, "again").items, (items{"", "1"}));
  // The refused sends left no row behind.
  EXPECT_EQ(texts(read(-1, -1, 20, 1)), (std::vector<std::string>{"bob is free", "back", "again"}));
  // Wrong token, unknown account, bad seconds.
  EXPECT_EQ(post(BLOCK, fields{{"uid", a.uid}, {"token", std::string(64, '0')}}).items, (items{"", "-1"}));
  EXPECT_EQ(control("chat_ban", {{"uid", "nobody"}, {"seconds", "5"}}).status, 404);
  EXPECT_EQ(control("chat_ban", {{"uid", a.uid}, {"seconds", "-5"}}).status, 400);
}

TEST_F(ChatFixture, NothingIsStoredWithoutANicknameOrWithAnEmptyText) {
  const account nameless = new_account();
  EXPECT_EQ(send(nameless, "hi").items, (items{"", "0"}));
  const account a = named("alice");
  EXPECT_EQ(send(a, "\x01\x02").items, (items{"", "0"}));  // nothing left once cleaned
  // An empty field is a bad request, whereas a text that cleaning empties gets an ordinary
  // refusal.
  EXPECT_EQ(send(a, "").status, 400);
  EXPECT_EQ(read(-1, -1, 20, 1), (items{"", "1", "0", "1", "end"}));
  EXPECT_EQ(post(GET, fields{{"type", "0"}, {"time", "-1"}, {"id", "-1"}, {"count", "5"}, {"add_type", "7"}}).status, 400);
}

TEST_F(ChatFixture, RankRowsNameOnlyPlayersWithAPlace) {
  const account a = named("alice");
  // Alice has an account but no rank, so she is left out just like the unknown uid.
  EXPECT_EQ(post(RANKING, fields{{"redis_type", "r"}, {"uid_list", a.uid + ",nobody"}}).items,
            (items{"", "1", "end"}));
  // One empty entry fails the whole list instead of being skipped.
  EXPECT_EQ(post(RANKING, fields{{"redis_type", "r"}, {"uid_list", a.uid + ",,x"}}).status, 400);
}

}  // namespace
