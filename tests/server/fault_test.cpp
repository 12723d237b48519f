/*
 * Faults are set by the control action on a request name, then the same request is posted to see
 * what the client receives. A fault replaces, cuts, delays or drops the answer, and stays until
 * its count runs out or it is cleared. The last tests cover shutdown during a delay and who may
 * call the control at all. A status of -1 from post stands for no HTTP answer.
 */
#include <gtest/gtest.h>
#include <ifaddrs.h>
#include <netdb.h>

#include <chrono>
#include <future>

#include "tests/server/server_fixture.h"

namespace {

using namespace tw_server_test;
using items = std::vector<std::string>;
using clock_type = std::chrono::steady_clock;

using FaultTest = server_test;

TEST_F(FaultTest, EachModeAnswersAsAsked) {
  // Taken before any fault is set, since the truncate cases derive their expected bodies from it:
  // half the length rounded down by default, or the first "keep" bytes.
  const std::string full = post("ip_get_req", {}, "/").body;
  struct mode_case {
    fields set;
    int status;
    std::string body;
  };
  // The drop case has to stay last: its fault is still set after the loop, and the check there
  // expects -1.
  const std::vector<mode_case> cases = {
      {{{"mode", "status"}, {"status", "503"}}, 503, ""},
      {{{"mode", "status"}, {"status", "404"}, {"text", "gone"}}, 404, "gone"},
      {{{"mode", "empty"}}, 200, ""},
      {{{"mode", "text"}, {"text", "\r\n|1|5|end|\n"}}, 200, "\r\n|1|5|end|\n"},
      {{{"mode", "truncate"}}, 200, full.substr(0, full.size() / 2)},
      {{{"mode", "truncate"}, {"keep", "8"}}, 200, full.substr(0, 8)},
      {{{"mode", "drop"}}, -1, ""},
  };
  for (const mode_case& c : cases) {
    // Setting a fault replaces the earlier one on that name, so no clear is needed between cases.
    // The mode is the first field of each case, which is why it serves as the failure label.
    fields set = {{"name", "ip_get_req"}};
    set.insert(set.end(), c.set.begin(), c.set.end());
    ASSERT_EQ(control("fault", set).items, (items{"", "1"})) << c.set[0].second;
    const reply r = post("ip_get_req", {}, "/");
    EXPECT_EQ(r.status, c.status) << c.set[0].second;
    EXPECT_EQ(r.body, c.body) << c.set[0].second;
    // Other names are not touched.
    EXPECT_EQ(post("time_get_req").status, 200);
  }
  EXPECT_EQ(post("ip_get_req", {}, "/").status, -1);  // a fault without a count stays until cleared
  control("fault", {{"name", "ip_get_req"}, {"mode", "clear"}});
  EXPECT_EQ(post("ip_get_req", {}, "/").body, full);
}

TEST_F(FaultTest, DelayAnswersLateAndARunFaultKeepsItsChanges) {
  const account a = new_account();
  control("fault", {{"name", "load_req"}, {"mode", "delay"}, {"seconds", "0.3"}, {"count", "1"}});
  const auto t0 = clock_type::now();
  EXPECT_EQ(post("load_req", as(a, {{"db_idx", "0"}})).items, (items{"", "0"}));
  EXPECT_GE(clock_type::now() - t0, std::chrono::milliseconds(300));
  // count=1: the next one is on time (well under the delay).
  const auto t1 = clock_type::now();
  post("load_req", as(a, {{"db_idx", "0"}}));
  EXPECT_LT(clock_type::now() - t1, std::chrono::milliseconds(300));

  // The upload is stored but its answer is lost, as when a connection dies after the commit;
  // without run=1 the request never happens.
  control("fault", {{"name", "save2_req"}, {"mode", "drop"}, {"run", "1"}, {"count", "1"}});
  EXPECT_EQ(post("save2_req", as(a, {{"need_log", "0"}, {"data", "QUFB"}, {"db_idx", "0"}})).status, -1);
  control("fault", {{"name", "save2_req"}, {"mode", "status"}, {"status", "500"}, {"count", "1"}});
  // This upload is answered 500 without being run, so the load below must still give the data of
  // the dropped upload before it. Had it run, "QkJC" would come back.
  EXPECT_EQ(post("save2_req", as(a, {{"need_log", "0"}, {"data", "QkJC"}, {"db_idx", "0"}})).status, 500);
  EXPECT_EQ(post("load_req", as(a, {{"db_idx", "0"}})).items[2], "QUFB");
}

TEST_F(FaultTest, EveryNameFaultAndItsExceptions) {
  control("fault", {{"name", "*"}, {"mode", "status"}, {"status", "502"}});
  // A fault on a name wins over the one on "*": time_get_req answers this text while the other
  // names answer 502.
  control("fault", {{"name", "time_get_req"}, {"mode", "text"}, {"text", "|0"}});
  EXPECT_EQ(post("ip_get_req", {}, "/").status, 502);
  EXPECT_EQ(post("login_req", {{"uid", "1"}}).status, 502);
  EXPECT_EQ(post("time_get_req").body, "|0");
  control("fault", {{"name", "*"}, {"mode", "clear"}});
  EXPECT_EQ(post("ip_get_req", {}, "/").status, 200);
  EXPECT_EQ(post("time_get_req").status, 200);
  EXPECT_EQ(control("fault", {{"name", "nothing_req"}, {"mode", "drop"}}).status, 400);
  EXPECT_EQ(control("fault", {{"name", "login_req"}, {"mode", "sometimes"}}).status, 400);
  EXPECT_EQ(control("fault", {{"name", "login_req"}, {"mode", "delay"}, {"seconds", "-1"}}).status, 400);
}

TEST_F(FaultTest, StoppingDoesNotWaitForADelay) {
  control("fault", {{"name", "time_get_req"}, {"mode", "delay"}, {"seconds", "60"}});
  const int port = server_->port();
  auto pending = std::async(std::launch::async, [port] {
    httplib::Client client("127.0.0.1", port);
    // Longer than the 60 second delay, so the client cannot give up first and the missing answer
    // comes from the server's stop.
    client.set_read_timeout(90);
    return static_cast<bool>(client.Post("/handler/time_get_req.php", "", "application/x-www-form-urlencoded"));
  });
  // Gives the request time to reach the server and begin its delay before the server is destroyed.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  const auto t0 = clock_type::now();
  server_.reset();
  EXPECT_LT(clock_type::now() - t0, std::chrono::seconds(10));
  EXPECT_FALSE(pending.get());  // the delayed request got no answer
}

// The address of this machine that is not loopback, if it has one.
std::string outside_address() {
  ifaddrs* list = nullptr;
  // An empty result, here or when nothing suitable is found, makes the caller skip its outside
  // half.
  if (getifaddrs(&list) != 0) return {};
  std::string found;
  for (ifaddrs* i = list; i && found.empty(); i = i->ifa_next) {
    // An interface may have no address at all, and the sockaddr_in size passed below holds for
    // AF_INET only.
    if (!i->ifa_addr || i->ifa_addr->sa_family != AF_INET) continue;
    char host[NI_MAXHOST];
    // NI_NUMERICHOST gives the digits without a name lookup. rfind from position 0 tests the
    // prefix only: text starting with "127." yields 0 and is passed over.
    if (getnameinfo(i->ifa_addr, sizeof(sockaddr_in), host, sizeof host, nullptr, 0, NI_NUMERICHOST) == 0 &&
        std::string(host).rfind("127.", 0) != 0)
      found = host;
  }
  freeifaddrs(list);
  return found;
}

TEST_F(FaultTest, ControlIsForLoopbackCallersWithTheHeader) {
  httplib::Client client("127.0.0.1", server_->port());
  const auto no_header = client.Post("/control/fault", "name=login_req&mode=drop", "application/x-www-form-urlencoded");
  ASSERT_TRUE(no_header);
  EXPECT_EQ(no_header->status, 403);
  // The refused call named login_req with mode drop; a 200 here shows that it set nothing.
  EXPECT_EQ(post("login_req", {{"uid", "1"}}).status, 200);

  const std::string outside = outside_address();
  if (outside.empty()) GTEST_SKIP() << "no address but loopback";
  auto o = default_options();
  o.host = "0.0.0.0";
  start_server(o);
  // Connecting to the machine's own outside address makes the caller's address a non-loopback one.
  // The port is read again because the server was restarted.
  httplib::Client remote(outside, server_->port());
  const auto r = remote.Post("/control/fault", {{tw_server::game_server::CONTROL_HEADER, "1"}},
                             "name=login_req&mode=drop", "application/x-www-form-urlencoded");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->status, 403);
  // The header was sent this time, and the text tells this 403 from the one for a missing header.
  EXPECT_NE(r->body.find("loopback only"), std::string::npos);
}

}  // namespace
