/*
 * Schedules are set through the control action, the server's time is moved by way of clock_ or the
 * clock control, and the answers to the two refresh requests are compared. One request reports how
 * long a named schedule still runs, the other plain success. A wrong token gets the item "-1",
 * while an unreadable or absent db_idx gets status 400.
 */
#include <gtest/gtest.h>

#include "tests/server/server_fixture.h"

namespace {

using namespace tw_server_test;
using items = std::vector<std::string>;

using EventRequestsTest = server_test;

constexpr const char* REFRESH = "event_refresh_req";
constexpr const char* SANTA = "event_santa_slime2_refresh_req";


// Start and end are absolute seconds on the same scale as clock_, so tests write them as offsets
// from it.
fields schedule(const std::string& in_name, std::int64_t in_start, std::int64_t in_end) {
  return {{"name", in_name}, {"start", std::to_string(in_start)}, {"end", std::to_string(in_end)}};
}

TEST_F(EventRequestsTest, SantaSlime2AnswersTheSecondsLeftOnlyWhileItsScheduleRuns) {
  clock_ = 1'800'000'000;
  const account a = new_account();
  // None by default.
  EXPECT_EQ(post(SANTA, fields{{"token", a.token}}).items, (items{"", "0"}));
  ASSERT_EQ(control("event", schedule("santa_slime2", clock_ + 100, clock_ + 3700)).status, 200);
  EXPECT_EQ(post(SANTA, fields{{"token", a.token}}).items, (items{"", "0"}));  // not begun
  clock_ += 100;
  EXPECT_EQ(post(SANTA, fields{{"token", a.token}}).items, (items{"", "1", "3600"}));
  clock_ += 3599;
  EXPECT_EQ(post(SANTA, fields{{"token", a.token}}).items, (items{"", "1", "1"}));
  // The clock now equals the end, which is exclusive: one second earlier the answer was 1 second
  // left, here it is "0".
  clock_ += 1;
  EXPECT_EQ(post(SANTA, fields{{"token", a.token}}).items, (items{"", "0"}));  // ended
  // Another event's schedule is not santa_slime2's; the clock control moves the schedule's time.
  ASSERT_EQ(control("event", schedule("dark_slime", clock_ - 10, clock_ + 10)).status, 200);
  EXPECT_EQ(post(SANTA, fields{{"token", a.token}}).items, (items{"", "0"}));
  ASSERT_EQ(control("event", schedule("santa_slime2", clock_ + 86400, clock_ + 90000)).status, 200);
  // The offset adds to clock_: the end lies 90000 seconds ahead, 87000 are skipped, and 3000
  // remain.
  ASSERT_EQ(control("clock", {{"offset", "87000"}}).status, 200);
  EXPECT_EQ(post(SANTA, fields{{"token", a.token}}).items, (items{"", "1", "3000"}));
  // An end equal to the start removes the schedule.
  ASSERT_EQ(control("event", schedule("santa_slime2", 5, 5)).status, 200);
  EXPECT_EQ(post(SANTA, fields{{"token", a.token}}).items, (items{"", "0"}));
}

TEST_F(EventRequestsTest, TheGeneralRefreshAnswersSuccess) {
  const account a = new_account();
  EXPECT_EQ(post(REFRESH, as(a, {{"db_idx", "0"}})).items, (items{"", "1"}));
}

TEST_F(EventRequestsTest, TheTokenRuleAndBadFieldsAreRefused) {
  clock_ = 1'800'000'000;
  const account a = new_account();
  // The schedule must be running here, so that "-1" for a bad token stands apart from "1" with
  // seconds and from the idle "0".
  ASSERT_EQ(control("event", schedule("santa_slime2", clock_ - 1, clock_ + 60)).status, 200);
  account wrong = a;
  wrong.token = std::string(64, '0');
  EXPECT_EQ(post(SANTA, fields{{"token", wrong.token}}).items, (items{"", "-1"}));
  EXPECT_EQ(post(SANTA).items, (items{"", "-1"}));  // no token
  EXPECT_EQ(post(REFRESH, as(wrong, {{"db_idx", "0"}})).items, (items{"", "-1"}));
  EXPECT_EQ(post(REFRESH, as(a, {{"db_idx", "zero"}})).status, 400);
  EXPECT_EQ(post(REFRESH, as(a, {})).status, 400);
  // The control refuses an unknown event, an end before the start and numbers that are not.
  EXPECT_EQ(control("event", schedule("easter", 1, 2)).status, 400);
  // Only an end below the start is refused; an equal pair is accepted as a removal.
  EXPECT_EQ(control("event", schedule("santa_slime2", 10, 9)).status, 400);
  EXPECT_EQ(control("event", {{"name", "santa_slime2"}, {"start", "soon"}, {"end", "9"}}).status, 400);
  EXPECT_EQ(post(SANTA, fields{{"token", a.token}}).items, (items{"", "1", "60"}));  // the schedule stands
}

}  // namespace
