#include <gtest/gtest.h>

#include "server/attendance_requests.h"
#include "tests/server/server_fixture.h"

namespace {

using namespace tw_server_test;
using items = std::vector<std::string>;

using AttendanceRequestsTest = server_test;

constexpr const char* REFRESH = "attendance_refresh_req";
constexpr const char* TAKE = "attendance_take_req";
constexpr const char* NEWBIE_TAKE = "attendance_newbie_take_req";
constexpr std::int64_t DAY = 24 * 3600;
constexpr std::int64_t DAY_ZERO = 20000 * DAY;

fields player() { return {{"db_idx", "0"}}; }

// The answer of a refresh: normal day, flag and seconds left, then the newbie day and flag.
items refreshed(std::int64_t in_day, int in_taken, std::int64_t in_left, std::int64_t in_newbie, int in_newbie_taken) {
  return {"", "1", std::to_string(in_day), std::to_string(in_taken), std::to_string(in_left), "end",
          std::to_string(in_newbie), std::to_string(in_newbie_taken), "end"};
}

TEST_F(AttendanceRequestsTest, ANewAccountStartsOnDayOneOfBothTracks) {
  clock_ = DAY_ZERO + 3600;
  const account a = new_account();
  EXPECT_EQ(post(REFRESH, as(a, player())).items, refreshed(1, 0, 23 * 3600, 1, 0));
  // Refreshing takes nothing and moves nothing.
  EXPECT_EQ(post(REFRESH, as(a, player())).items, refreshed(1, 0, 23 * 3600, 1, 0));
}

TEST_F(AttendanceRequestsTest, ATakenDayMovesOnAtTheFirstRefreshOfALaterDay) {
  clock_ = DAY_ZERO + 60;
  const account a = new_account();
  EXPECT_EQ(post(TAKE, as(a, player())).items, (items{"", "1", "1"}));
  // A second take the same day is refused and changes nothing.
  EXPECT_EQ(post(TAKE, as(a, player())).items, (items{"", "-2"}));
  EXPECT_EQ(post(REFRESH, as(a, player())).items, refreshed(1, 1, DAY - 60, 1, 0));
  // The next day: the refresh moves the normal track on; the newbie day, never taken, waits.
  clock_ += DAY;
  EXPECT_EQ(post(REFRESH, as(a, player())).items, refreshed(2, 0, DAY - 60, 1, 0));
  EXPECT_EQ(post(REFRESH, as(a, player())).items[2], "2");
  EXPECT_EQ(post(TAKE, as(a, player())).items, (items{"", "1", "2"}));
  // Two days left out move the track on by one day only.
  clock_ += 3 * DAY;
  EXPECT_EQ(post(REFRESH, as(a, player())).items[2], "3");
  // A clock moved back before the day taken moves nothing.
  EXPECT_EQ(post(TAKE, as(a, player())).items, (items{"", "1", "3"}));
  clock_ -= 2 * DAY;
  EXPECT_EQ(post(REFRESH, as(a, player())).items[2], "3");
  EXPECT_EQ(post(REFRESH, as(a, player())).items[3], "1");
}

TEST_F(AttendanceRequestsTest, TheNormalTrackCyclesAndTheNewbieTrackEnds) {
  clock_ = DAY_ZERO;
  const account a = new_account();
  const std::int64_t normal_days = tw_server::attendance_requests::NORMAL_DAYS;
  const std::int64_t newbie_days = tw_server::attendance_requests::NEWBIE_DAYS;
  for (std::int64_t d = 1; d <= normal_days; ++d) {
    post(REFRESH, as(a, player()));
    EXPECT_EQ(post(TAKE, as(a, player())).items, (items{"", "1", std::to_string(d)}));
    if (d <= newbie_days) {
      EXPECT_EQ(post(NEWBIE_TAKE, as(a, player())).items, (items{"", "1", std::to_string(d)}));
    } else {
      EXPECT_EQ(post(NEWBIE_TAKE, as(a, player())).items, (items{"", "-2"}));
    }
    clock_ += DAY;
  }
  // Past day 20 the normal track starts again at 1; the newbie block is empty once it is over.
  EXPECT_EQ(post(REFRESH, as(a, player())).items, (items{"", "1", "1", "0", std::to_string(DAY), "end", "end"}));
}

TEST_F(AttendanceRequestsTest, TheClockControlMovesTheCalendar) {
  clock_ = DAY_ZERO + 600;
  const account a = new_account();
  EXPECT_EQ(post(TAKE, as(a, player())).items, (items{"", "1", "1"}));
  EXPECT_EQ(control("clock", {{"offset", std::to_string(DAY)}}).status, 200);
  EXPECT_EQ(post(REFRESH, as(a, player())).items, refreshed(2, 0, DAY - 600, 1, 0));
  EXPECT_EQ(post(TAKE, as(a, player())).items, (items{"", "1", "2"}));
}

TEST_F(AttendanceRequestsTest, TheTokenRuleAndBadFieldsChangeNothing) {
  clock_ = DAY_ZERO;
  const account a = new_account();
  account wrong = a;
  wrong.token = std::string(64, '0');
  for (const char* name : {REFRESH, TAKE, NEWBIE_TAKE}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(post(name, as(wrong, player())).items, (items{"", "-1"}));
    EXPECT_EQ(post(name, as(a, {{"db_idx", "zero"}})).status, 400);
    EXPECT_EQ(post(name, as(a, {})).status, 400);
  }
  // Nothing was taken.
  EXPECT_EQ(post(REFRESH, as(a, player())).items, refreshed(1, 0, DAY, 1, 0));
}

}  // namespace
