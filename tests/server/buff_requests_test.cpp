#include <gtest/gtest.h>

#include "tests/server/server_fixture.h"

namespace {

using namespace tw_server_test;
using items = std::vector<std::string>;

using BuffRequestsTest = server_test;

constexpr const char* NAME = "buff_goldy_refresh2_req";

fields goldy(const std::string& in_hour, const std::string& in_req_id = "") {
  fields f = {{"hour", in_hour}, {"db_idx", "0"}};
  if (!in_req_id.empty()) f.emplace_back("req_id", in_req_id);
  return f;
}

TEST_F(BuffRequestsTest, AGrantAddsHoursThatCountDownWithTheClock) {
  const account a = new_account();
  EXPECT_EQ(post(NAME, as(a, goldy("-1"))).items, (items{"", "1", "0"}));  // none yet
  EXPECT_EQ(post(NAME, as(a, goldy("2", "g1"))).items, (items{"", "1", "7200"}));
  clock_ += 600;
  EXPECT_EQ(post(NAME, as(a, goldy("-1"))).items, (items{"", "1", "6600"}));
  // A second grant adds to what is left; one given after the end starts from now.
  EXPECT_EQ(post(NAME, as(a, goldy("1", "g2"))).items, (items{"", "1", "10200"}));
  clock_ += 20000;
  EXPECT_EQ(post(NAME, as(a, goldy("-1"))).items, (items{"", "1", "0"}));
  EXPECT_EQ(post(NAME, as(a, goldy("1", "g3"))).items, (items{"", "1", "3600"}));
  // Another account's blessing is its own.
  const account b = new_account();
  EXPECT_EQ(post(NAME, as(b, goldy("-1"))).items, (items{"", "1", "0"}));
}

TEST_F(BuffRequestsTest, ARepeatedRequestIdAddsOnce) {
  const account a = new_account();
  EXPECT_EQ(post(NAME, as(a, goldy("3", "lost-answer"))).items, (items{"", "1", "10800"}));
  clock_ += 5;
  // The client sends the same grant again after its answer was lost: the time left, nothing added.
  EXPECT_EQ(post(NAME, as(a, goldy("3", "lost-answer"))).items, (items{"", "1", "10795"}));
  // The same id from another account is that account's own grant.
  const account b = new_account();
  EXPECT_EQ(post(NAME, as(b, goldy("3", "lost-answer"))).items, (items{"", "1", "10800"}));
}

TEST_F(BuffRequestsTest, TheTokenRuleAndBadFieldsChangeNothing) {
  const account a = new_account();
  account wrong = a;
  wrong.token = std::string(64, '0');
  EXPECT_EQ(post(NAME, as(wrong, goldy("5", "x"))).items, (items{"", "-1"}));
  EXPECT_EQ(post(NAME, {{"uid", a.uid}, {"hour", "5"}, {"db_idx", "0"}}).items, (items{"", "-1"}));  // no token
  EXPECT_EQ(post(NAME, as(a, goldy("abc"))).status, 400);
  EXPECT_EQ(post(NAME, as(a, goldy("-2"))).status, 400);
  EXPECT_EQ(post(NAME, as(a, goldy("1", "has space"))).status, 400);
  EXPECT_EQ(post(NAME, as(a, goldy("-1"))).items, (items{"", "1", "0"}));
  // The refused grant's id was not used up.
  EXPECT_EQ(post(NAME, as(a, goldy("5", "x"))).items, (items{"", "1", "18000"}));
}

}  // namespace
