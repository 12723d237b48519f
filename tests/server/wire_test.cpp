/*
 * Holds the server to its rules on the wire: who may make a request, which bodies it accepts and
 * what its log may contain. The refusal tests take a snapshot of the database, send requests that
 * must be refused, and compare a second snapshot with the first. A wrong token gets status 200
 * with the item -1, while a malformed request gets an HTTP error with a text giving the reason.
 * Accounts and reserved saves must be made before the first snapshot, as they write rows
 * themselves.
 */
#include <gtest/gtest.h>

#include "server/store.h"
#include "tests/server/server_fixture.h"

namespace {

using namespace tw_server_test;
using items = std::vector<std::string>;

using WireTest = server_test;

// Everything the database holds, as one text: what "nothing changed" is checked against.
std::string snapshot(tw_server::game_server& in_server) {
  return in_server.db().read([](tw_server::sql_connection& db) {
    std::string out;
    {
      // In SQL, || with a NULL gives NULL, and group_concat leaves NULLs out; coalesce keeps an
      // account without a nickname or platform_id in the text.
      tw_server::sql_statement s = db.prepare(
          "SELECT group_concat(uid || ',' || coalesce(nickname, '') || ',' || coalesce(platform_id, '') || ',' || "
          "client_version || ',' || login_count || ',' || banned, ';') FROM account");
      if (s.step()) out = s.column_text(0);
    }
    // These tables enter by row count, so an added or removed row changes the text.
    for (const char* sql :
         {"SELECT count(*) FROM access_token", "SELECT count(*) FROM service_terms", "SELECT count(*) FROM save_copy",
          "SELECT count(*) FROM save_log", "SELECT count(*) FROM save_reserve", "SELECT count(*) FROM reward_reserve",
          "SELECT count(*) FROM connect_code", "SELECT count(*) FROM goods_log", "SELECT count(*) FROM pick_log",
          "SELECT count(*) FROM debug_log"})
      out += "|" + std::to_string(db.query_int(sql));
    return out;
  });
}

// Every player request, with fields that would be taken with the right token.
const std::vector<std::pair<std::string, fields>>& player_requests() {
  // Built once and returned by reference. uid and token are left out because the caller puts its
  // own in front.
  static const std::vector<std::pair<std::string, fields>> requests = {
      {"exception_info_get_req", {{"lang_type", "0"}, {"db_idx", "0"}}},
      {"platform_add_req", {{"type", "1"}, {"platform_id", "g-9"}}},
      {"platform_update_req", {{"type", "1"}, {"platform_id", "none"}, {"new_platform_id", "g-9"}}},
      {"version_set_req", {{"version", "9.9.9"}}},
      {"nickname_set_req", {{"nickname", "Mallory"}}},
      {"nickname_change_req", {{"nickname", "Mallory"}, {"db_idx", "0"}}},
      {"connect_code_make_req", {}},
      {"connect_code_input_req", {{"code", "ABCDEFGHJK"}, {"type", "1"}}},
      {"account_reset_req", {{"db_idx", "0"}}},
      {"save2_req", {{"need_log", "1"}, {"data", "QUJD"}, {"db_idx", "0"}}},
      {"load_req", {{"db_idx", "0"}}},
      {"load_reserve_req", {{"db_idx", "0"}}},
      {"reward_sub_reserve_get_req", {{"db_idx", "0"}}},
      {"reward_sub_reserve_clean_req", {{"db_idx", "0"}}},
      {"goods_log_req",
       {{"type", "0"}, {"idx", "4"}, {"value", "1"}, {"result", "1"}, {"detail", "-"}, {"db_idx", "0"}}},
      {"pick_log_req", {{"type", "1"}, {"index", "2"}, {"db_idx", "0"}}},
  };
  return requests;
}

TEST_F(WireTest, PlayerRequestsNeedTheTokenOfTheirUid) {
  const account victim = new_account();
  const account other = new_account();
  // A waiting save gives load_reserve_req something to hand out, so a wrong token that was
  // accepted would show.
  control("reserve_save", {{"uid", victim.uid}, {"data", "QUJD"}});
  const std::string before = snapshot(*server_);
  for (const auto& [name, own] : player_requests()) {
    // Four failures for the victim's uid: another account's valid token, the right token with one
    // character more, a plain word, and no token field. The longer token catches a comparison that
    // stops at the expected length.
    for (const fields& who : {fields{{"uid", victim.uid}, {"token", other.token}},
                              fields{{"uid", victim.uid}, {"token", victim.token + "0"}},
                              fields{{"uid", victim.uid}, {"token", "none"}}, fields{{"uid", victim.uid}}}) {
      fields f = who;
      f.insert(f.end(), own.begin(), own.end());
      const reply r = post(name, f);
      EXPECT_EQ(r.status, 200) << name;
      EXPECT_EQ(r.items, (items{"", "-1"})) << name << " " << r.body;
    }
  }
  EXPECT_EQ(snapshot(*server_), before);
  // The same requests with the right token are taken.
  EXPECT_EQ(post("load_reserve_req", as(victim, {{"db_idx", "0"}})).items, (items{"", "1", "QUJD"}));
}

TEST_F(WireTest, BadInputIsAnsweredWithAnErrorAndChangesNothing) {
  const account a = new_account();
  // Nine mebibytes of a valid base64 character, so that size is the only reason to refuse it.
  const std::string big(9 * 1024 * 1024, 'A');
  struct bad {
    std::string path;
    std::string body;
    std::string type;
    int status;
    std::string says;
  };
  const std::string form = "application/x-www-form-urlencoded";
  // uid and token are right here, so save2_req is refused for its data and not with -1.
  const std::string save = "uid=" + a.uid + "&token=" + a.token + "&need_log=0&db_idx=0&data=";
  // Each text pins the reason as well as the status. "uid=12%4" has one hex digit where an escape
  // needs two; "uid=1%7C2" decodes to "1|2", which contains the answer separator.
  const std::vector<bad> cases = {
      {"/handler/nothing_req.php", "", form, 404, "unknown request nothing_req"},
      {"/handler/op_tool_load_req.php", "", form, 403, "operator requests are not served"},
      {"/handler/coupon_reward_add_req.php", "", form, 403, "operator requests are not served"},
      {"/handler/login_req.php?uid=1", "", form, 400, "never in the URL"},
      {"/handler/login_req.php", "", form, 400, "missing field uid"},
      {"/handler/login_req.php", "uid=12%4", form, 400, "malformed percent-encoding"},
      {"/handler/login_req.php", "uid=1&uid=2", form, 400, "given twice"},
      {"/handler/login_req.php", "uid=1%7C2", form, 400, "characters it may not"},
      {"/handler/login_req.php", "{\"uid\":1}", "application/json", 415, "the body is a form"},
      {"/handler/register_req.php", "uid=" + a.uid + "&version=1.0.0&server_type=kr", form, 400, "not a number"},
      {"/handler/save2_req.php", save + "QUJD%", form, 400, "malformed percent-encoding"},
      {"/handler/save2_req.php", save + big, form, 413, "larger than"},
      {"/handler/account_register_req.php", "uid=1&uid=1", form, 400, "given twice"},
      {"/elsewhere", "", form, 404, "/handler/<name>.php"},
  };
  const std::string before = snapshot(*server_);
  for (const bad& c : cases) {
    const reply r = post_raw(c.path, c.body, c.type);
    EXPECT_EQ(r.status, c.status) << c.path << " " << c.body.substr(0, 60);
    EXPECT_NE(r.body.find(c.says), std::string::npos) << c.path << ": " << r.body;
  }
  EXPECT_EQ(snapshot(*server_), before);
  httplib::Client client("127.0.0.1", server_->port());
  // The fixture only posts, so a plain client sends the GET; the path exists and the method alone
  // is refused.
  EXPECT_EQ(client.Get("/handler/login_req.php")->status, 405);
}

TEST_F(WireTest, MultipartFormsAreReadByName) {
  const account a = new_account();
  httplib::Client client("127.0.0.1", server_->port());
  // Each item is name, content, file name and content type; the last two are empty for an ordinary
  // field.
  const auto r =
      client.Post("/handler/nickname_set_req.php",
                  httplib::MultipartFormDataItems{
                      {"uid", a.uid, "", ""}, {"token", a.token, "", ""}, {"nickname", "\xED\x95\x9C Ari", "", ""}});
  ASSERT_TRUE(r);
  // The space after \x9C also ends that escape: an A directly behind it would be read as another
  // hex digit.
  EXPECT_EQ(split_answer(r->body), (items{"", "1", "\xED\x95\x9C Ari"}));
}

TEST_F(WireTest, TokensNeverReachTheLog) {
  const account a = new_account();
  post("login_req", {{"uid", a.uid}});
  post("load_req", as(a, {{"db_idx", "0"}}));
  post("load_req", {{"uid", a.uid}, {"token", "wrong-token-text"}, {"db_idx", "0"}});
  // With the token in the URL, a log line that included the query string would fail the test.
  post_raw("/handler/load_req.php?token=" + a.token, "");
  server_.reset();  // every log line written
  const std::string log = log_.str();
  // Proves that requests are logged at all; on an empty log the two checks below would pass
  // without meaning anything.
  EXPECT_NE(log.find("POST /handler/load_req.php"), std::string::npos) << log;
  EXPECT_EQ(log.find(a.token), std::string::npos);
  EXPECT_EQ(log.find("wrong-token-text"), std::string::npos);
}

}  // namespace
