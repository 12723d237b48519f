// The account side of the login against the local game server: nicknames (the device's rule,
// the server's answers, short answers), service terms, and the sign-in paths of a guest and of
// a player with a stored platform id.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/rich_text.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/features/login/enums.h"
#include "src/features/login/ui/loading_gauge.h"
#include "src/services/net/nickname_rule.h"
#include "src/services/net/platform_mgr.h"
#include "src/model/player/user_info_mgr.h"
#include "tests/services/net/live_server.h"
#include "tests/support/enum_table_check.h"

namespace {

using index = ns_popup::popup_enum::index;
using ns_network::nickname_rule;

TEST(LoginStateTest, EveryStateHasItsName) {
  using ns_scene_login::enums;
  using state = enums::state_type;
  EXPECT_EQ(tw_test::enum_table_faults(enums::STATE_NAMES, state::ACCOUNT_MAKE, state::END), std::vector<std::string>{});
  EXPECT_STREQ(enums::name(state::SERVER_SAVE_DATA_LOAD), "SERVER_SAVE_DATA_LOAD");
  EXPECT_STREQ(enums::name(state::NONE), "");
}

TEST(NicknameRuleTest, LengthInUtf16UnitsAndRefusedCharacters) {
  struct row {
    std::string text;
    bool ok;
  };
  const std::string emoji = "\xF0\x9F\x98\x80";  // two UTF-16 units
  std::string eight_emoji, nine_emoji;
  for (int i = 0; i < 8; ++i) eight_emoji += emoji;
  nine_emoji = eight_emoji + emoji;
  std::string sixteen_hangul;
  for (int i = 0; i < 16; ++i) sixteen_hangul += "\xEA\xB0\x80";
  const std::vector<row> rows = {
      {"a", true},
      {std::string(16, 'a'), true},
      {std::string(17, 'a'), false},
      {"", false},
      {sixteen_hangul, true},
      {sixteen_hangul + "a", false},
      {eight_emoji, true},
      {nine_emoji, false},
      {"{1}", true},
      {"a|b", false},
      {"a<b", false},
      {"a,b", false},  // a ranking row packs the name with commas
      {"a\tb", false},
      {"a\x7f", false},
      {"a\xC2\x85", false},   // C1 control
      {"a\xC3", false},       // cut sequence
      {"a\xC0\xAF", false},   // overlong
      {"\xED\xA0\x80", false}  // surrogate
  };
  for (const row& r : rows) EXPECT_EQ(nickname_rule::is_valid(r.text), r.ok) << r.text;
  EXPECT_EQ(nickname_rule::utf16_length(eight_emoji), 16);
}

TEST(NicknameTextTest, PlaceholdersFillInOnePassAndPlayerTextOpensNoTag) {
  EXPECT_EQ(lang_mgr::fill_placeholders("{0} or {1}?", {"{1}", "Bo"}), "{1} or Bo?");
  EXPECT_EQ(lang_mgr::fill_placeholders("{0}{2}{x}", {"a"}), "a{2}{x}");
  const std::string shown = util_mgr::instance().escape_rich_text("<b>x</b>");
  const auto runs = engine::ui::rich_text::parse(shown);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_FALSE(runs[0].bold);
}

TEST(LoadingGaugeTextTest, DotsStandBeforeTheNumber) {
  EXPECT_EQ(ns_scene_login::loading_gauge::str_text(0, 42), "Loading42%");
  EXPECT_EQ(ns_scene_login::loading_gauge::str_text(3, 100), "Loading...100%");
  EXPECT_EQ(ns_scene_login::loading_gauge::str_text(-1, 0), "Loading0%");
}

class LoginRequestsTest : public live_server_fixture {
 protected:
  void SetUp() override {
    live_server_fixture::SetUp();
    auto& s = session();
    s.event_nickname_exist.add(this, &LoginRequestsTest::onExist);
    s.event_nickname_set_succ.add(this, &LoginRequestsTest::onSet);
    s.event_service_terms_succ.add(this, &LoginRequestsTest::onTerms);
    s.event_platform_login_succ.add(this, &LoginRequestsTest::onPlatform);
    s.event_ip_get_succ.add(this, &LoginRequestsTest::onIp);
    // The address list first, as the login asks for it.
    ASSERT_TRUE(s.ip_get());
    ASSERT_TRUE(run_until([&] { return has_ip_; }, 10.0));
  }
  void TearDown() override {
    auto& s = session();
    s.event_nickname_exist.remove(this, &LoginRequestsTest::onExist);
    s.event_nickname_set_succ.remove(this, &LoginRequestsTest::onSet);
    s.event_service_terms_succ.remove(this, &LoginRequestsTest::onTerms);
    s.event_platform_login_succ.remove(this, &LoginRequestsTest::onPlatform);
    s.event_ip_get_succ.remove(this, &LoginRequestsTest::onIp);
    close_popups();
    ns_popup::popup_mgr::instance().remove_item(index::SERVICE_TERMS);
    live_server_fixture::TearDown();
  }
  void onExist(bool in_taken) { exists_.push_back(in_taken); }
  void onSet() { ++sets_; }
  void onTerms() { ++terms_; }
  void onPlatform() { ++platform_; }
  void onIp() { has_ip_ = true; }
  void fault(const std::string& in_name, const std::string& in_text) {
    control("fault", {{"name", in_name}, {"mode", "text"}, {"text", in_text}, {"count", "1"}});
  }

