/*
 * Checks that an account's daily missions reset once per server day and that the answer counts
 * down to the next day start. Time is set by the fixture's clock_, shifted by the control's offset
 * or cut differently by the day-start option. An account's first request of a day uses up its
 * reset, so the order of requests within a test matters.
 */
#include <gtest/gtest.h>

#include "server/server_day.h"
#include "tests/server/server_fixture.h"

namespace {

using namespace tw_server_test;
using items = std::vector<std::string>;

using MissionRequestsTest = server_test;

constexpr const char* NAME = "mission_daily_refresh_req";
constexpr std::int64_t DAY = 24 * 3600;

fields daily() { return {{"db_idx", "0"}}; }

// The third item is 1 when this request made the reset, the fourth the seconds left in the server
// day: at 01:00 that is 23 * 3600 = 82800, a minute later 82740.
TEST_F(MissionRequestsTest, TheFirstRequestOfEachServerDayResets) {
  clock_ = 20000 * DAY + 3600;  // 01:00 UTC
  const account a = new_account();
  EXPECT_EQ(post(NAME, as(a, daily())).items, (items{"", "1", "1", std::to_string(23 * 3600)}));
  clock_ += 60;
  EXPECT_EQ(post(NAME, as(a, daily())).items, (items{"", "1", "0", std::to_string(23 * 3600 - 60)}));
  // Another account's day is its own.
  const account b = new_account();
  EXPECT_EQ(post(NAME, as(b, daily())).items[2], "1");
  // Past midnight: once more, then not.
  clock_ = 20001 * DAY + 5;
  EXPECT_EQ(post(NAME, as(a, daily())).items, (items{"", "1", "1", std::to_string(DAY - 5)}));
  EXPECT_EQ(post(NAME, as(a, daily())).items[2], "0");
  // A clock moved back resets nothing.
  clock_ = 20000 * DAY + 7200;
  EXPECT_EQ(post(NAME, as(a, daily())).items[2], "0");
}

TEST_F(MissionRequestsTest, TheClockControlMovesEveryRequestsTime) {
  clock_ = 20000 * DAY + 600;
  const account a = new_account();
  EXPECT_EQ(post(NAME, as(a, daily())).items[2], "1");
  EXPECT_EQ(post("time_get_req").items, (items{"", std::to_string(20000 * DAY + 600)}));
  // The offset is added to clock_, which itself stays put: 20000 days + 600 s reads as 20001 days
  // + 600 s, a new day for the account.
  EXPECT_EQ(control("clock", {{"offset", std::to_string(DAY)}}).status, 200);
  EXPECT_EQ(post("time_get_req").items, (items{"", std::to_string(20001 * DAY + 600)}));
  EXPECT_EQ(post(NAME, as(a, daily())).items, (items{"", "1", "1", std::to_string(DAY - 600)}));
  EXPECT_EQ(control("clock", {{"offset", "x"}}).status, 400);
  // A well-formed number, but too far back to be accepted.
  EXPECT_EQ(control("clock", {{"offset", "-400000000"}}).status, 400);
}

TEST_F(MissionRequestsTest, ADayStartOptionMovesTheBoundary) {
  tw_server::game_server::options o = default_options();
  o.day_start_sec = 9 * 3600;  // 09:00 UTC
  start_server(o);
  clock_ = 20000 * DAY + 8 * 3600;
  const account a = new_account();
  EXPECT_EQ(post(NAME, as(a, daily())).items, (items{"", "1", "1", "3600"}));
  // Exactly 09:00 already belongs to the new day, so a whole day is left, not 0 seconds.
  clock_ += 3600;
  EXPECT_EQ(post(NAME, as(a, daily())).items, (items{"", "1", "1", std::to_string(DAY)}));
  // 08:00 on day 0 lies 3600 s before that day's start, so the day is -1. A division rounding
  // toward zero would give 0 and merge it with the day after.
  EXPECT_EQ(tw_server::server_day_of(8 * 3600, 9 * 3600), -1);
}

TEST_F(MissionRequestsTest, TheTokenRuleAndBadFieldsChangeNothing) {
  clock_ = 20000 * DAY;
  const account a = new_account();
  account wrong = a;
  wrong.token = std::string(64, '0');
  EXPECT_EQ(post(NAME, as(wrong, daily())).items, (items{"", "-1"}));
  EXPECT_EQ(post(NAME, as(a, {{"db_idx", "zero"}})).status, 400);
  EXPECT_EQ(post(NAME, as(a, {})).status, 400);
  // Neither used up the day's reset.
  EXPECT_EQ(post(NAME, as(a, daily())).items[2], "1");
}

}  // namespace
