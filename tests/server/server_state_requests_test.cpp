/*
 * Drives the requests that report the server's state and take its logs, and checks that control
 * actions change the answers while it runs. Each test has a fresh server and database, so expected
 * counts start from nothing. Answer texts open with a "|", which is why the expected lists begin
 * with an empty item. Malformed input shows as an HTTP status instead.
 */
#include <gtest/gtest.h>

#include "server/store.h"
#include "tests/server/server_fixture.h"

namespace {

using namespace tw_server_test;
using items = std::vector<std::string>;

using ServerStateRequestsTest = server_test;

TEST_F(ServerStateRequestsTest, ClockAddressesAndVersion) {
  // The server's time is the fixture's clock_, so the answer can be compared exactly.
  EXPECT_EQ(post("time_get_req").items, (items{"", "1800000000"}));
  // Both URL forms, as the direct and the main client post them.
  const std::string base = server_->url();
  // Four addresses, each closed by its own "end", and all of them this one server.
  const items addresses = {"", "1", base, "end", base, "end", base, "end", base, "end"};
  EXPECT_EQ(post("ip_get_req", {}, "/").items, addresses);
  EXPECT_EQ(post("ip_us_get_req", {}, "/").items, addresses);
  EXPECT_EQ(base, "http://127.0.0.1:" + std::to_string(server_->port()));
  EXPECT_EQ(post("version_play_store_req", {}, "/").items, (items{"", "1.2.3"}));
  // The new version is served from the next request on, without a restart.
  control("settings", {{"version", "1.3.0"}});
  EXPECT_EQ(post("version_play_store_req", {}, "/").items, (items{"", "1.3.0"}));
}

TEST_F(ServerStateRequestsTest, MaintenanceAlwaysCarriesARow) {
  EXPECT_EQ(post("maintenance_get_req", {{"lang_type", "0"}}).items, (items{"", "1", "0", "", "end"}));
  // Each line is a number, a space and the text; only the first space divides, so "2 Maintenance
  // at 10:00" gives "2" and "Maintenance at 10:00".
  EXPECT_EQ(control("maintenance", {{"rows", "2 Maintenance at 10:00\n1 Down for an update"}}).items, (items{"", "1"}));
  EXPECT_EQ(post("maintenance_get_req", {{"lang_type", "1"}}).items,
            (items{"", "1", "2", "Maintenance at 10:00", "1", "Down for an update", "end"}));
  // A "|" inside the text would become an extra item at the client, so it is refused.
  EXPECT_EQ(control("maintenance", {{"rows", "3 a|b"}}).status, 400);
  control("maintenance", {{"rows", ""}});
  EXPECT_EQ(post("maintenance_get_req", {{"lang_type", "0"}}).items, (items{"", "1", "0", "", "end"}));
  // A missing lang_type is a bad request; no default language is assumed.
  EXPECT_EQ(post("maintenance_get_req", {}).status, 400);
}

// Three sections, each closed by "end": maintenance rows, the ban row, the login-count row.
TEST_F(ServerStateRequestsTest, ExceptionInfoReportsMaintenanceBanAndLoginCount) {
  const account a = new_account();
  const fields check = as(a, {{"lang_type", "0"}, {"db_idx", "0"}});
  EXPECT_EQ(post("exception_info_get_req", check).items, (items{"", "1", "0", "", "end", "0", "end", "1", "end"}));
  post("login_req", {{"uid", a.uid}});  // another device logs in
  control("ban", {{"uid", a.uid}, {"banned", "1"}});
  control("maintenance", {{"rows", "3 Closed"}});
  // The token from before the second login and the ban is still answered, so the first device can
  // learn of both: ban 0 to 1, login count 1 to 2.
  EXPECT_EQ(post("exception_info_get_req", check).items,
            (items{"", "1", "3", "Closed", "end", "1", "end", "2", "end"}));
  EXPECT_EQ(control("ban", {{"uid", "0000000000000000"}, {"banned", "1"}}).status, 404);
}

TEST_F(ServerStateRequestsTest, LogsAreStored) {
  const account a = new_account();
  EXPECT_EQ(
      post("goods_log_req",
           as(a, {{"type", "0"}, {"idx", "4"}, {"value", "-20"}, {"result", "80"}, {"detail", "-"}, {"db_idx", "0"}}))
          .items,
      (items{"", "1"}));
  // The gacha's reason carries spaces and a comma; a separator or a control character does not pass.
  EXPECT_EQ(post("goods_log_req", as(a, {{"type", "0"}, {"idx", "4"}, {"value", "-5"}, {"result", "75"},
                                         {"detail", "pick i 3, t 1"}, {"db_idx", "0"}}))
                .items,
            (items{"", "1"}));
  for (const char* bad : {"a|b", "a\nb"}) {
    EXPECT_EQ(post("goods_log_req", as(a, {{"type", "0"}, {"idx", "4"}, {"value", "-5"}, {"result", "75"},
                                           {"detail", bad}, {"db_idx", "0"}}))
                  .status,
              400);
  }
  EXPECT_EQ(post("pick_log_req", as(a, {{"type", "2"}, {"index", "31"}, {"db_idx", "0"}})).items, (items{"", "1"}));
  // Errors are reported also before a login, by a device without a uid, to the fixed address.
  EXPECT_EQ(post("debug_log_req", {{"uid", "empty"}, {"str", "offline. ip_get"}, {"db_idx", "0"}}, "/").items,
            (items{"", "1"}));
  // goods_log holds two rows by now, -20 and then -5, and the lowest rowid picks the first.
  // pick_log has one row, so its idx needs no order.
  const auto rows = server_->db().read([](tw_server::sql_connection& db) {
    return std::vector<std::int64_t>{db.query_int("SELECT value FROM goods_log ORDER BY rowid LIMIT 1"),
                                     db.query_int("SELECT idx FROM pick_log"),
                                     db.query_int("SELECT count(*) FROM debug_log WHERE text = 'offline. ip_get'")};
  });
  EXPECT_EQ(rows, (std::vector<std::int64_t>{-20, 31, 1}));
  EXPECT_EQ(
      post("goods_log_req",
           as(a, {{"type", "0"}, {"idx", "4"}, {"value", "lots"}, {"result", "80"}, {"detail", "-"}, {"db_idx", "0"}}))
          .status,
      400);
}

}  // namespace
