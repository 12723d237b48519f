// The period products' refresh against a server of its own: a booked period reports its day once
// a day with the day's mail, runs its length and then stops; the clock control and the day-start
// option move its days; the token rule and malformed fields change nothing.
#include <gtest/gtest.h>

#include <string>

#include "tests/server/server_fixture.h"

namespace {

using namespace tw_server_test;
using items = std::vector<std::string>;

constexpr const char* NAME = "goods_period_refresh_req";
constexpr const char* LIST = "message_box_get_req";
constexpr std::int64_t DAY = 24 * 3600;

class GoodsPeriodRequestsTest : public server_test {
 protected:
  reply book(const account& in_who, int in_type, int in_days) {
    return control("period_record",
                   {{"uid", in_who.uid}, {"type", std::to_string(in_type)}, {"days", std::to_string(in_days)}});
  }
  items refresh(const account& in_who) { return post(NAME, as(in_who, {{"db_idx", "0"}})).items; }
  // The account's untaken mails as "reward type/index/amount".
  std::vector<std::string> mails(const account& in_who) {
    const items rows = post(LIST, as(in_who, {{"db_idx", "0"}})).items;
    std::vector<std::string> out;
    for (std::size_t i = 2; i + 4 < rows.size(); i += 5)
      out.push_back(rows[i + 2] + "/" + rows[i + 3] + "/" + rows[i + 4]);
    return out;
  }
};

TEST_F(GoodsPeriodRequestsTest, ABookedPeriodReportsEachDayOnceWithItsMailAndEnds) {
  clock_ = 20000 * DAY + 3600;
  const account a = new_account();
  const account b = new_account();
  const std::string reset = std::to_string(23 * 3600);
  EXPECT_EQ(refresh(a), (items{"", "1", "end", "end", reset, "end"}));

  ASSERT_EQ(book(a, 2, 2).items, (items{"", "1"}));
  // The first request of the first day: delivered, with the first day's key besides.
  EXPECT_EQ(refresh(a), (items{"", "1", "end", "1", "2", "1", "2", "end", reset, "end"}));
  EXPECT_EQ(mails(a), (std::vector<std::string>{"0/1/2200", "0/8/12", "0/9/12", "8/0/2"}));
  EXPECT_EQ(refresh(a), (items{"", "1", "end", "0", "2", "1", "2", "end", reset, "end"}));
  EXPECT_EQ(mails(a).size(), 4u);
  EXPECT_EQ(refresh(b), (items{"", "1", "end", "end", reset, "end"}));  // another account's own

  // The next day: the daily rewards alone; the dwarf product stands in the first section.
  clock_ += DAY;
  ASSERT_EQ(book(a, 1, 30).items, (items{"", "1"}));
  EXPECT_EQ(refresh(a), (items{"", "1", "1", "1", "1", "30", "end", "1", "2", "2", "2", "end", reset, "end"}));
  EXPECT_EQ(mails(a).size(), 4u + 4u + 3u);
  // Past its last day the flame period no longer runs; 0 days ends the dwarf one.
  clock_ += DAY;
  ASSERT_EQ(book(a, 1, 0).items, (items{"", "1"}));
  EXPECT_EQ(refresh(a), (items{"", "1", "end", "end", reset, "end"}));
}

TEST_F(GoodsPeriodRequestsTest, TheClockControlAndTheDayStartMoveItsDays) {
  tw_server::game_server::options o = default_options();
  o.day_start_sec = 9 * 3600;  // 09:00 UTC
  start_server(o);
  clock_ = 20000 * DAY + 8 * 3600;
  const account a = new_account();
  ASSERT_EQ(book(a, 1, 3).items, (items{"", "1"}));
  EXPECT_EQ(refresh(a), (items{"", "1", "1", "1", "1", "3", "end", "end", "3600", "end"}));
  // Across the day start by the clock control: day 2, delivered again.
  ASSERT_EQ(control("clock", {{"offset", "3600"}}).status, 200);
  EXPECT_EQ(refresh(a), (items{"", "1", "1", "1", "2", "3", "end", "end", std::to_string(DAY), "end"}));
  // Moved back before its first day: nothing runs, nothing is mailed.
  ASSERT_EQ(control("clock", {{"offset", std::to_string(-2 * DAY)}}).status, 200);
  const std::size_t before = mails(a).size();
  EXPECT_EQ(refresh(a)[2], "end");
  EXPECT_EQ(mails(a).size(), before);
}

TEST_F(GoodsPeriodRequestsTest, TheTokenRuleAndBadFieldsChangeNothing) {
  clock_ = 20000 * DAY;
  const account a = new_account();
  ASSERT_EQ(book(a, 1, 5).items, (items{"", "1"}));
  account wrong = a;
  wrong.token = std::string(64, '0');
  EXPECT_EQ(post(NAME, as(wrong, {{"db_idx", "0"}})).items, (items{"", "-1"}));
  EXPECT_EQ(post(NAME, as(a, {{"db_idx", "zero"}})).status, 400);
  EXPECT_EQ(post(NAME, as(a, {})).status, 400);
  // None of them took the day's delivery.
  EXPECT_EQ(refresh(a)[2], "1");
  EXPECT_EQ(mails(a).size(), 4u);
  // The control refuses what it cannot book.
  for (const fields& bad :
       {fields{{"uid", a.uid}, {"type", "3"}, {"days", "1"}}, fields{{"uid", a.uid}, {"type", "1"}, {"days", "-1"}},
        fields{{"uid", a.uid}, {"type", "1"}, {"days", "3651"}}, fields{{"uid", a.uid}, {"type", "1"}}}) {
    EXPECT_EQ(control("period_record", bad).status, 400);
  }
  EXPECT_EQ(control("period_record", {{"uid", "1234567890123456"}, {"type", "1"}, {"days", "1"}}).status, 404);
}

}  // namespace
