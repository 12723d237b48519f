// The session facade: its failure paths, the basic-info count, the online test, reset, the
// subscription to the main client and the user ids it makes.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "src/services/app/popup/popup_layers.h"
#include "src/services/app/popup/popup_mgr.h"
#include "tests/services/net/net_fixture.h"

namespace {

// Drives the session facade over the fixture's scripted transport and checks the flags, popups,
// events and log posts that follow. A failure marks the session and its clients as being in error,
// opens a popup and posts its reason to the debug log; reset() takes the error state back. Popups
// open and queued posts go out only as frames pass, so the tests run frames between an action and
// such a check. The popup manager is set up afresh before and after each test.
class SessionTest : public net_fixture {
 protected:
  void SetUp() override {
    net_fixture::SetUp();
    popup_layers::build();
    ns_popup::popup_mgr::instance().init();
  }
  void TearDown() override {
    ns_popup::popup_mgr::instance().init();
    net_fixture::TearDown();
  }
  // The reasons sent to the server's debug log.
  std::vector<std::string> reported() {
    std::vector<std::string> out;
    for (const auto& a : transport_.posts) {
      // Posts are kept in the order they were sent, so the list also shows which reason went out
      // first.
      if (a.url.find("debug_log_req") != std::string::npos) out.push_back(a.field("str"));
    }
    return out;
  }

