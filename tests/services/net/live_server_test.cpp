// The packet clients, the session and its helpers against the real local game server and its
// fault mode: the login's server steps, the server-state checks, the clock, the watchdog, failure
// statuses on two addresses, and missing responses.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "src/framework/core/util_network.h"
#include "tests/services/net/live_server.h"

namespace {

using index = ns_popup::popup_enum::index;

// Records the session's success events by name, in arrival order. They are methods, not lambdas,
// so TearDown can name the same object and method pairs to unhook them.
struct heard {
  std::vector<std::string> events;
  void ip() { events.push_back("ip"); }
  void version() { events.push_back("version"); }
  void maintenance() { events.push_back("maintenance"); }
};

// Waits here are on effects: a test starts a request, then runs frames through run_until until an
// event, a popup or a disconnect reason shows up. The second argument is the limit in seconds, and
// reaching it makes the surrounding ASSERT_TRUE fail.
class LiveServerTest : public live_server_fixture {
 protected:
  void SetUp() override {
    live_server_fixture::SetUp();
    main().event_disconnect.add(this, &LiveServerTest::onDisconnect);
    auto& s = session();
    s.event_ip_get_succ.add(&heard_, &heard::ip);
    s.event_version_get_succ.add(&heard_, &heard::version);
    s.event_maintenance_check_succ.add(&heard_, &heard::maintenance);
  }
  // The listeners point into heard_, which dies with the test object, so they are removed before
  // the base fixture is torn down.
  void TearDown() override {
    auto& s = session();
    s.event_ip_get_succ.remove(&heard_, &heard::ip);
    s.event_version_get_succ.remove(&heard_, &heard::version);
    s.event_maintenance_check_succ.remove(&heard_, &heard::maintenance);
    live_server_fixture::TearDown();
  }
  void onDisconnect(const std::string& in_reason) { disconnects_.push_back(in_reason); }
  // Looks at the latest event only. A second wait for the same name needs events cleared first, or
  // the old entry ends it at once.
  bool heard_event(const std::string& in_event) {
    return !heard_.events.empty() && heard_.events.back() == in_event;
  }
  // The address list from the server, as the login's first step asks for it.
  void ip_get() {
    heard_.events.clear();
    ASSERT_TRUE(session().ip_get());
    ASSERT_TRUE(run_until([&] { return heard_event("ip"); }, 10.0));
  }
  // Runs a server-state check; "pass", or the popup it opened.
  std::string check() {
    bool passed = false;
    EXPECT_TRUE(session().check_exception([&passed](const obj_list&) { passed = true; }, nullptr, false));
    auto& popups = ns_popup::popup_mgr::instance();
    // Three outcomes end the wait: the callback ran, or one of two popups opened. Without the
    // popup conditions a refusal would use up the full 10 s.
    run_until([&] { return passed || popups.is_show(index::SERVER_EXCEPTION) || popups.is_show(index::RELOGIN); }, 10.0);
    std::string out = passed ? "pass" : popups.is_show(index::SERVER_EXCEPTION) ? "SERVER_EXCEPTION" : "RELOGIN";
    // Closed only after the popup has been named above; one left open would end the next check's
    // wait at once and be reported as its result.
    close_popups();
    // Back out of the error state, keeping the account's token.
    main().reset(false);
    lib_network::http_connect_best_redis::instance()->reset(false);
    return out;
  }
  std::vector<std::string> disconnects_;
  heard heard_;
};

TEST_F(LiveServerTest, TheLoginsServerStepsAndThePlayerRequests) {
  ip_get();
  const auto& ips = lib_network::ip_info_mgr::instance();
  ASSERT_EQ(ips.main_ip_items()->size(), 1u);
  EXPECT_EQ((*ips.main_ip_items())[0].ip(), server_.url());
  // {0} stands where the request's name goes, so this is a template and not a usable URL.
  EXPECT_EQ(ips.redis_ip(), server_.url() + "/handler/{0}.php");

  ASSERT_TRUE(session().version_get());
  // No clearing is needed here: the latest event is still "ip", so "version" can only come from
  // this request. The same holds for "maintenance" below.
  ASSERT_TRUE(run_until([&] { return heard_event("version"); }, 10.0));
  EXPECT_EQ(game_info_mgr::instance().version_state(), logic::enums::VERSION_STATE::SAME);
  ASSERT_TRUE(session().maintenance_get());
  ASSERT_TRUE(run_until([&] { return heard_event("maintenance"); }, 10.0));

  // Must come before the account fields are filled, because uid and db_idx are read from what the
  // registration stored.
  sign_up();
  // Requests go one at a time in the order they were queued; each is a player request with the
  // token the registration handed out.
  std::vector<std::string> order;
  // Makes a callback that records the tag and the first field of the answer. An answer "|0|x"
  // splits into "", "0", "x", so the first field is item 1; a null or shorter list is recorded as
  // "?".
  const auto note = [&order](const char* in_tag) {
    return [&order, in_tag](const std::vector<std::string>* in_items) {
      order.push_back(std::string(in_tag) + (in_items && in_items->size() > 1 ? (*in_items)[1] : "?"));
    };
  };
  lib_network::data_list account;
  account.add_item("uid", game_info_mgr::instance().uid());
  account.add_item("db_idx", session().str_db_index());
  ASSERT_TRUE(main().send("load_reserve_req", &account, note("reserve "), true, false, true));
  ASSERT_TRUE(main().send("load_req", &account, note("load "), true, false, true));
  // Refused because a unique name may be queued only once, even while the earlier load_req is
  // still waiting behind load_reserve_req. Its callback never runs, so order stops at three
  // entries.
  EXPECT_FALSE(main().send("load_req", &account, note("again "), true, false, true));
  ASSERT_TRUE(main().send("reward_sub_reserve_get_req", &account, note("rewards "), true, false, false));
  ASSERT_TRUE(run_until([&] { return order.size() == 3; }, 20.0));
  EXPECT_EQ(order, (std::vector<std::string>{"reserve 0", "load 0", "rewards 1"}));
  EXPECT_EQ(check(), "pass");
  EXPECT_TRUE(disconnects_.empty());
}

TEST_F(LiveServerTest, TheClockRunsOnServerTimeWhateverTheDevicesClockDoes) {
  ip_get();
  ASSERT_TRUE(game_connect_mgr::instance().time_get(nullptr, nullptr));
  auto& gm = game_mgr::instance();
  // No callback was passed, so the clock's first positive reading is the sign that the answer
  // arrived.
  ASSERT_TRUE(run_until([&] { return gm.current_time_sec() > 0; }, 10.0));
  const std::int64_t unix_now =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  EXPECT_NEAR(static_cast<double>(gm.current_time_sec()), static_cast<double>(unix_now), 2.0);
  const std::int64_t before = gm.current_time_sec();
  // Moves the device clock 30 hours ahead. A reading that followed it would jump by 108000 s, far
  // outside the 1 s allowed below.
  gm.clock.now = [] { return std::chrono::system_clock::now() + std::chrono::hours(30); };
  EXPECT_NEAR(static_cast<double>(gm.current_time_sec()), static_cast<double>(before), 1.0);
}

TEST_F(LiveServerTest, VersionsMaintenanceBansAndOtherLogins) {
  ip_get();
  const std::string client = conf::CLIENT_VERSION();
  int v[3] = {0, 0, 0};
  ASSERT_EQ(std::sscanf(client.c_str(), "%d.%d.%d", &v[0], &v[1], &v[2]), 3);
  // From a client version of 1.2.3 this gives 1.2.4, and the next line gives 2.0.0: one raises
  // only the last part, the other the first.
  const std::string minor = std::to_string(v[0]) + "." + std::to_string(v[1]) + "." + std::to_string(v[2] + 1);
  const std::string major = std::to_string(v[0] + 1) + ".0.0";
  control("settings", {{"version", minor}});
  heard_.events.clear();
  ASSERT_TRUE(session().version_get());
  ASSERT_TRUE(run_until([&] { return heard_event("version"); }, 10.0));
  EXPECT_EQ(game_info_mgr::instance().version_state(), logic::enums::VERSION_STATE::NEED_MINOR_UPDATE);
  control("settings", {{"version", major}});
  ASSERT_TRUE(session().version_get());
  // A major difference ends in a popup and the error state, so the wait is on the popup and not on
  // the version event.
  ASSERT_TRUE(run_until([] { return ns_popup::popup_mgr::instance().is_show(index::UPDATE_MAJOR); }, 10.0));
  EXPECT_TRUE(main().is_error());
  close_popups();
  // The client refuses requests while in its error state; without this reset the maintenance
  // request below would not be sent.
  session().reset();

  // Rows are separated by line breaks, each a number and then its text. With a row 1 present the
  // session opens the popup; with row 2 alone, further down, the check succeeds and the text is
  // kept without its number.
  control("maintenance", {{"rows", "1 Back at ten\n2 Again on Monday"}});
  ASSERT_TRUE(session().maintenance_get());
  ASSERT_TRUE(run_until([] { return ns_popup::popup_mgr::instance().is_show(index::SERVER_EXCEPTION); }, 10.0));
  close_popups();
  session().reset();
  control("maintenance", {{"rows", "2 Again on Monday"}});
  heard_.events.clear();
  ASSERT_TRUE(session().maintenance_get());
  ASSERT_TRUE(run_until([&] { return heard_event("maintenance"); }, 10.0));
  EXPECT_EQ(game_info_mgr::instance().maintenance_reserve_str(), "Again on Monday");
  control("maintenance", {{"rows", ""}});

  sign_up();
  EXPECT_EQ(check(), "pass");
  control("ban", {{"uid", game_info_mgr::instance().uid()}, {"banned", "1"}});
  EXPECT_EQ(check(), "SERVER_EXCEPTION");
  // Lifting the ban and passing again shows that the refusal came from the server's current state
  // and that the account's token outlived the reset in check().
  control("ban", {{"uid", game_info_mgr::instance().uid()}, {"banned", "0"}});
  EXPECT_EQ(check(), "pass");
  // Another device logs in to the account: this one's login count is behind.
  const auto other = raw_post("/handler/login_req.php", {{"uid", game_info_mgr::instance().uid()}});
  ASSERT_EQ(other.size(), 7u);
  EXPECT_EQ(check(), "SERVER_EXCEPTION");
}

TEST_F(LiveServerTest, ALateAnswerIsResentOnceAndTheFirstAttemptAborted) {
  ip_get();
  // The first answer is held far longer than the watchdog waits, so that only the second post
  // can answer before it, however busy the machine.
  control("fault", {{"name", "time_get_req"}, {"mode", "delay"}, {"seconds", "120"}, {"count", "1"}});
  int answers = 0;
  ASSERT_TRUE(game_connect_mgr::instance().time_get([&answers](const obj_list&) { ++answers; }, nullptr));
  const auto start = std::chrono::steady_clock::now();
  // The limit of 100 s is below the 120 s delay, so the held answer cannot end this wait.
  ASSERT_TRUE(run_until([&] { return answers > 0; }, 100.0));
  const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_GE(took, 12.9);  // the watchdog's 10 s and the pause of 3 s, in real time
  EXPECT_LT(took, 120.0);  // the second post, not the delayed first one, answered
  // The condition is never true, so this simply runs 3 s more, giving a second callback time to
  // show up in the count.
  run_until([] { return false; }, 3.0);
  EXPECT_EQ(answers, 1);
  EXPECT_TRUE(disconnects_.empty());
}

TEST_F(LiveServerTest, ALateAnswerToARequestThatMayNotBeResentIsATimeOut) {
  ip_get();
  // Held far longer than the watchdog waits, however busy the machine.
  control("fault", {{"name", "login_req"}, {"mode", "delay"}, {"seconds", "120"}, {"count", "1"}});
  // No account is registered in this test; login only needs a uid to post, as its answer is held
  // back anyway.
  game_info_mgr::instance().set_uid("1234567890123456");
  ASSERT_TRUE(session().login());
  ASSERT_TRUE(run_until([&] { return !disconnects_.empty(); }, 100.0));
  EXPECT_EQ(disconnects_, std::vector<std::string>{"time_out login_req"});
  // The popup may open some frames after the disconnect event. The result is ignored here because
  // the next line does the checking.
  run_until([] { return ns_popup::popup_mgr::instance().is_show(index::DISCONNECT); }, 1.0);
  EXPECT_TRUE(ns_popup::popup_mgr::instance().is_show(index::DISCONNECT));
}

TEST_F(LiveServerTest, AFailureStatusIsRetriedOnTheSecondAddressThenDisconnects) {
  auto& ips = lib_network::ip_info_mgr::instance();
  // Both addresses reach the same server, but as different texts they are two entries in the list.
  // The fault's count of 2 therefore covers the first try on one and the retry on the other.
  const std::string first = "http://127.0.0.1:" + std::to_string(port());
  const std::string second = "http://localhost:" + std::to_string(port());
  ips.reset();
  ASSERT_TRUE(ips.add_main_ip(first));
  ASSERT_TRUE(ips.add_main_ip(second));
  ASSERT_TRUE(ips.refresh());
  control("fault", {{"name", "time_get_req"}, {"mode", "status"}, {"status", "500"}, {"count", "2"}});
  std::string url;
  ASSERT_TRUE(game_connect_mgr::instance().time_get(nullptr, nullptr));
  // The list starts at a random address, so the one tried first is read from the queued request
  // before any frame runs.
  url = main().items().front()->url();
  ASSERT_TRUE(run_until([&] { return !disconnects_.empty(); }, 20.0));
  const std::string other = url.rfind(first, 0) == 0 ? second : first;
  EXPECT_EQ(disconnects_, std::vector<std::string>{other + "/handler/time_get_req.php"});
  EXPECT_FALSE((*ips.main_ip_items())[0].is_enable());
  EXPECT_FALSE((*ips.main_ip_items())[1].is_enable());
}

TEST_F(LiveServerTest, MissingResponsesOfflineAndOnline) {
  // The address list has to be fetched before the fault below starts dropping every answer.
  ip_get();
  control("fault", {{"name", "*"}, {"mode", "drop"}});
  game_info_mgr::instance().set_uid("1234567890123456");
  // The device offline: the first missing answer of a request that is not automatic ends it.
  engine::application::set_internet_reachability(engine::network_reachability::not_reachable);
  ASSERT_TRUE(session().login());
  ASSERT_TRUE(run_until([&] { return !disconnects_.empty(); }, 10.0));
  EXPECT_EQ(disconnects_, std::vector<std::string>{"offline. " + server_.url() + "/handler/login_req.php"});
  session().reset();
  // The offline reason must go, or the next wait for a non-empty list would end before the online
  // attempt began.
  disconnects_.clear();
  // Online: tried every 3 s, a time-out after 10 s without any response.
  engine::application::set_internet_reachability(engine::network_reachability::reachable_via_local_area);
  const double start = app_->unscaled_time();
  ASSERT_TRUE(session().login());
  ASSERT_TRUE(run_until([&] { return !disconnects_.empty(); }, 30.0));
  EXPECT_EQ(disconnects_, std::vector<std::string>{"time_out login_req"});
  // Tries fail at about 0, 3, 6, 9 and 12 s. The one at 12 s is the first past the 10 s limit,
  // hence a range of 10 to 15 s, measured on the app's unscaled time.
  EXPECT_GE(app_->unscaled_time() - start, 10.0);
  EXPECT_LT(app_->unscaled_time() - start, 15.0);
}

}  // namespace
