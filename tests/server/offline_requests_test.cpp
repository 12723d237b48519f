// The time away: the gap between the account's last request and its login, as the server's clock
// (with the fixture's clock moved) counts it.
#include <gtest/gtest.h>

#include "tests/server/server_fixture.h"

namespace {

using namespace tw_server_test;
using items = std::vector<std::string>;

using OfflineRequestsTest = server_test;

constexpr const char* GET = "offline_time_get_req";
constexpr const char* SET = "offline_time_set_req";
const fields DB = {{"db_idx", "0"}};

TEST_F(OfflineRequestsTest, TheGapRunsFromTheLastRequestToTheLogin) {
  account a = new_account();
  // Never seen before this login.
  a.token = post("login_req", {{"uid", a.uid}}).items.at(6);
  EXPECT_EQ(post(GET, as(a, DB)).items, (items{"", "1", "-1"}));
  clock_ += 7200;
  a.token = post("login_req", {{"uid", a.uid}}).items.at(6);
  EXPECT_EQ(post(GET, as(a, DB)).items, (items{"", "1", "7200"}));
  // Requests after the login do not move the answer; the next login counts from the last of them,
  // to the minute (a request within a minute of the last mark leaves it).
  clock_ += 100;
  EXPECT_EQ(post(GET, as(a, DB)).items, (items{"", "1", "7200"}));
  clock_ += 30;
  EXPECT_EQ(post(GET, as(a, DB)).items, (items{"", "1", "7200"}));
  clock_ += 300;
  a.token = post("login_req", {{"uid", a.uid}}).items.at(6);
  EXPECT_EQ(post(GET, as(a, DB)).items, (items{"", "1", "330"}));
  // Leaving marks the account seen then.
  clock_ += 1000;
  EXPECT_EQ(post(SET, as(a, DB)).items, (items{"", "1"}));
  clock_ += 40;
  a.token = post("login_req", {{"uid", a.uid}}).items.at(6);
  EXPECT_EQ(post(GET, as(a, DB)).items, (items{"", "1", "40"}));
  // A clock moved back counts no negative gap.
  clock_ -= 5000;
  a.token = post("login_req", {{"uid", a.uid}}).items.at(6);
  EXPECT_EQ(post(GET, as(a, DB)).items, (items{"", "1", "0"}));
}

TEST_F(OfflineRequestsTest, TheTokenRuleAndBadFields) {
  account a = new_account();
  a.token = post("login_req", {{"uid", a.uid}}).items.at(6);
  account wrong = a;
  wrong.token = std::string(64, '0');
  for (const char* name : {GET, SET}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(post(name, as(wrong, DB)).items, (items{"", "-1"}));
    EXPECT_EQ(post(name, {{"uid", a.uid}, {"db_idx", "0"}}).items, (items{"", "-1"}));  // no token
    EXPECT_EQ(post(name, as(a, {{"db_idx", "x"}})).status, 400);
    EXPECT_EQ(post(name, as(a)).status, 400);
  }
  // Requests refused for their token do not mark the account seen.
  clock_ += 600;
  EXPECT_EQ(post(SET, as(wrong, DB)).items, (items{"", "-1"}));
  a.token = post("login_req", {{"uid", a.uid}}).items.at(6);
  EXPECT_EQ(post(GET, as(a, DB)).items, (items{"", "1", "600"}));
}

TEST_F(OfflineRequestsTest, NoticesAreTheRowsTheControlSet) {
  EXPECT_EQ(post("notice_get_req").items, (items{"", "1", "end"}));
  ASSERT_EQ(control("notice", {{"rows", "t1\td1\tT1\tD1\thttps://a.example/n\t\nt2\td2\tT2\tD2\t\tm2"}}).items,
            (items{"", "1"}));
  EXPECT_EQ(post("notice_get_req").items, (items{"", "1", "t1", "d1", "T1", "D1", "https://a.example/n", "", "t2",
                                                 "d2", "T2", "D2", "", "m2", "end"}));
  ASSERT_EQ(control("notice", {{"rows", "only\t\t\t\t\t"}}).items, (items{"", "1"}));
  EXPECT_EQ(post("notice_get_req").items, (items{"", "1", "only", "", "", "", "", "", "end"}));
  // Rows the wire cannot carry change nothing.
  for (const char* bad : {"a\tb\tc", "a\tb\tc\td\te\tf\tg", "a|x\tb\tc\td\te\tf", "end\tb\tc\td\te\tf"}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(control("notice", {{"rows", bad}}).status, 400);
  }
  EXPECT_EQ(post("notice_get_req").items, (items{"", "1", "only", "", "", "", "", "", "end"}));
  ASSERT_EQ(control("notice", {}).items, (items{"", "1"}));
  EXPECT_EQ(post("notice_get_req").items, (items{"", "1", "end"}));
}

}  // namespace
