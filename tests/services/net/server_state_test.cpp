// The server-state answers as the handlers read them: the address list, the version states,
// maintenance rows, bans and other logins, empty sections and short answers, and server-state
// checks that overlap.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/services/app/popup/popup_layers.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/game/conf.h"
#include "src/framework/core/util_mgr.h"
#include "tests/services/net/net_fixture.h"

namespace {

using index = ns_popup::popup_enum::index;
using items = std::vector<std::string>;

// Hands made-up answers straight to the session's helpers and checks what the game would show for
// them. SetUp subscribes three handlers that note their event in heard_. A test passes a row to a
// helper, reads the state it cares about, then calls outcome(), which folds the event, the open
// popup and the session's last reason into one string. outcome() also wipes that state, so it is
// called once per answer and after the other reads that depend on it.
class ServerStateTest : public net_fixture {
 protected:
  void SetUp() override {
    net_fixture::SetUp();
    popup_layers::build();
    ns_popup::popup_mgr::instance().init();
    session().event_ip_get_succ.add(this, &ServerStateTest::onIpGet);
    session().event_version_get_succ.add(this, &ServerStateTest::onVersion);
    session().event_maintenance_check_succ.add(this, &ServerStateTest::onMaintenance);
    // The login count this client believes in. The last section of a server-state answer is
    // compared with it, so "12" passes below and "13" means another login.
    game_info_mgr::instance().set_login_count_from_server(12);
  }
  void TearDown() override {
    session().event_ip_get_succ.remove(this, &ServerStateTest::onIpGet);
    session().event_version_get_succ.remove(this, &ServerStateTest::onVersion);
    session().event_maintenance_check_succ.remove(this, &ServerStateTest::onMaintenance);
    ns_popup::popup_mgr::instance().init();
    net_fixture::TearDown();
  }
  void onIpGet() { heard_.push_back("ip"); }
  void onVersion() { heard_.push_back("version"); }
  void onMaintenance() { heard_.push_back("maintenance"); }

