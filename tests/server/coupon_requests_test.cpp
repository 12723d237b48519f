// Coupons against a server of their own: codes seeded by the control action, the result codes of
// a use (unknown, closed, expired, used, a second of the type), each use type's rule, the rewards
// mailed with the use in one transaction, the code read exactly as typed; the token rule and bad
// fields.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/server/server_fixture.h"

namespace {

using namespace tw_server_test;
using items = std::vector<std::string>;

class CouponRequestsTest : public server_test {
 protected:
  // A new type with one reward (goods 1, amount 5) and its first code: the type's number.
  std::string seed_type(const std::string& in_code, int in_use_type, std::int64_t in_expires = 0) {
    const reply r = control("coupon_seed", {{"code", in_code},
                                            {"name", "test"},
                                            {"use_type", std::to_string(in_use_type)},
                                            {"expires", std::to_string(in_expires)},
                                            {"reward_type", "0"},
                                            {"reward_index", "1"},
                                            {"amount", "5"}});
    EXPECT_EQ(r.status, 200);
    return r.items.size() > 2 ? r.items[2] : "";
  }
  void seed_code(const std::string& in_code, const std::string& in_type) {
    EXPECT_EQ(control("coupon_seed", {{"code", in_code}, {"type", in_type}}).items, (items{"", "1", in_type}));
  }
  std::string use(const account& in_who, const std::string& in_code) {
    const reply r = post("coupon_use_req", as(in_who, {{"coupon", in_code}, {"db_idx", "0"}}));
    return r.items.size() > 1 ? r.items[1] : "status " + std::to_string(r.status);
  }
  std::size_t mails(const account& in_who) {
    const items rows = post("message_box_get_req", as(in_who, {{"db_idx", "0"}})).items;
    return rows.size() > 2 ? (rows.size() - 2) / 5 : 0;
  }
};

TEST_F(CouponRequestsTest, EachUseTypeKeepsItsRule) {
  const account a = new_account();
  const account b = new_account();
  struct row {
    const char* name;
    int use_type;
    // The answers of: a's code, a's second code of the type, b's use of a's code, a's code again.
    const char* first;
    const char* second_of_type;
    const char* other_player;
    const char* again;
  };
  const row rows[] = {
      {"closed", 0, "3", "3", "3", "3"},
      {"one of the type, each code once", 1, "1", "6", "5", "5"},
      {"every player, each once", 2, "1", "1", "1", "5"},
      {"several of the type, each code once", 3, "1", "1", "5", "5"},
  };
  int n = 0;
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    const std::string code = "CODE-" + std::to_string(n) + "-AAAAAAAAA";
    const std::string second = "CODE-" + std::to_string(n) + "-BBBBBBBBB";
    ++n;
    const std::string type = seed_type(code, r.use_type);
    seed_code(second, type);
    EXPECT_EQ(use(a, code), r.first);
    EXPECT_EQ(use(a, second), r.second_of_type);
    EXPECT_EQ(use(b, code), r.other_player);
    EXPECT_EQ(use(a, code), r.again);
  }
}

TEST_F(CouponRequestsTest, AUseMailsTheRewardsOnceAndRefusalsMailNothing) {
  const account a = new_account();
  seed_type("GIFT GIFT gift 1", 1);
  EXPECT_EQ(mails(a), 0u);
  EXPECT_EQ(use(a, "NOPE NOPE NOPE 1"), "2");
  EXPECT_EQ(use(a, "gift gift gift 1"), "2") << "the code is matched exactly as typed";
  EXPECT_EQ(mails(a), 0u);
  EXPECT_EQ(use(a, "GIFT GIFT gift 1"), "1");
  EXPECT_EQ(mails(a), 1u);
  EXPECT_EQ(use(a, "GIFT GIFT gift 1"), "5");
  EXPECT_EQ(mails(a), 1u);
}

TEST_F(CouponRequestsTest, AnExpiredCouponIsRefused) {
  const account a = new_account();
  seed_type("LATE-LATE-LATE-1", 3, clock_ + 60);
  seed_type("OVER-OVER-OVER-1", 3, clock_ - 1);
  EXPECT_EQ(use(a, "OVER-OVER-OVER-1"), "4");
  EXPECT_EQ(use(a, "LATE-LATE-LATE-1"), "1");
  EXPECT_EQ(mails(a), 1u);
}

TEST_F(CouponRequestsTest, TheTokenRuleAndBadFields) {
  const account a = new_account();
  seed_type("TOKEN-TOKEN-TOK1", 2);
  account stranger = a;
  stranger.token = std::string(64, 'b');
  EXPECT_EQ(use(stranger, "TOKEN-TOKEN-TOK1"), "-1");
  EXPECT_EQ(post("coupon_use_req", as(a, {{"coupon", "TOKEN-TOKEN-TOK1"}})).status, 400) << "no db_idx";
  EXPECT_EQ(post("coupon_use_req", as(a, {{"db_idx", "0"}})).status, 400) << "no code";
  EXPECT_EQ(post("coupon_use_req", as(a, {{"coupon", std::string(65, 'A')}, {"db_idx", "0"}})).status, 400);
  EXPECT_EQ(mails(a), 0u);
  // A code seeded twice is refused; a code of a type that does not exist too.
  EXPECT_EQ(control("coupon_seed", {{"code", "TOKEN-TOKEN-TOK1"}, {"type", "1"}}).status, 400);
  EXPECT_EQ(control("coupon_seed", {{"code", "FRESH-FRESH-FRE1"}, {"type", "99"}}).status, 400);
}

}  // namespace
