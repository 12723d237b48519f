// The packet clients' rules, driven through a scripted transport: order, uniqueness, the error
// state, the watchdog, failure statuses and addresses, missing responses, and answers that
// belong to no queued request.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/model/player/goods_log.h"
#include "tests/services/net/net_fixture.h"

namespace {

using form = engine::net::form_fields;
using state = lib_network::network_enum::state;

std::string joined(const std::vector<std::string>* in_items) {
  if (!in_items) return "null";
  std::string out;
  for (std::size_t i = 0; i < in_items->size(); ++i) out += (i ? "|" : "") + (*in_items)[i];
  return out;
}

class PacketClientTest : public net_fixture {
 protected:
  void SetUp() override {
    net_fixture::SetUp();
    detach_session();
  }
  // A callback that records "tag:fields".
  lib_network::network_enum::callback_with_obj heard_as(const std::string& in_tag) {
    return [this, in_tag](const std::vector<std::string>* in_items) { heard_.push_back(in_tag + ":" + joined(in_items)); };
  }
  std::vector<std::string> heard_;
};

TEST_F(PacketClientTest, OneRequestInFlightInQueueOrderWithItsFieldsAndSplitAnswer) {
  addresses({"http://127.0.0.1:9"});
  lib_network::data_list f;
  f.add_item("uid", "7");
  EXPECT_FALSE(f.add_item("name", ""));
  f.add_item("db_idx", "3");
  f.add_item("uid", "8");  // replaced in its place
  ASSERT_TRUE(main().send("a_req", &f, heard_as("a"), true, false, false));
  ASSERT_TRUE(main().send("b_req", nullptr, heard_as("b"), false, false, false));
  ASSERT_TRUE(main().send("c_req", nullptr, heard_as("c"), false, false, false));
  ASSERT_EQ(transport_.posts.size(), 1u);
  EXPECT_EQ(transport_.last().url, "http://127.0.0.1:9/handler/a_req.php");
  EXPECT_EQ(transport_.last().fields, (form{{"uid", "8"}, {"db_idx", "3"}}));
  EXPECT_EQ(main().current_state(), state::SEND);

  ASSERT_TRUE(transport_.answer(1, 200, "\r\n|1|5|end|\n"));
  EXPECT_EQ(heard_, std::vector<std::string>{"a:|1|5|end"});
  EXPECT_EQ(transport_.posts.size(), 1u);  // the next starts 0.01 s later
  frames(2);
  ASSERT_EQ(transport_.posts.size(), 2u);
  EXPECT_TRUE(transport_.last().fields.empty());
  transport_.answer(2, 200, "|");  // nothing left: no fields
  frames(2);
  transport_.answer(3, 204, "");
  EXPECT_EQ(heard_, (std::vector<std::string>{"a:|1|5|end", "b:null", "c:null"}));
  EXPECT_TRUE(main().items().empty());
  EXPECT_EQ(main().current_state(), state::IDLE);
}

TEST_F(PacketClientTest, UniqueNamesAndTheErrorStateRefuseRequests) {
  addresses({"http://127.0.0.1:9"});
  ASSERT_TRUE(main().send("u_req", nullptr, nullptr, true, false, false));
  EXPECT_FALSE(main().send("u_req", nullptr, nullptr, true, false, false));  // the one in flight counts
  EXPECT_TRUE(main().send("u_req", nullptr, nullptr, false, false, false));   // not unique: behind it
  EXPECT_FALSE(main().send("", nullptr, nullptr, false, false, false));
  EXPECT_EQ(main().items().size(), 2u);

  // reset(false) while a request is in flight: the queue empties, the client waits in SEND for
  // the answer, which completes nothing and lets the next request start 3 s later.
  ASSERT_TRUE(main().reset(false));
  EXPECT_EQ(main().current_state(), state::SEND);
  ASSERT_TRUE(main().send("v_req", nullptr, heard_as("v"), true, false, false));
  EXPECT_EQ(transport_.posts.size(), 1u);
  transport_.answer(1, 200, "|1");
  EXPECT_EQ(main().current_state(), state::IDLE);
  EXPECT_TRUE(heard_.empty());
  wait(2.9);
  EXPECT_EQ(transport_.posts.size(), 1u);
  wait(0.2);
  ASSERT_EQ(transport_.posts.size(), 2u);
  EXPECT_EQ(transport_.last().url, "http://127.0.0.1:9/handler/v_req.php");

  // ERROR refuses everything and aborts what is in flight, until reset(false).
  ASSERT_TRUE(main().reset(true));
  EXPECT_TRUE(transport_.last().aborted);
  EXPECT_FALSE(main().send("w_req", nullptr, nullptr, false, true, true));
  EXPECT_FALSE(main().resend());
  ASSERT_TRUE(main().reset(false));
  EXPECT_EQ(state_changes_, (std::vector<bool>{true, false}));
  EXPECT_TRUE(main().send("w_req", nullptr, nullptr, false, false, false));
}

TEST_F(PacketClientTest, WatchdogResendsOnceAndAbortsTheSupersededAttempt) {
  addresses({"http://127.0.0.1:9"});
  ASSERT_TRUE(main().send("time_get_req", nullptr, heard_as("t"), true, false, true));
  wait(9.9);
  EXPECT_EQ(main().current_state(), state::SEND);
  wait(0.2);  // 10 s: sent again 3 s later
  EXPECT_EQ(main().current_state(), state::IDLE);
  EXPECT_EQ(transport_.posts.size(), 1u);
  wait(3.0);
  ASSERT_EQ(transport_.posts.size(), 2u);
  EXPECT_TRUE(transport_.posts[0].aborted);
  EXPECT_FALSE(transport_.answer(1, 200, "|1|late"));  // the first post's late answer is gone
  ASSERT_TRUE(transport_.answer(2, 200, "|1|on time"));
  EXPECT_EQ(heard_, std::vector<std::string>{"t:|1|on time"});
  EXPECT_TRUE(disconnects_.empty());

  // Sent again and hanging again: given up, as a request that may not be resent is at once.
  ASSERT_TRUE(main().send("load_reserve_req", nullptr, nullptr, true, false, true));
  wait(10.1 + 3.0 + 10.1);
  EXPECT_EQ(disconnects_, std::vector<std::string>{"time_out load_reserve_req"});
  EXPECT_TRUE(main().is_error());
}

TEST_F(PacketClientTest, WatchdogGivesUpARequestThatMayNotBeResent) {
  addresses({"http://127.0.0.1:9"});
  ASSERT_TRUE(main().send("login_req", nullptr, heard_as("l"), true, false, false));
  wait(9.9);
  EXPECT_TRUE(disconnects_.empty());
  wait(0.2);
  EXPECT_EQ(disconnects_, std::vector<std::string>{"time_out login_req"});
  EXPECT_TRUE(main().is_error());
  EXPECT_EQ(state_changes_, std::vector<bool>{true});
  EXPECT_TRUE(transport_.last().aborted);
  EXPECT_TRUE(heard_.empty());
}

// The address of the failed request is disabled, not the one handed out last; one retry on the
// next address, then the disconnect names the URL that failed.
TEST_F(PacketClientTest, FailureStatusRetriesOnceOnTheNextAddress) {
  addresses({"http://127.0.0.1:1", "http://127.0.0.1:2", "http://127.0.0.1:3"});
  ASSERT_TRUE(main().send("x_req", nullptr, heard_as("x"), true, false, false));
  ASSERT_TRUE(main().send("y_req", nullptr, nullptr, true, false, false));  // handed :2
  transport_.answer(1, 500, "error: storage");
  wait(3.1);
  ASSERT_EQ(transport_.posts.size(), 2u);
  EXPECT_EQ(transport_.last().url, "http://127.0.0.1:3/handler/x_req.php");
  transport_.answer(2, 503, "");
  EXPECT_EQ(disconnects_, std::vector<std::string>{"http://127.0.0.1:3/handler/x_req.php"});
  const auto* list = lib_network::ip_info_mgr::instance().main_ip_items();
  EXPECT_FALSE((*list)[0].is_enable());
  EXPECT_TRUE((*list)[1].is_enable());
  EXPECT_FALSE((*list)[2].is_enable());
  EXPECT_EQ(main().items().front()->packet_name(), "x_req");  // kept until the session resets
  wait(5.0);
  EXPECT_EQ(transport_.posts.size(), 2u);
  EXPECT_TRUE(heard_.empty());
}

TEST_F(PacketClientTest, FailureStatusWithOneAddressRetriesItThenLeavesNoTemplate) {
  addresses({"http://127.0.0.1:1"});
  ASSERT_TRUE(main().send("x_req", nullptr, nullptr, true, false, false));
  transport_.answer(1, 500, "");
  wait(3.1);
  ASSERT_EQ(transport_.posts.size(), 2u);
  EXPECT_EQ(transport_.last().url, "http://127.0.0.1:1/handler/x_req.php");
  transport_.answer(2, 500, "");
  EXPECT_EQ(disconnects_, std::vector<std::string>{"http://127.0.0.1:1/handler/x_req.php"});
  EXPECT_FALSE(main().send("z_req", nullptr, nullptr, false, false, false));
  EXPECT_EQ(lib_network::ip_info_mgr::instance().current_type(), lib_network::ip_info_mgr::type::FAIL);
}

// No response at all: tried again every 3 s; after 10 s without any response the request is a
// time-out, unless the device is offline and the request automatic (it waits for the network).
TEST_F(PacketClientTest, MissingResponsesAreRetriedThenTimedOut) {
  using reach = engine::network_reachability;
  const struct {
    const char* name;
    bool is_auto;
    bool online;
    std::size_t posts_after_31_s;
    const char* disconnect;
  } cases[] = {
      {"plain_req", false, true, 5, "time_out plain_req"},  // fails at 0, 3, 6, 9, 12
      {"auto_req", true, true, 5, "time_out auto_req"},
      {"plain_req", false, false, 1, "offline. http://127.0.0.1:9/handler/plain_req.php"},
      {"auto_req", true, false, 11, ""},  // every 3 s, for ever: 0, 3, ..., 30
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.online ? " online" : " offline"));
    addresses({"http://127.0.0.1:9"});
    main().reset(false);
    disconnects_.clear();
    const std::size_t first = transport_.posts.size();
    engine::application::set_internet_reachability(c.online ? reach::reachable_via_local_area : reach::not_reachable);
    ASSERT_TRUE(main().send(c.name, nullptr, nullptr, true, c.is_auto, false));
    for (int frame = 0; frame < 31 * 60; ++frame) {
      scripted_transport::attempt& a = transport_.last();
      if (!a.completed && !a.aborted) transport_.no_response(a.id);
      frames(1);
    }
    EXPECT_EQ(transport_.posts.size() - first, c.posts_after_31_s);
    EXPECT_EQ(disconnects_, c.disconnect[0] ? std::vector<std::string>{c.disconnect} : std::vector<std::string>{});
  }
}

