// The address list: rotation over the enabled addresses from the random start, the fall-back to
// the sub list and to FAIL, which addresses are taken at all, and the further and ranking ones.
#include "src/services/net/ip_info_mgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using lib_network::ip_info_mgr;

class IpInfoMgrTest : public ::testing::Test {
 protected:
  void SetUp() override { ips().reset_for_test(); }
  void TearDown() override { ips().reset_for_test(); }
  static ip_info_mgr& ips() { return ip_info_mgr::instance(); }
  static std::string tmpl(const std::string& in_base) { return in_base + "/handler/{0}.php"; }
  // The next n pops.
  static std::vector<std::string> pops(int n) {
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) out.push_back(ips().pop_full_ip());
    return out;
  }
};

TEST_F(IpInfoMgrTest, PopsCycleThroughEnabledAddressesThenFallBack) {
  EXPECT_EQ(ips().pop_full_ip(), "");  // before the first answer: nothing, FAIL
  EXPECT_EQ(ips().current_type(), ip_info_mgr::type::FAIL);
  EXPECT_FALSE(ips().add_main_ip("https://a.example"));

  ips().reset();
  const std::string a = "https://a.example", b = "https://b.example", c = "http://127.0.0.1:4000", s = "https://s.example";
  ASSERT_TRUE(ips().add_main_ip(a));
  ASSERT_TRUE(ips().add_main_ip(b));
  ASSERT_TRUE(ips().add_main_ip(c));
  EXPECT_FALSE(ips().add_main_ip(a));  // one entry per address
  ASSERT_TRUE(ips().add_sub_ip(s));
  EXPECT_TRUE(ips().add_sub_ip(a));  // the same address may stand in both lists
  ASSERT_TRUE(ips().refresh());
  while (ips().ip_index() != 1) ips().pop_full_ip();  // as if refresh had chosen position 1
  EXPECT_EQ(pops(4), (std::vector<std::string>{tmpl(b), tmpl(c), tmpl(a), tmpl(b)}));

  // A failure of the request that went to A disables A, though B and C were handed out since.
  ASSERT_TRUE(ips().set_disable_item(tmpl(a)));
  EXPECT_EQ(pops(3), (std::vector<std::string>{tmpl(c), tmpl(b), tmpl(c)}));
  ASSERT_TRUE(ips().set_disable_prev_item());  // C, handed out last
  EXPECT_EQ(pops(2), (std::vector<std::string>{tmpl(b), tmpl(b)}));
  ASSERT_TRUE(ips().set_disable_prev_item());
  // The main list is spent: the sub list, A again there, then nothing.
  EXPECT_EQ(pops(3), (std::vector<std::string>{tmpl(s), tmpl(a), tmpl(s)}));
  EXPECT_EQ(ips().current_type(), ip_info_mgr::type::SUB);
  ASSERT_TRUE(ips().set_disable_item(tmpl(s)));
  ASSERT_TRUE(ips().set_disable_item(tmpl(a)));
  EXPECT_EQ(ips().pop_full_ip(), "");
  EXPECT_EQ(ips().current_type(), ip_info_mgr::type::FAIL);
  EXPECT_FALSE(ips().set_disable_prev_item());
  EXPECT_FALSE(ips().refresh());
}

TEST_F(IpInfoMgrTest, OnlyUsableBasesAreTaken) {
  ips().reset();
  const struct {
    const char* base;
    bool taken;
  } cases[] = {
      {"https://game.example", true},
      {"https://game.example:8443/api", true},
      {"http://127.0.0.1:4000", true},
      {"http://localhost:4000", true},
      {"http://[::1]:4000", true},
      {"http://game.example", false},      // plain http off this machine
      {"http://127.0.0.1.example", false},  // not a loopback address
      {"https://game.example/{0}", false},
      {"https://game.example/?x=1", false},
      {"https://game.example/#top", false},
      {"https://user@game.example", false},
      {"ftp://game.example", false},
      {"https://game .example", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(ips().add_main_ip(c.base), c.taken) << c.base;
}

TEST_F(IpInfoMgrTest, FurtherAndRankingAddresses) {
  ips().set_redis_ip("https://rank.example");
  EXPECT_EQ(ips().redis_ip(), "https://rank.example/handler/{0}.php");
  ips().set_redis_ip("");
  ips().set_redis_ip("http://rank.example");  // refused: the template stays
  EXPECT_EQ(ips().redis_ip(), "https://rank.example/handler/{0}.php");
  ips().reset();
  ips().set_pay_ip("https://pay.example");
  EXPECT_EQ(ips().pay_ip(), "https://pay.example");
  ips().set_pay_ip("");
  EXPECT_EQ(ips().pay_ip(), "https://pay.example");
  ips().reset();  // clears the further address, keeps the ranking one
  EXPECT_EQ(ips().pay_ip(), "");
  EXPECT_EQ(ips().redis_ip(), "https://rank.example/handler/{0}.php");
}

}  // namespace