  // What the game shows after a handler: the event heard, the popup open (with the exception
  // type), or nothing; and the session's last reason.
  std::string outcome() {
    // Popups take a few frames to open, so is_show is asked only after these have run.
    frames(4);
    // Only the last event is kept; an answer that raised two would show the later one.
    std::string out = heard_.empty() ? "" : heard_.back();
    heard_.clear();
    auto& popups = ns_popup::popup_mgr::instance();
    // These three get the session's last reason after a space, even when the reason is empty. That
    // is why the rows for a major update expect "UPDATE_MAJOR " with a trailing space.
    for (const auto& [i, name] : {std::pair{index::RELOGIN, "RELOGIN"}, std::pair{index::DISCONNECT, "DISCONNECT"},
                                  std::pair{index::UPDATE_MAJOR, "UPDATE_MAJOR"}}) {
      if (popups.is_show(i)) out += std::string(out.empty() ? "" : " ") + name + " " + session().last_reason();
    }
    // No reason is added here, so a ban, another login and a closed server all read the same in
    // the tables.
    if (popups.is_show(index::SERVER_EXCEPTION)) out += (out.empty() ? "" : " ") + std::string("SERVER_EXCEPTION");
    // From here on the traces of this answer are removed. A popup, error flag or announcement left
    // behind would show up in the next row's result.
    close_popups();
    session().reset();
    game_info_mgr::instance().set_is_error(false);
    game_info_mgr::instance().set_maintenance_reserve_str("");
    return out;
  }
  std::vector<std::string> heard_;
};

TEST_F(ServerStateTest, TheAddressAnswerRebuildsTheList) {
  // After the empty first item and the "1" come four sections, each closed by "end": main, sub,
  // pay and rank addresses. The first row has two main addresses and an empty sub section. The
  // second loses both main entries but keeps one sub address, which is enough. The third has
  // neither main nor sub, so pay and rank alone end in ip_error.
  const struct {
    items answer;
    const char* outcome;
  } cases[] = {
      {{"", "1", "https://a.example", "https://b.example", "end", "end", "https://pay.example", "end",
        "https://rank.example", "end"},
       "ip"},
      {{"", "1", "http://a.example", "", "end", "https://s.example", "end", "end", "end"}, "ip"},  // plain http dropped
      {{"", "1", "end", "end", "https://pay.example", "end", "https://rank.example", "end"},
       "DISCONNECT ip_error"},
      {{"", "0"}, "DISCONNECT onServerIpGet. result"},
      {{""}, "DISCONNECT onServerIpGet. count"},
  };
  auto& ips = lib_network::ip_info_mgr::instance();
  for (const auto& c : cases) {
    session().ip_helper().onServerIpGet(&c.answer);
    EXPECT_EQ(outcome(), c.outcome) << c.answer.size();
  }
  session().ip_helper().onServerIpGet(nullptr);
  EXPECT_EQ(outcome(), "DISCONNECT onServerIpGet. null");

  // The loop and the null answer ended on failures, so a good row is applied again before the list
  // itself is looked at.
  session().ip_helper().onServerIpGet(&cases[0].answer);
  ASSERT_EQ(ips.main_ip_items()->size(), 2u);
  EXPECT_TRUE(ips.sub_ip_items()->empty());
  EXPECT_EQ(ips.pay_ip(), "https://pay.example");
  // The rank address comes back with the handler path and its {0} placeholder added, while the pay
  // address above stays as it was sent.
  EXPECT_EQ(ips.redis_ip(), "https://rank.example/handler/{0}.php");
  session().ip_helper().onServerIpGet(&cases[1].answer);
  // A new answer replaces the list and does not add to it: the two main addresses of the row
  // before are gone.
  EXPECT_TRUE(ips.main_ip_items()->empty());
  EXPECT_EQ(ips.sub_ip_items()->size(), 1u);
  // With no main address left, the sub address is the one handed out.
  EXPECT_EQ(ips.pop_full_ip(), "https://s.example/handler/{0}.php");
}

TEST_F(ServerStateTest, VersionStatesDecideTheLogin) {
  const std::string client = conf::CLIENT_VERSION();
  // Builds a version relative to the client's own, so the rows stay right when the client version
  // changes. If the client were 1.4.7, parts(0, 0, 1) would give 1.4.8 and parts(0, 1, 0) would
  // give 1.5.7.
  const auto parts = [&](int d0, int d1, int d2) {
    int v[3] = {0, 0, 0};
    std::sscanf(client.c_str(), "%d.%d.%d", &v[0], &v[1], &v[2]);
    return std::to_string(v[0] + d0) + "." + std::to_string(v[1] + d1) + "." + std::to_string(v[2] + d2);
  };
  using state = logic::enums::VERSION_STATE;
  // A higher third number still lets the version event through; a higher first or second number
  // stops at the update popup. "0.0.0" stands for a server behind the client. "1.2" has only two
  // numbers and is as invalid as an empty string.
  const struct {
    std::string server;
    state expected;
    const char* outcome;
  } cases[] = {
      {client, state::SAME, "version"},
      {parts(0, 0, 1), state::NEED_MINOR_UPDATE, "version"},
      {parts(0, 1, 0), state::NEED_MAJOR_UPDATE, "UPDATE_MAJOR "},
      {parts(1, 0, 0), state::NEED_MAJOR_UPDATE, "UPDATE_MAJOR "},
      {"0.0.0", state::CLIENT_NEW, "version"},
      {"1.2", state::INVALID, "RELOGIN version get. invalid"},
      {"", state::INVALID, "RELOGIN version get. invalid"},
  };
  for (const auto& c : cases) {
    const items answer{"", c.server};
    session().update_helper().onVersionGet(&answer);
    // SAME, a minor update and a newer client all end in the same event, so the stored state is
    // what tells them apart.
    EXPECT_EQ(game_info_mgr::instance().version_state(), c.expected) << c.server;
    EXPECT_EQ(outcome(), c.outcome) << c.server;
  }
  // An answer with no version item at all fails on its size, with another reason than an item that
  // is present but empty.
  const items short_answer{""};
  session().update_helper().onVersionGet(&short_answer);
  EXPECT_EQ(outcome(), "RELOGIN version get. obj_list size");
}

TEST_F(ServerStateTest, MaintenanceRows) {
  using state = logic::enums::VERSION_STATE;
  auto& info = game_info_mgr::instance();
  // The rows are pairs of a kind and its text, closed by "end". Kind 0 stops nobody, 1 stops
  // clients that are not newer than the server, 2 only stores its text as the announcement, and 3
  // stops newer clients too.
  const struct {
    items answer;
    state version;
    const char* outcome;
    const char* announced;
  } cases[] = {
      {{"", "1", "0", "", "end"}, state::SAME, "maintenance", ""},
      {{"", "1", "1", "down for work", "end"}, state::SAME, "SERVER_EXCEPTION", ""},
      {{"", "1", "1", "down for work", "end"}, state::CLIENT_NEW, "maintenance", ""},  // a newer client passes
      {{"", "1", "3", "all clients", "end"}, state::CLIENT_NEW, "SERVER_EXCEPTION", ""},
      {{"", "1", "2", "at noon", "0", "", "end"}, state::SAME, "maintenance", ""},  // each row clears it first
      {{"", "1", "0", "", "2", "at noon", "end"}, state::SAME, "maintenance", "at noon"},
      {{"", "1", "end"}, state::SAME, "RELOGIN onMaintenanceGetAns", "earlier"},  // an empty section is unusable
      {{"", "1"}, state::SAME, "RELOGIN onMaintenanceGetAns", "earlier"},
      {{"", "-1"}, state::SAME, "RELOGIN onMaintenanceGetAns", "earlier"},
  };
  for (const auto& c : cases) {
    // Must be set before the answer is handled, because the client's version state decides whether
    // kind 1 stops it.
    info.set_version_state(c.version);
    // A known old text shows what the handler did: a usable answer blanks or replaces it, an
    // unusable one leaves "earlier" standing.
    info.set_maintenance_reserve_str("earlier");
    session().server_helper().onMaintenanceGetAns(&c.answer);
    // Read before outcome(), which blanks the announcement.
    EXPECT_EQ(info.maintenance_reserve_str(), c.announced) << c.answer.size();
    EXPECT_EQ(outcome(), c.outcome) << c.answer.size() << " " << c.answer.back();
  }
  session().server_helper().onMaintenanceGetAns(nullptr);
  EXPECT_EQ(outcome(), "RELOGIN onMaintenanceGetAns");
}

TEST_F(ServerStateTest, TheServerStateCheckRunsItsCallbacksOnlyWhenAllPasses) {
  // The check sends a real request through the main client, so it needs an address to send to.
  addresses({"http://127.0.0.1:9"});
  game_info_mgr::instance().set_uid("1234567890123456");
  session().set_db_index(0);
  std::vector<int> ran;
  // Each callback records the tag it was given, so ran shows how many callbacks ran, which ones
  // and in what order.
  const auto check = [&](int in_tag) {
    return session().check_exception([&ran](const obj_list& p) { ran.push_back(util_mgr::instance().convert_to_type<int>(p, 0, -1)); },
                                     util_mgr::instance().make_obj_list(in_tag), false);
  };
  // Three sections follow one another: maintenance rows, the ban flag and the login count. The
  // first row passes all three, since kind 0 is no maintenance, 0 is not banned and 12 is the
  // count from SetUp. A section that is empty or missing makes the whole answer unusable, which
  // asks for a new login and does not let the player through.
  const struct {
    items answer;
    const char* outcome;
    bool runs;
  } cases[] = {
      {{"", "1", "0", "", "end", "0", "end", "12", "end"}, "", true},
      {{"", "1", "0", "", "end", "1", "end", "12", "end"}, "SERVER_EXCEPTION", false},  // banned
      {{"", "1", "0", "", "end", "0", "end", "13", "end"}, "SERVER_EXCEPTION", false},  // another login since
      {{"", "1", "3", "closed", "end", "0", "end", "12", "end"}, "SERVER_EXCEPTION", false},
      {{"", "1", "0", "", "end", "end", "12", "end"}, "RELOGIN onExceptionInfoGetAns", false},
      {{"", "1", "0", "", "end", "0", "end", "end"}, "RELOGIN onExceptionInfoGetAns", false},
      {{"", "1", "0", "", "end", "0"}, "RELOGIN onExceptionInfoGetAns", false},
      {{"", "-1"}, "RELOGIN onExceptionInfoGetAns", false},
  };
  for (const auto& c : cases) {
    ran.clear();
    ASSERT_TRUE(check(1));
    ASSERT_TRUE(check(2));  // a second check before the answer: one request, both callbacks
    ASSERT_EQ(main().items().size(), 1u);
    EXPECT_EQ(transport_.last().field("lang_type"), "0");  // KR
    EXPECT_EQ(transport_.last().field("db_idx"), "0");
    session().server_helper().onExceptionInfoGetAns(&c.answer);
    // On success both callbacks run, in the order they were asked for; after a failed check
    // neither does.
    EXPECT_EQ(ran, (c.runs ? std::vector<int>{1, 2} : std::vector<int>{})) << c.answer.size();
    EXPECT_EQ(outcome(), c.outcome) << c.answer.size();
    // This answer would pass, so it would run any callback still waiting. ran must stay as it was,
    // after a failed row as well as after a good one.
    session().server_helper().onExceptionInfoGetAns(&cases[0].answer);  // a stray answer: ignored
    EXPECT_EQ(ran, (c.runs ? std::vector<int>{1, 2} : std::vector<int>{}));
    // The answers went to the helper directly and not through the transport, so the client is
    // emptied by hand; the next row again expects exactly one request.
    main().reset(false);
  }
}

}  // namespace
