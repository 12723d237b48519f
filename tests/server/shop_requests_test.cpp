/*
 * Checks how purchases are counted and limited by day, week and month. One test calls the period
 * arithmetic directly; the others post to a server whose clock_ is set first, and some then move
 * time with the clock action. An info answer gives the seconds to the next day, week and month, an
 * "end", product and count pairs, and a last "end". A claim answers 1 and the product, -1 for a
 * wrong token, -2 for a product that cannot be claimed, or -3 when its period is used.
 */
#include "server/shop_requests.h"

#include <gtest/gtest.h>

#include "tests/server/server_fixture.h"

namespace {

using namespace tw_server_test;
using items = std::vector<std::string>;
using period = tw_server::shop_requests::period;

using ShopRequestsTest = server_test;

constexpr const char* INFO = "purchase_info_get_req";
constexpr const char* FREE = "purchase_free_req";
constexpr std::int64_t HOUR = 3600;
constexpr std::int64_t DAY = 24 * HOUR;
// Wednesday 2027-01-13 10:00 UTC.
constexpr std::int64_t WEDNESDAY = 1'799'834'400;

fields info() { return {{"db_idx", "0"}}; }
fields claim(const std::string& in_product) { return {{"product_id", in_product}, {"db_idx", "0"}}; }

// The expected time is the first boundary strictly after now, in UTC seconds; day_start moves each
// boundary that many seconds past midnight.
TEST(ShopPeriods, EachPeriodEndsAtItsNextDayWeekOrMonthStart) {
  struct row {
    period p;
    std::int64_t now;
    std::int64_t day_start;
    std::int64_t next;
    const char* what;
  };
  // The leap row starts at noon on 28 February 2024, so March is 36 hours away (129600 seconds),
  // not 12. With a 09:00 day start, Sunday 08:00 still belongs to Saturday's day, which ends an
  // hour later.
  const row rows[] = {
      {period::day, WEDNESDAY, 0, 1'799'884'800, "the next midnight"},
      {period::week, WEDNESDAY, 0, 1'800'230'400, "the next Monday"},
      {period::month, WEDNESDAY, 0, 1'801'440'000, "February the first"},
      {period::week, 1'800'230'400, 0, 1'800'230'400 + 7 * DAY, "a Monday's own start is the week after's"},
      {period::week, 1'798'758'000, 0, 1'799'020'800, "across a new year"},
      {period::month, 1'798'758'000, 0, 1'798'761'600, "December into January"},
      {period::month, 1'709'121'600, 0, 1'709'251'200, "a leap February ends on March the first"},
      {period::day, 1'800'172'800, 9 * HOUR, 1'800'176'400, "a day starting at 09:00"},
      {period::week, 1'800'172'800, 9 * HOUR, 1'800'262'800, "Sunday 08:00 to Monday 09:00"},
      {period::month, 1'801'472'400 - HOUR, 9 * HOUR, 1'801'472'400, "before the first's day start"},
  };
  for (const row& r : rows) {
    EXPECT_EQ(tw_server::shop_requests::next_period_at(r.p, r.now, r.day_start), r.next) << r.what;
  }
}

TEST_F(ShopRequestsTest, ANewAccountHasTheResetTimesAndNoPurchases) {
  clock_ = WEDNESDAY;
  const account a = new_account();
  // From Wednesday 10:00 it is 14 hours to midnight (50400), 4 days 14 hours to Monday (396000)
  // and 18 days 14 hours to 1 February (1605600).
  EXPECT_EQ(post(INFO, as(a, info())).items, (items{"", "1", "50400", "396000", "1605600", "end", "end"}));
}

TEST_F(ShopRequestsTest, AFreePackageIsClaimedOnceInItsPeriod) {
  clock_ = WEDNESDAY;
  const account a = new_account();
  const account b = new_account();
  EXPECT_EQ(post(FREE, as(a, claim("daily1"))).items, (items{"", "1", "daily1"}));
  EXPECT_EQ(post(FREE, as(a, claim("weekly1"))).items, (items{"", "1", "weekly1"}));
  // A second claim, a product that is not free and one outside the catalogue change nothing.
  EXPECT_EQ(post(FREE, as(a, claim("daily1"))).items, (items{"", "-3"}));
  EXPECT_EQ(post(FREE, as(a, claim("daily2"))).items, (items{"", "-2"}));
  EXPECT_EQ(post(FREE, as(a, claim("star9"))).items, (items{"", "-2"}));
  EXPECT_EQ(post(INFO, as(a, info())).items,
            (items{"", "1", "50400", "396000", "1605600", "end", "daily1", "1", "weekly1", "1", "end"}));
  // Another account's claims are its own.
  EXPECT_EQ(post(FREE, as(b, claim("daily1"))).items, (items{"", "1", "daily1"}));

  // The clock crosses the day: daily1 again, the week's claim stands.
  EXPECT_EQ(control("clock", {{"offset", std::to_string(DAY)}}).status, 200);
  // Thursday 10:00: the day's countdown is the same again, the other two are 86400 shorter, and
  // Wednesday's daily1 has left the list.
  EXPECT_EQ(post(INFO, as(a, info())).items,
            (items{"", "1", "50400", "309600", "1519200", "end", "weekly1", "1", "end"}));
  EXPECT_EQ(post(FREE, as(a, claim("daily1"))).items, (items{"", "1", "daily1"}));
  EXPECT_EQ(post(FREE, as(a, claim("weekly1"))).items, (items{"", "-3"}));
  // Past Monday the week's is free again; a clock moved back counts the later claims still.
  EXPECT_EQ(control("clock", {{"offset", std::to_string(5 * DAY)}}).status, 200);
  // Five days on is Monday 18 January, so the claim of the 13th belongs to the week before.
  EXPECT_EQ(post(FREE, as(a, claim("weekly1"))).items, (items{"", "1", "weekly1"}));
  EXPECT_EQ(control("clock", {{"offset", "0"}}).status, 200);
  EXPECT_EQ(post(FREE, as(a, claim("weekly1"))).items, (items{"", "-3"}));
  // An offset replaces the one before it, so this is Wednesday again, with daily1 claimed. Were
  // offsets added up, the clock would stand on a later day and the claim would be taken.
  EXPECT_EQ(post(FREE, as(a, claim("daily1"))).items, (items{"", "-3"}));
}

TEST_F(ShopRequestsTest, TheTokenRuleAndBadFieldsChangeNothing) {
  clock_ = WEDNESDAY;
  const account a = new_account();
  account wrong = a;
  wrong.token = std::string(64, '0');
  EXPECT_EQ(post(INFO, as(wrong, info())).items, (items{"", "-1"}));
  EXPECT_EQ(post(FREE, as(wrong, claim("daily1"))).items, (items{"", "-1"}));
  EXPECT_EQ(post(INFO, as(a, {{"db_idx", "zero"}})).status, 400);
  EXPECT_EQ(post(FREE, as(a, {{"db_idx", "0"}})).status, 400);
  EXPECT_EQ(post(FREE, as(a, {{"product_id", "daily1"}, {"db_idx", "x"}})).status, 400);
  // The space makes the id malformed, hence 400 and not the -2 of a well-formed unknown id.
  EXPECT_EQ(post(FREE, as(a, {{"product_id", "daily 1"}, {"db_idx", "0"}})).status, 400);
  // None of them used up the day's claim.
  EXPECT_EQ(post(FREE, as(a, claim("daily1"))).items, (items{"", "1", "daily1"}));
}

TEST_F(ShopRequestsTest, ASeededPurchaseCountsInItsProductsPeriod) {
  clock_ = WEDNESDAY;
  const account a = new_account();
  for (const char* product : {"star2x1", "star2x1", "daily2", "grow_pass3"})
    EXPECT_EQ(control("purchase_record", {{"uid", a.uid}, {"product", product}}).status, 200) << product;
  // The control action also records products that are not free, and a repeat adds to the count:
  // star2x1 shows 2.
  EXPECT_EQ(post(INFO, as(a, info())).items, (items{"", "1", "50400", "396000", "1605600", "end", "star2x1", "2",
                                                    "daily2", "1", "grow_pass3", "1", "end"}));
  // A seeded daily1 is the day's claim.
  EXPECT_EQ(control("purchase_record", {{"uid", a.uid}, {"product", "daily1"}}).status, 200);
  EXPECT_EQ(post(FREE, as(a, claim("daily1"))).items, (items{"", "-3"}));
  // Forty days on only the products that never reset are left.
  EXPECT_EQ(control("clock", {{"offset", std::to_string(40 * DAY)}}).status, 200);
  const items later = post(INFO, as(a, info())).items;
  // Five items are skipped: the blank, the 1 and the three countdowns. The comparison starts at
  // the first "end".
  EXPECT_EQ(items(later.begin() + 5, later.end()), (items{"end", "star2x1", "2", "grow_pass3", "1", "end"}));

  EXPECT_EQ(control("purchase_record", {{"uid", a.uid}, {"product", "star7"}}).status, 400);
  EXPECT_EQ(control("purchase_record", {{"uid", "1234"}, {"product", "star1"}}).status, 404);
}

}  // namespace