  std::vector<bool> exists_;
  int sets_ = 0;
  int terms_ = 0;
  int platform_ = 0;
  bool has_ip_ = false;
};

TEST_F(LoginRequestsTest, ANicknameIsCheckedSetOnceAndRefusedWhenTaken) {
  sign_up();
  ASSERT_TRUE(session().nickname_exist("Bo{1}"));
  ASSERT_TRUE(run_until([&] { return !exists_.empty(); }, 10.0));
  EXPECT_FALSE(exists_.back());
  // Refused on the device: nothing is sent.
  EXPECT_FALSE(session().nickname_set("a|b"));
  EXPECT_FALSE(session().nickname_set(std::string(17, 'a')));
  ASSERT_TRUE(session().nickname_set("Bo{1}"));
  ASSERT_TRUE(run_until([&] { return sets_ == 1; }, 10.0));
  EXPECT_EQ(game_info_mgr::instance().nickname(), "Bo{1}");
  ASSERT_TRUE(session().nickname_exist("Bo{1}"));
  ASSERT_TRUE(run_until([&] { return exists_.size() == 2; }, 10.0));
  EXPECT_TRUE(exists_.back());
  // The account has its nickname: a second set is refused by the server, no event.
  ASSERT_TRUE(session().nickname_set("Other"));
  run_until([] { return false; }, 1.0);
  EXPECT_EQ(sets_, 1);
  EXPECT_EQ(game_info_mgr::instance().nickname(), "Bo{1}");
  EXPECT_FALSE(game_info_mgr::instance().is_error());
}

// Answers shorter than their handler reads end in the relogin popup naming the handler, so the
// login does not wait for an event that never comes.
TEST_F(LoginRequestsTest, ShortLoginAndAccountAnswersAreServerErrorsNamingTheHandler) {
  sign_up();
  struct row {
    const char* request;
    const char* body;
    std::function<bool()> send;
    const char* reason;
  };
  const std::vector<row> rows = {
      {"login_req", "|1|0|-1", [] { return session().login(); }, "onLoginAns obj_list"},
      {"register_req", "|1|0", [] { return session().register_account(); }, "onRegisterAns obj_list"},
      {"nickname_set_req", "|1", [] { return session().nickname_set("Cy"); }, "nickname_set_ans"},
      {"nickname_exist_req", "|", [] { return session().nickname_exist("Cy"); }, "onNicknameExistAns obj_list"},
  };
  for (const row& r : rows) {
    fault(r.request, r.body);
    ASSERT_TRUE(r.send()) << r.request;
    EXPECT_TRUE(run_until([] { return ns_popup::popup_mgr::instance().is_show(index::RELOGIN); }, 10.0))
        << r.request;
    EXPECT_EQ(session().last_reason(), r.reason);
    close_popups();
    main().reset(false);
    lib_network::http_connect_best_redis::instance()->reset(false);
    game_info_mgr::instance().set_is_error(false);
  }
}

TEST_F(LoginRequestsTest, ServiceTermsAreAskedForUntilAgreedAndTheAgreementCarriesToTheAccount) {
  auto& info = game_info_mgr::instance();
  info.set_uid(session().make_uid(false));
  ASSERT_TRUE(session().service_terms_version_get());
  ASSERT_TRUE(run_until([] { return ns_popup::popup_mgr::instance().is_show(index::SERVICE_TERMS); }, 10.0));
  EXPECT_EQ(terms_, 0);
  ASSERT_TRUE(session().service_terms_version_set());
  ASSERT_TRUE(session().service_terms_version_get());
  ASSERT_TRUE(run_until([&] { return terms_ == 1; }, 10.0));
}

// The guest path: a new guest gets a device uid; a player with a stored platform id continues
// with it as if it had signed in (the server knows no account for it: the device's account is
// linked after the login).
TEST_F(LoginRequestsTest, TheGuestPathOfAGuestAndOfAPlatformPlayer) {
  auto& info = game_info_mgr::instance();
  auto& platform = ns_platform::platform_mgr::instance();
  info.set_uid("");
  info.set_platform_id("");
  ASSERT_TRUE(platform.guest_login());
  EXPECT_EQ(platform_, 1);
  EXPECT_EQ(info.uid().size(), 16u);
  const std::string uid = info.uid();
  ASSERT_TRUE(platform.guest_login());
  EXPECT_EQ(info.uid(), uid);

  info.set_platform_id("P-42");
  ASSERT_TRUE(platform.guest_login());
  EXPECT_EQ(info.platform_id_new(), "P-42");
  ASSERT_TRUE(run_until([&] { return platform_ == 3; }, 10.0));
  EXPECT_TRUE(session().is_new_user_from_guest());
  EXPECT_EQ(info.platform_id(), "P-42");
  EXPECT_EQ(info.uid(), uid);
}

// The paid change and the reset are player requests: they carry the login's token and the
// server refuses them under any other. The price is taken once the server took the name.
TEST_F(LoginRequestsTest, ThePaidChangeAndTheResetCarryTheTokenTheServerChecks) {
  sign_up();
  auto& wallet = ns_user::user_info_mgr::instance();
  wallet.set_goods(ns_goods::goods_enum::goods_type::STAR_STONE, 600, "test");
  ASSERT_TRUE(session().nickname_change("Dee"));
  ASSERT_TRUE(run_until([] { return game_info_mgr::instance().nickname() == "Dee"; }, 10.0));
  EXPECT_EQ(wallet.starstone(), 100);

  // Another token: the server answers -1 and changes nothing; the reset ends in the relogin popup.
  session().set_access_token(std::string(64, 'a'));
  ASSERT_TRUE(session().nickname_change("Eve"));
  ASSERT_TRUE(run_until([] { return main().items().empty(); }, 10.0));
  EXPECT_EQ(game_info_mgr::instance().nickname(), "Dee");
  EXPECT_EQ(wallet.starstone(), 100);
  ASSERT_TRUE(session().account_reset());
  EXPECT_TRUE(run_until([] { return ns_popup::popup_mgr::instance().is_show(index::RELOGIN); }, 10.0));
  EXPECT_EQ(session().last_reason(), "account_reset ans");
  // Only the change made under the right token took a name.
  EXPECT_EQ(raw_post("/handler/nickname_exist_req.php", {{"nickname", "Dee"}}),
            (std::vector<std::string>{"", "1"}));
  EXPECT_EQ(raw_post("/handler/nickname_exist_req.php", {{"nickname", "Eve"}}),
            (std::vector<std::string>{"", "0"}));
}

}  // namespace
