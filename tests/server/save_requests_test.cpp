/*
 * Checks how the server keeps an account's saved game: upload and load, saves and deductions
 * booked by a control action and handed out later, and what a reset erases. The tests take an
 * account from the fixture, post requests and compare the split answers, whose first item is
 * empty. What one request stores decides the next answer, so the order of the posts within a test
 * matters.
 */
#include <gtest/gtest.h>

#include "server/store.h"
#include "tests/server/server_fixture.h"

namespace {

using namespace tw_server_test;
using items = std::vector<std::string>;

using SaveRequestsTest = server_test;

// A save text of the game's size: base64 of 45 KB, 60 KB of text.
std::string save_text(char in_fill) { return base64(std::string(45 * 1024, in_fill)); }

// Reads the running server's own database for what the answers used here do not show. The
// statement takes the uid as its one parameter; -1 means it gave no row, which a count(*) never
// does, so 0 is a real count.
std::int64_t count_rows(tw_server::game_server& in_server, const char* in_sql, const std::string& in_uid) {
  return in_server.db().read([&](tw_server::sql_connection& db) {
    tw_server::sql_statement s = db.prepare(in_sql);
    s.bind_all(in_uid);
    return s.step() ? s.column_int(0) : -1;
  });
}

TEST_F(SaveRequestsTest, SaveAndLoadRoundTrip) {
  const account a = new_account();
  EXPECT_EQ(post("load_req", as(a, {{"db_idx", "0"}})).items, (items{"", "0"}));  // no copy yet

  const std::string first = save_text('a');
  EXPECT_EQ(post("save2_req", as(a, {{"need_log", "0"}, {"data", first}, {"db_idx", "0"}})).items, (items{"", "1"}));
  const reply loaded = post("load_req", as(a, {{"db_idx", "0"}}));
  // The answer without a copy has only two items, so a short one must stop the test before the
  // lines below index up to 4.
  ASSERT_EQ(loaded.items.size(), 5u);
  EXPECT_EQ(loaded.items[1], "1");
  EXPECT_EQ(loaded.items[2], first);
  EXPECT_EQ(loaded.items[3], "1");                        // login count
  EXPECT_EQ(loaded.items[4], "2027-01-15 08:00:00 UTC");  // the fixture's clock, 1,800,000,000 s

  // A later upload replaces it; logged uploads are kept as history, a bounded number of them.
  const std::string second = save_text('b');
  // Twelve logged uploads, while the first one had need_log 0: the count of 10 below shows that
  // two were dropped.
  for (int i = 0; i < 12; ++i) post("save2_req", as(a, {{"need_log", "1"}, {"data", second}, {"db_idx", "0"}}));
  EXPECT_EQ(post("load_req", as(a, {{"db_idx", "0"}})).items[2], second);
  EXPECT_EQ(count_rows(*server_, "SELECT count(*) FROM save_log WHERE uid = ?1", a.uid), 10);
}

TEST_F(SaveRequestsTest, ASaveTextThatIsNotBase64ChangesNothing) {
  const account a = new_account();
  const std::string good = save_text('a');
  post("save2_req", as(a, {{"need_log", "0"}, {"data", good}, {"db_idx", "0"}}));
  // The good text is 46,080 bytes in 15,360 groups of three, so 61,440 characters without padding.
  // One more "A" makes 61,441, no multiple of four, though its characters all belong to the
  // alphabet.
  for (const fields& bad :
       {fields{{"need_log", "0"}, {"data", "not base64!"}, {"db_idx", "0"}},
        fields{{"need_log", "0"}, {"data", good + "A"}, {"db_idx", "0"}},
        fields{{"need_log", "2"}, {"data", good}, {"db_idx", "0"}},
        fields{{"need_log", "0"}, {"data", good}, {"db_idx", "zero"}}, fields{{"need_log", "0"}, {"db_idx", "0"}}}) {
    EXPECT_EQ(post("save2_req", as(a, bad)).status, 400);
  }
  // The refused uploads came after a good one, so storing any of their fields before checking them
  // all could show up here.
  EXPECT_EQ(post("load_req", as(a, {{"db_idx", "0"}})).items[2], good);
}

TEST_F(SaveRequestsTest, AReservedSaveIsHandedOutUntilTheNextUpload) {
  const account a = new_account();
  EXPECT_EQ(post("load_reserve_req", as(a, {{"db_idx", "0"}})).items, (items{"", "0"}));
  const std::string reserved = save_text('r');
  EXPECT_EQ(control("reserve_save", {{"uid", a.uid}, {"data", reserved}}).items, (items{"", "1"}));
  EXPECT_EQ(post("load_reserve_req", as(a, {{"db_idx", "0"}})).items, (items{"", "1", reserved}));
  // A lost answer is asked for again and gets it again.
  EXPECT_EQ(post("load_reserve_req", as(a, {{"db_idx", "0"}})).items, (items{"", "1", reserved}));
  post("save2_req", as(a, {{"need_log", "1"}, {"data", reserved}, {"db_idx", "0"}}));
  EXPECT_EQ(post("load_reserve_req", as(a, {{"db_idx", "0"}})).items, (items{"", "0"}));
}

TEST_F(SaveRequestsTest, ReservedDeductionsAreClearedOnlyOnceHandedOut) {
  const account a = new_account();
  EXPECT_EQ(post("reward_sub_reserve_get_req", as(a, {{"db_idx", "0"}})).items, (items{"", "1", "end"}));
  control("reserve_reward", {{"uid", a.uid}, {"reward_type", "0"}, {"goods_type", "1"}, {"amount", "30"}});
  control("reserve_reward", {{"uid", a.uid}, {"reward_type", "3"}, {"goods_type", "5"}, {"amount", "1"}});
  EXPECT_EQ(post("reward_sub_reserve_get_req", as(a, {{"db_idx", "0"}})).items,
            (items{"", "1", "0", "1", "30", "3", "5", "1", "end"}));
  // Booked between the get and the clean: kept for the next login.
  control("reserve_reward", {{"uid", a.uid}, {"reward_type", "0"}, {"goods_type", "2"}, {"amount", "7"}});
  // The clean may remove only the two rows the last get handed out. Were 0/2/7 erased too, that
  // deduction would be lost before the game had seen it.
  EXPECT_EQ(post("reward_sub_reserve_clean_req", as(a, {{"db_idx", "0"}})).items, (items{"", "1"}));
  EXPECT_EQ(post("reward_sub_reserve_get_req", as(a, {{"db_idx", "0"}})).items, (items{"", "1", "0", "2", "7", "end"}));
  EXPECT_EQ(control("reserve_reward",
                    {{"uid", "0000000000000000"}, {"reward_type", "0"}, {"goods_type", "1"}, {"amount", "1"}})
                .status,
            404);
}

TEST_F(SaveRequestsTest, AccountResetErasesProgressOnly) {
  const account a = new_account();
  post("nickname_set_req", as(a, {{"nickname", "Ari"}}));
  // need_log 1 asks for a history row as well, giving the reset something to erase before the
  // count of 0 below.
  post("save2_req", as(a, {{"need_log", "1"}, {"data", save_text('a')}, {"db_idx", "0"}}));
  control("reserve_save", {{"uid", a.uid}, {"data", save_text('r')}});
  control("reserve_reward", {{"uid", a.uid}, {"reward_type", "0"}, {"goods_type", "1"}, {"amount", "30"}});
  EXPECT_EQ(post("account_reset_req", as(a, {{"db_idx", "0"}})).items, (items{"", "1"}));
  EXPECT_EQ(post("load_req", as(a, {{"db_idx", "0"}})).items, (items{"", "0"}));
  EXPECT_EQ(post("load_reserve_req", as(a, {{"db_idx", "0"}})).items, (items{"", "0"}));
  EXPECT_EQ(post("reward_sub_reserve_get_req", as(a, {{"db_idx", "0"}})).items, (items{"", "1", "end"}));
  EXPECT_EQ(count_rows(*server_, "SELECT count(*) FROM save_log WHERE uid = ?1", a.uid), 0);
  // The account and its nickname outlive the reset: a login by uid still answers the name.
  EXPECT_EQ(post("login_req", {{"uid", a.uid}}).items[3], "Ari");
}

}  // namespace