// Completions are matched by attempt: an answer to a request that was dropped never completes a
// later request of the same name and URL.
TEST_F(PacketClientTest, ALateAnswerNeverCompletesAnotherRequest) {
  addresses({"http://127.0.0.1:9"});
  ASSERT_TRUE(main().send("exception_info_get_req", nullptr, heard_as("first"), true, true, true));
  ASSERT_TRUE(main().remove_item_using_packet_name("exception_info_get_req"));
  ASSERT_TRUE(main().send("exception_info_get_req", nullptr, heard_as("second"), true, true, true));
  ASSERT_EQ(transport_.posts.size(), 1u);
  transport_.answer(1, 200, "|1|for the first");
  EXPECT_TRUE(heard_.empty());
  EXPECT_EQ(main().items().size(), 1u);
  wait(3.1);
  ASSERT_EQ(transport_.posts.size(), 2u);
  EXPECT_EQ(transport_.posts[0].url, transport_.posts[1].url);
  transport_.answer(2, 200, "|1|for the second");
  EXPECT_EQ(heard_, std::vector<std::string>{"second:|1|for the second"});
}

TEST_F(PacketClientTest, TheTokenGoesWithTheMainClientsRequestsAndThePlayerLogsOnly) {
  addresses({"http://127.0.0.1:9"});
  game_info_mgr::instance().set_uid("1234567890123456");
  session().set_access_token("t0k3n");
  ASSERT_TRUE(main().send("load_req", nullptr, nullptr, true, false, true));
  EXPECT_EQ(transport_.last().field("token"), "t0k3n");
  ASSERT_TRUE(goods_log::send(ns_reward::reward_enum::type::GOODS, 4, 5, 9, ""));
  EXPECT_EQ(transport_.last().field("token"), "t0k3n");
  EXPECT_EQ(transport_.last().field("detail"), "-");
  transport_.answer(transport_.last().id, 200, "|1");
  frames(2);
  ASSERT_TRUE(game_connect_mgr::instance().debug_log("a reason"));
  EXPECT_EQ(transport_.last().field("str"), "a reason");
  EXPECT_EQ(transport_.last().field("token"), "");
  lib_network::ip_info_mgr::instance().set_redis_ip("https://rank.example");
  ASSERT_TRUE(redis().send("chat_get_redis_req", nullptr, nullptr, true, false, false));
  EXPECT_EQ(transport_.last().url, "https://rank.example/handler/chat_get_redis_req.php");
  EXPECT_EQ(transport_.last().field("token"), "");
}