 public:
  // Public because a test body is a class derived from this one, and C++ does not let it form
  // &SessionTest::onBasicInfo for a protected member.
  int basic_info_heard_ = 0;
  void onBasicInfo() { ++basic_info_heard_; }
};

TEST_F(SessionTest, FailurePathsStopTheTrafficReportAndOpenTheirPopups) {
  addresses({"http://127.0.0.1:9"});
  // Both traffic clients get a request first, so the failure below meets clients that are at work.
  ASSERT_TRUE(main().send("x_req", nullptr, nullptr, true, false, false));
  ASSERT_TRUE(redis().send_with_url("y_req", "http://127.0.0.1:9/y.php", nullptr, nullptr, true));

  EXPECT_TRUE(session().disconnect("offline. ip_get"));
  // This is what separates the two failure paths: disconnect() leaves the flag down,
  // server_error() further on raises it.
  EXPECT_FALSE(session().need_relogin());
  EXPECT_TRUE(main().is_error());
  EXPECT_TRUE(redis().is_error());
  EXPECT_FALSE(direct().is_error());  // the logs still go out
  EXPECT_TRUE(game_info_mgr::instance().is_error());
  // With false the session's error counts as being offline. With true only the device's network
  // matters, as the last check of this test shows once it is unreachable.
  EXPECT_FALSE(session().is_online(false));
  EXPECT_TRUE(session().is_online(true));
  frames(4);
  EXPECT_TRUE(ns_popup::popup_mgr::instance().is_show(ns_popup::popup_enum::index::DISCONNECT));

  // A second failure while the first still stands is not swallowed: it replaces the last reason
  // and asks for a new login.
  EXPECT_TRUE(session().server_error("onLoginAns db idx"));
  EXPECT_TRUE(session().need_relogin());
  frames(4);
  EXPECT_TRUE(ns_popup::popup_mgr::instance().is_show(ns_popup::popup_enum::index::RELOGIN));
  EXPECT_EQ(reported(), (std::vector<std::string>{"offline. ip_get"}));  // the second waits its turn
  // The log client sends one post at a time, so the second reason goes out only once the first is
  // answered.
  transport_.answer(transport_.last().id, 200, "|1");
  frames(2);
  EXPECT_EQ(reported(), (std::vector<std::string>{"offline. ip_get", "onLoginAns db idx"}));
  EXPECT_EQ(session().last_reason(), "onLoginAns db idx");

  session().set_db_index(4);
  session().set_access_token("t");
  // reset() lowers the error flags and puts the token back to "none", but the database index, 4
  // here, survives it.
  EXPECT_TRUE(session().reset());
  EXPECT_FALSE(session().need_relogin());
  EXPECT_EQ(session().access_token(), "none");
  EXPECT_EQ(session().db_index(), 4);
  EXPECT_FALSE(main().is_error());
  EXPECT_FALSE(redis().is_error());
  EXPECT_TRUE(session().is_online(false));
  engine::application::set_internet_reachability(engine::network_reachability::not_reachable);
  EXPECT_FALSE(session().is_online(true));
}

TEST_F(SessionTest, TheMainClientsGivingUpIsTheDisconnectPath) {
  addresses({"http://127.0.0.1:9"});
  // false means the session was subscribed already. A second subscription would report one lost
  // connection twice.
  EXPECT_FALSE(session().check_add_event());  // subscribed once
  EXPECT_TRUE(session().is_subscribed());
  ASSERT_TRUE(main().send("login_req", nullptr, nullptr, true, false, false));
  // Nothing answers the request, so by now the client has given up by itself.
  wait(10.1);
  // The reason is "time_out " and the request's name, and it is heard exactly once.
  EXPECT_EQ(disconnects_, std::vector<std::string>{"time_out login_req"});
  EXPECT_EQ(session().last_reason(), "time_out login_req");
  EXPECT_TRUE(game_info_mgr::instance().is_error());
  frames(4);
  EXPECT_TRUE(ns_popup::popup_mgr::instance().is_show(ns_popup::popup_enum::index::DISCONNECT));
}

TEST_F(SessionTest, BasicInfoIsAnsweredWhenTheLastRequestIs) {
  session().event_basic_info_get_succ.add(this, &SessionTest::onBasicInfo);
  session().reset_basic_info();
  // Three sends bring the count to 3, and the two answers that follow leave it at 1, so the event
  // has to wait for the third.
  for (int i = 0; i < 3; ++i) session().send_basic_info();
  session().receive_basic_info();
  session().receive_basic_info();
  EXPECT_EQ(basic_info_heard_, 0);
  session().receive_basic_info();
  EXPECT_EQ(basic_info_heard_, 1);
  session().receive_basic_info();  // a late fourth answer raises it again
  EXPECT_EQ(basic_info_heard_, 2);
  // The count stops at 0 and does not go to -1 on the extra answer. Listeners must therefore cope
  // with hearing the event more than once.
  EXPECT_EQ(session().basic_info_count(), 0);
  // The listener is the test object itself, so it has to leave the event before it is destroyed.
  session().event_basic_info_get_succ.remove(this, &SessionTest::onBasicInfo);
}

TEST_F(SessionTest, UserIdsAreSixteenRandomDigits) {
  std::set<std::string> seen;
  for (int i = 0; i < 200; ++i) {
    const std::string uid = session().make_uid(false);
    ASSERT_EQ(uid.size(), 16u);
    EXPECT_EQ(uid.find_first_not_of("0123456789"), std::string::npos) << uid;
    seen.insert(uid);
  }
  // With 16 even digits there are 10^16 ids, so a clash among 200 has a chance of about 2 in
  // 10^12; a repeat here means the digits are not random.
  EXPECT_EQ(seen.size(), 200u);
  const std::string offline = session().make_uid(true);
  // The same 16 digits with a "t" in front, and it is by this form that an offline id is told from
  // a normal one.
  EXPECT_EQ(offline.size(), 17u);
  EXPECT_EQ(offline.front(), 't');
  EXPECT_TRUE(session().is_offline_uid(offline));
  EXPECT_FALSE(session().is_offline_uid(""));
  EXPECT_FALSE(session().is_offline_uid("1234"));
  // A client ahead of the server is fine, while one that lacks a minor update is not, although the
  // version event is raised for both.
  EXPECT_TRUE(ns_network::session::is_version_ok(logic::enums::VERSION_STATE::CLIENT_NEW));
  EXPECT_FALSE(ns_network::session::is_version_ok(logic::enums::VERSION_STATE::NEED_MINOR_UPDATE));
}

}  // namespace
