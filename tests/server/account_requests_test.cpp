#include <gtest/gtest.h>

#include <regex>

#include "server/access_tokens.h"
#include "server/store.h"
#include "tests/server/server_fixture.h"

namespace {

using namespace tw_server_test;
using items = std::vector<std::string>;

using AccountRequestsTest = server_test;

// The login chain as the client runs it: no account, account creation with a uid of the server's
// own, registration, then logins that count up and hand out a new token each time.
TEST_F(AccountRequestsTest, LoginChainAnswersTheShapesTheClientReads) {
  EXPECT_EQ(post("login_req", {{"uid", "1111222233334444"}}).items, (items{"", "0", "-1", "-1", "-1", "-1", "-1"}));

  const reply made = post("account_register_req", {{"uid", "1111222233334444"}});
  ASSERT_EQ(made.items.size(), 3u);
  EXPECT_EQ(made.items[1], "1");
  const std::string uid = made.items[2];
  EXPECT_TRUE(std::regex_match(uid, std::regex("[0-9]{16}"))) << uid;
  EXPECT_NE(uid, "1111222233334444");  // the server draws its own
  // Made but not registered: still no account to log in to.
  EXPECT_EQ(post("login_req", {{"uid", uid}}).items[1], "0");

  const reply registered = post("register_req", {{"uid", uid}, {"version", "1.2.3"}, {"server_type", "0"}});
  ASSERT_EQ(registered.items.size(), 5u);
  EXPECT_EQ(registered.items[1], "1");
  EXPECT_EQ(registered.items[2], "0");  // database index
  EXPECT_EQ(registered.items[3], "1");  // login count
  EXPECT_TRUE(std::regex_match(registered.items[4], std::regex("[0-9a-f]{64}")));
  // A second registration of the same uid is refused, still five items long.
  EXPECT_EQ(post("register_req", {{"uid", uid}, {"version", "1.2.3"}, {"server_type", "0"}}).items,
            (items{"", "0", "-1", "-1", "-1"}));

  const reply login = post("login_req", {{"uid", uid}});
  ASSERT_EQ(login.items.size(), 7u);
  EXPECT_EQ(login.items[1], "1");
  EXPECT_EQ(login.items[2], "0");
  EXPECT_EQ(login.items[3], "-1");  // no nickname yet
  EXPECT_EQ(login.items[4], "2");
  EXPECT_EQ(login.items[5], "1.2.3");
  EXPECT_NE(login.items[6], registered.items[4]);
  EXPECT_EQ(post("login_req", {{"uid", uid}}).items[4], "3");

  // The older tokens still work (another device's login is the server-state check's to report).
  EXPECT_EQ(post("load_req", as({uid, registered.items[4]}, {{"db_idx", "0"}})).items[1], "0");
  EXPECT_NE(post("account_register_req", {{"uid", "t1"}}).items[2], uid);
}

TEST_F(AccountRequestsTest, TokensAreKeptHashedAndTheOldestLapse) {
  const account a = new_account();
  std::vector<std::string> tokens = {a.token};
  for (int i = 0; i < tw_server::access_tokens::KEPT_PER_ACCOUNT; ++i)
    tokens.push_back(post("login_req", {{"uid", a.uid}}).items[6]);
  EXPECT_EQ(post("load_req", as({a.uid, tokens.front()}, {{"db_idx", "0"}})).items, (items{"", "-1"}));
  EXPECT_EQ(post("load_req", as({a.uid, tokens[1]}, {{"db_idx", "0"}})).items[1], "0");
  server_->db().read([&](tw_server::sql_connection& db) {
    tw_server::sql_statement s = db.prepare("SELECT token_hash FROM access_token WHERE uid = ?1");
    s.bind_all(a.uid);
    int rows = 0;
    while (s.step()) {
      ++rows;
      for (const auto& t : tokens) EXPECT_NE(s.column_text(0), t);
    }
    EXPECT_EQ(rows, tw_server::access_tokens::KEPT_PER_ACCOUNT);
  });
}

TEST_F(AccountRequestsTest, Nicknames) {
  const account a = new_account();
  const account b = new_account();
  EXPECT_EQ(post("nickname_exist_req", {{"nickname", "Ari"}}).items, (items{"", "0"}));
  EXPECT_EQ(post("nickname_set_req", as(a, {{"nickname", "Ari"}})).items, (items{"", "1", "Ari"}));
  EXPECT_EQ(post("nickname_exist_req", {{"nickname", "Ari"}}).items, (items{"", "1"}));
  EXPECT_EQ(post("login_req", {{"uid", a.uid}}).items[3], "Ari");
  // Taken, reserved, or a second first nickname: refused with three items.
  EXPECT_EQ(post("nickname_set_req", as(b, {{"nickname", "Ari"}})).items, (items{"", "0", "-1"}));
  EXPECT_EQ(post("nickname_set_req", as(b, {{"nickname", "end"}})).items, (items{"", "0", "-1"}));
  EXPECT_EQ(post("nickname_set_req", as(b, {{"nickname", "-1"}})).items, (items{"", "0", "-1"}));
  EXPECT_EQ(post("nickname_set_req", as(a, {{"nickname", "Bo"}})).items, (items{"", "0", "-1"}));
  EXPECT_EQ(post("nickname_set_req", as(a, {{"nickname", "Ari"}})).items, (items{"", "1", "Ari"}));
  // The paid change takes any free name, once the account's own is gone the old one is free.
  EXPECT_EQ(post("nickname_change_req", as(a, {{"nickname", "Bo"}, {"db_idx", "0"}})).items, (items{"", "1", "Bo"}));
  EXPECT_EQ(post("nickname_change_req", as(b, {{"nickname", "Bo"}, {"db_idx", "0"}})).items, (items{"", "0", "-1"}));
  EXPECT_EQ(post("nickname_exist_req", {{"nickname", "Ari"}}).items[1], "0");
  // 16 UTF-16 code units pass, 17 do not (an emoji counts two).
  const std::string hangul16 = [] {
    std::string s;
    for (int i = 0; i < 16; ++i) s += "\xED\x95\x9C";
    return s;
  }();
  EXPECT_EQ(post("nickname_set_req", as(b, {{"nickname", hangul16}})).items[1], "1");
  EXPECT_EQ(post("nickname_exist_req", {{"nickname", "123456789012345\xF0\x9F\x98\x80"}}).status, 400);
  EXPECT_EQ(post("nickname_exist_req", {{"nickname", "tab\there"}}).status, 400);
  // A comma would split a ranking row's packed team, a pipe the answer, "<" open a rich-text tag.
  for (const char* name : {"a,b", "a|b", "a<b"}) {
    EXPECT_EQ(post("nickname_exist_req", {{"nickname", name}}).status, 400) << name;
    EXPECT_EQ(post("nickname_change_req", as(a, {{"nickname", name}, {"db_idx", "0"}})).status, 400) << name;
  }
  EXPECT_EQ(post("nickname_get_req", {{"uid", a.uid}}).items, (items{"", "Bo", a.uid}));
  EXPECT_EQ(post("nickname_get_req", {{"uid", "9999999999999999"}}).items, (items{"", "-1"}));
}

TEST_F(AccountRequestsTest, PlatformLinks) {
  const account a = new_account();
  const account b = new_account();
  EXPECT_EQ(post("uid_get_req", {{"type", "1"}, {"platform_id", "g-1"}}).items, (items{"", "-1"}));
  EXPECT_EQ(post("platform_add_req", as(a, {{"type", "1"}, {"platform_id", "g-1"}})).items, (items{"", "1", "g-1"}));
  EXPECT_EQ(post("uid_get_req", {{"type", "1"}, {"platform_id", "g-1"}}).items, (items{"", a.uid}));
  // Linking again is harmless; another account cannot take the id; a linked account keeps its id.
  EXPECT_EQ(post("platform_add_req", as(a, {{"type", "1"}, {"platform_id", "g-1"}})).items[1], "1");
  EXPECT_EQ(post("platform_add_req", as(b, {{"type", "1"}, {"platform_id", "g-1"}})).items, (items{"", "-2"}));
  EXPECT_EQ(post("platform_add_req", as(a, {{"type", "1"}, {"platform_id", "g-2"}})).items, (items{"", "-3"}));
  EXPECT_EQ(post("platform_add_req", as(a, {{"type", "9"}, {"platform_id", "g-2"}})).status, 400);

  // Moving to a new id: the current one (or "none") must be named; four items every time.
  EXPECT_EQ(
      post("platform_update_req", as(a, {{"type", "1"}, {"platform_id", "none"}, {"new_platform_id", "g-3"}})).items,
      (items{"", "-3", "-1", "-1"}));
  EXPECT_EQ(
      post("platform_update_req", as(b, {{"type", "1"}, {"platform_id", "none"}, {"new_platform_id", "g-1"}})).items,
      (items{"", "-2", "-1", "-1"}));
  // The client sends no uid: the account is the token's, and a uid that is sent must be its own.
  const fields move = {{"type", "1"}, {"platform_id", "g-1"}, {"new_platform_id", "g-3"}};
  fields unsent = move;
  unsent.insert(unsent.begin(), {"token", a.token});
  fields other_uid = unsent;
  other_uid.insert(other_uid.begin(), {"uid", b.uid});
  EXPECT_EQ(post("platform_update_req", other_uid).items, (items{"", "-1"}));
  EXPECT_EQ(post("platform_update_req", move).items, (items{"", "-1"}));  // no token
  EXPECT_EQ(post("platform_update_req", unsent).items, (items{"", "1", a.uid, "g-3"}));
  EXPECT_EQ(post("uid_get_req", {{"type", "1"}, {"platform_id", "g-3"}}).items, (items{"", a.uid}));
  EXPECT_EQ(post("uid_get_req", {{"type", "1"}, {"platform_id", "g-1"}}).items, (items{"", "-1"}));
}

TEST_F(AccountRequestsTest, ServiceTermsCarryOverToTheNewAccount) {
  const std::string device_uid = "t5555666677778888";
  EXPECT_EQ(post("service_terms_get_req", {{"uid", device_uid}}).items, (items{"", "1", "0"}));
  EXPECT_EQ(post("service_terms_set_req", {{"uid", device_uid}}).items, (items{"", "1"}));
  EXPECT_EQ(post("service_terms_get_req", {{"uid", device_uid}}).items, (items{"", "1", "1"}));
  const std::string uid = post("account_register_req", {{"uid", device_uid}}).items[2];
  EXPECT_EQ(post("service_terms_get_req", {{"uid", uid}}).items, (items{"", "1", "1"}));
  // New terms: everyone is asked again.
  control("settings", {{"terms_version", "2"}});
  EXPECT_EQ(post("service_terms_get_req", {{"uid", uid}}).items, (items{"", "2", "1"}));
}

TEST_F(AccountRequestsTest, VersionSetIsWhatTheNextLoginReports) {
  const account a = new_account();
  EXPECT_EQ(post("version_set_req", as(a, {{"version", "1.3.0"}})).items, (items{"", "1"}));
  EXPECT_EQ(post("login_req", {{"uid", a.uid}}).items[5], "1.3.0");
  EXPECT_EQ(post("version_set_req", as(a, {{"version", "1.3|0"}})).status, 400);
}

TEST_F(AccountRequestsTest, ConnectCodeMovesTheAccountToTheDevicesPlatformId) {
  const account old_device = new_account();
  const account new_device = new_account();
  const account guest = new_account();
  post("platform_add_req", as(new_device, {{"type", "1"}, {"platform_id", "g-new"}}));

  const reply made = post("connect_code_make_req", as(old_device));
  ASSERT_EQ(made.items.size(), 3u);
  const std::string code = made.items[2];
  EXPECT_TRUE(std::regex_match(code, std::regex("[A-HJ-NP-Z2-9]{10}"))) << code;

  auto input = [&](const account& who, const std::string& c) {
    return post("connect_code_input_req", as(who, {{"code", c}, {"type", "1"}})).items;
  };
  EXPECT_EQ(input(new_device, "AAAAAAAAAA"), (items{"", "-93"}));
  EXPECT_EQ(input(old_device, code), (items{"", "-96"}));
  EXPECT_EQ(input(guest, code), (items{"", "-97"}));
  // Typed in lower case, it is the same code.
  std::string lower = code;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  EXPECT_EQ(input(new_device, lower), (items{"", "1"}));
  EXPECT_EQ(post("uid_get_req", {{"type", "1"}, {"platform_id", "g-new"}}).items, (items{"", old_device.uid}));
  EXPECT_EQ(input(new_device, code), (items{"", "-93"}));  // used up

  // A code lapses after its lifetime.
  post("platform_add_req", as(guest, {{"type", "1"}, {"platform_id", "g-guest"}}));
  const std::string late = post("connect_code_make_req", as(new_device)).items[2];
  clock_ += 3601;
  EXPECT_EQ(input(guest, late), (items{"", "-94"}));
  EXPECT_EQ(input(guest, late), (items{"", "-93"}));
}

}  // namespace