TEST_F(PacketClientTest, RankingAndDirectClientsDropFailedRequests) {
  EXPECT_FALSE(redis().send("chat_get_redis_req", nullptr, nullptr, true, false, false));  // no template yet
  EXPECT_FALSE(direct().send("ip_get_req", nullptr, nullptr, true, false, false));
  for (lib_network::http_connect_best_abstract* client : {static_cast<lib_network::http_connect_best_abstract*>(&redis()),
                                                          static_cast<lib_network::http_connect_best_abstract*>(&direct())}) {
    SCOPED_TRACE(client->tag());
    const std::size_t first = transport_.posts.size();
    ASSERT_TRUE(client->send_with_url("a_req", "http://127.0.0.1:9/a_req.php", nullptr, heard_as("a"), true));
    ASSERT_TRUE(client->send_with_url("b_req", "http://127.0.0.1:9/b_req.php", nullptr, heard_as("b"), true));
    transport_.answer(transport_.last().id, 500, "");
    EXPECT_EQ(client->items().size(), 1u);
    wait(2.9);
    EXPECT_EQ(transport_.posts.size(), first + 1);
    wait(0.2);
    ASSERT_EQ(transport_.posts.size(), first + 2);
    transport_.no_response(transport_.last().id);
    EXPECT_TRUE(client->items().empty());
    EXPECT_TRUE(heard_.empty());
    EXPECT_TRUE(disconnects_.empty());
  }
}

}  // namespace
