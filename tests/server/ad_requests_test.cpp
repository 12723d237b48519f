#include <gtest/gtest.h>

#include "tests/server/server_fixture.h"

namespace {

using namespace tw_server_test;
using items = std::vector<std::string>;

using AdRequestsTest = server_test;

constexpr const char* NAME = "ad_refresh_req";
constexpr std::int64_t DAY = 24 * 3600;

fields ad_refresh() { return {{"db_idx", "0"}}; }

TEST_F(AdRequestsTest, ANewDayIsReportedOnceWithTheSecondsToTheNext) {
  clock_ = 20000 * DAY + 3600;  // 01:00 UTC
  const account a = new_account();
  EXPECT_EQ(post(NAME, as(a, ad_refresh())).items, (items{"", "1", "1", std::to_string(23 * 3600)}));
  clock_ += 600;
  EXPECT_EQ(post(NAME, as(a, ad_refresh())).items, (items{"", "1", "0", std::to_string(23 * 3600 - 600)}));
  // The last second of the day, then the first of the next.
  clock_ = 20001 * DAY - 1;
  EXPECT_EQ(post(NAME, as(a, ad_refresh())).items, (items{"", "1", "0", "1"}));
  clock_ += 1;
  EXPECT_EQ(post(NAME, as(a, ad_refresh())).items, (items{"", "1", "1", std::to_string(DAY)}));
  EXPECT_EQ(post(NAME, as(a, ad_refresh())).items, (items{"", "1", "0", std::to_string(DAY)}));
  // Another account hears of the day itself.
  const account b = new_account();
  EXPECT_EQ(post(NAME, as(b, ad_refresh())).items, (items{"", "1", "1", std::to_string(DAY)}));
}

TEST_F(AdRequestsTest, ThePeriodTurnsOverAtTheServerDayStartWithTheDailyMissions) {
  tw_server::game_server::options o = default_options();
  o.day_start_sec = 9 * 3600;  // 09:00 UTC
  start_server(o);
  clock_ = 20000 * DAY + 8 * 3600;
  const account a = new_account();
  const fields daily = {{"db_idx", "0"}};
  EXPECT_EQ(post(NAME, as(a, ad_refresh())).items, (items{"", "1", "1", "3600"}));
  EXPECT_EQ(post("mission_daily_refresh_req", as(a, daily)).items[2], "1");
  // Across midnight UTC on the clock control: still the same server day for both.
  EXPECT_EQ(control("clock", {{"offset", std::to_string(-9 * 3600)}}).status, 200);
  EXPECT_EQ(post(NAME, as(a, ad_refresh())).items, (items{"", "1", "0", std::to_string(10 * 3600)}));
  EXPECT_EQ(post("mission_daily_refresh_req", as(a, daily)).items[2], "0");
  // Across 09:00: a new day for both, reported once, a whole day to the next.
  EXPECT_EQ(control("clock", {{"offset", "3600"}}).status, 200);
  EXPECT_EQ(post(NAME, as(a, ad_refresh())).items, (items{"", "1", "1", std::to_string(DAY)}));
  EXPECT_EQ(post(NAME, as(a, ad_refresh())).items[2], "0");
  const items mission = post("mission_daily_refresh_req", as(a, daily)).items;
  EXPECT_EQ(mission, (items{"", "1", "1", std::to_string(DAY)}));
}

TEST_F(AdRequestsTest, TheTokenRuleAndBadFieldsChangeNothing) {
  const account a = new_account();
  account wrong = a;
  wrong.token = std::string(64, '0');
  EXPECT_EQ(post(NAME, as(wrong, ad_refresh())).items, (items{"", "-1"}));
  EXPECT_EQ(post(NAME, {{"uid", a.uid}, {"db_idx", "0"}}).items, (items{"", "-1"}));  // no token
  EXPECT_EQ(post(NAME, as(a, {{"db_idx", "x"}})).status, 400);
  EXPECT_EQ(post(NAME, as(a, {})).status, 400);
  // None of the refused requests used up the account's report of the day.
  EXPECT_EQ(post(NAME, as(a, ad_refresh())).items.at(2), "1");
}

}  // namespace
