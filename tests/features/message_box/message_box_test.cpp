// The mailbox: the waiting count, the list with its text request, the take that grants the mails
// as they were when it was sent (and reports a grant an owner refuses), and the popup behind the
// quest chain's contents gate. Requests wait in the main client's queue (no transport); the
// tests answer them through the answer handlers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/features/message_box/message_box_connect_mgr.h"
#include "src/features/message_box/message_box_info_mgr.h"
#include "src/features/message_box/message_box_mgr.h"
#include "src/features/message_box/message_box_text_info_mgr.h"
#include "src/features/message_box/ui/message_box_manage.h"
#include "src/features/quest/quest_info_mgr.h"
#include "src/framework/core/serializer.h"
#include "src/model/player/reward_mgr.h"
#include "src/model/player/ui/take_result/reward_take_result_single.h"
#include "src/model/player/user_info_mgr.h"
#include "src/services/net/http_connect_best.h"
#include "src/services/net/http_connect_best_direct.h"
#include "src/services/net/ip_info_mgr.h"
#include "src/services/net/session.h"
#include "tests/held_requests.h"
#include "tests/model/player/ui/view_fixture.h"
#include "tests/support/expect_error.h"

namespace {

using namespace ns_message_box;
using items = std::vector<std::string>;
using reward_type = ns_reward::reward_enum::type;

class message_box_test : public view_fixture {
 protected:
  void SetUp() override {
    view_fixture::SetUp();
    net_ = hold_player_requests();
    ASSERT_NE(net_, nullptr);
    box().init();
    texts().init();
    connect().init();
    mgr().event_refresh.add(this, &message_box_test::onRefresh);
    mgr().event_count_refresh.add(this, &message_box_test::onCountRefresh);
  }
  void TearDown() override {
    mgr().event_refresh.remove(this, &message_box_test::onRefresh);
    mgr().event_count_refresh.remove(this, &message_box_test::onCountRefresh);
    box().init();
    texts().init();
    connect().init();
    ns_quest::quest_info_mgr::instance().init();
    ns_network::session::instance().reset_for_test();
    lib_network::ip_info_mgr::instance().reset_for_test();
    game_info_mgr::instance().init();
    view_fixture::TearDown();
  }

  static message_box_info_mgr& box() { return message_box_info_mgr::instance(); }
  static message_box_text_info_mgr& texts() { return message_box_text_info_mgr::instance(); }
  static message_box_connect_mgr& connect() { return message_box_connect_mgr::instance(); }
  static message_box_mgr& mgr() { return message_box_mgr::instance(); }
  static std::vector<held_request> sent() { return held_requests(lib_network::http_connect_best::instance()); }
  static std::vector<held_request> logs() { return held_requests(lib_network::http_connect_best_direct::instance()); }
  // The held requests of that name.
  static std::vector<held_request> sent(const std::string& in_name) {
    std::vector<held_request> out;
    for (auto& r : sent()) {
      if (r.name == in_name) out.push_back(r);
    }
    return out;
  }
  // Empties the main client's queue (the answers are handed in directly).
  static void drop_sent() { lib_network::http_connect_best::instance()->reset(false); }
  static std::int64_t goods_of(goods in_goods) { return ns_user::user_info_mgr::instance().get_goods(in_goods); }
  static void past_quest(int in_current) {
    ns_quest::quest_info_mgr_saved_data at;
    at.current_index = static_cast<ns_quest::quest_enum::index>(in_current);
    ASSERT_TRUE(ns_quest::quest_info_mgr::instance().load_from_data(serializer::ObjectToByteArraySerialize(at)));
  }
  // A list answer of these mails, each {no, text type, reward type, index, amount}.
  void list_answer(const std::vector<std::vector<std::string>>& in_rows) {
    items a{"", "1"};
    for (const auto& row : in_rows) a.insert(a.end(), row.begin(), row.end());
    a.push_back("end");
    connect().onMessageGetAns(&a);
  }

  void onRefresh() { ++refreshes_; }
  void onCountRefresh() { ++count_refreshes_; }

  engine::game_object* net_ = nullptr;
  int refreshes_ = 0;
  int count_refreshes_ = 0;
};

// Star stones: a plain amount the wallet reads back as it is.
const std::string STONE = std::to_string(static_cast<int>(ns_goods::goods_enum::goods_type::STAR_STONE));
const std::string GOODS = std::to_string(static_cast<int>(reward_type::GOODS));

TEST_F(message_box_test, the_count_answer_sets_the_waiting_count_and_tells_it_once_a_frame_later) {
  ASSERT_TRUE(connect().count_get());
  ASSERT_EQ(sent(message_box_connect_mgr::COUNT_GET).size(), 1u);
  EXPECT_EQ(held_field(sent()[0], "uid"), "1234567890123456");
  // A second count while one is queued is refused by the client.
  EXPECT_FALSE(connect().count_get());

  items no_row{"", "1", "end"};
  connect().onCountGetAns(&no_row);
  frames(2);
  EXPECT_EQ(box().alarm_count(), -1);
  EXPECT_EQ(count_refreshes_, 0);

  items three{"", "1", "3", "end"};
  connect().onCountGetAns(&three);
  connect().onCountGetAns(&three);
  EXPECT_EQ(box().alarm_count(), 3);
  EXPECT_EQ(count_refreshes_, 0);
  frames(2);
  EXPECT_EQ(count_refreshes_, 1);
}

TEST_F(message_box_test, the_list_keeps_valid_mails_and_asks_once_for_each_missing_text) {
  ASSERT_TRUE(texts().add_item(3, "cached"));
  game_info_mgr::instance().set_lang_type(lang_enum::lang_type::ENG);
  list_answer({{"5", "7", GOODS, STONE, "100"},
               {"6", "7", GOODS, STONE, "10"},
               {"8", "9", GOODS, STONE, "50"},
               {"9", "3", GOODS, STONE, "1"},
               {"10", "11", GOODS, STONE, "0"},    // no amount
               {"11", "11", GOODS, "-1", "5"},    // no index
               {"5", "12", GOODS, STONE, "70"},    // a number held already
               {"x", "12", GOODS, STONE, "70"}});  // not a number
  EXPECT_EQ(box().index_list(), (std::vector<int>{5, 6, 8, 9}));
  EXPECT_EQ(box().alarm_count(), 4);
  const auto asked = sent(message_box_connect_mgr::TEXT_GET);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(held_field(asked[0], "msg_list"), "7,9");
  EXPECT_EQ(held_field(asked[0], "lang_type"), "1");
  EXPECT_EQ(held_field(asked[0], "uid"), "");
  frames(2);
  EXPECT_EQ(refreshes_, 1);

  items text_answer{"", "1", "7", "seven", "-1", "bad", "9", "", "end"};
  connect().onMessageTextGetAns(&text_answer);
  EXPECT_EQ(texts().get_text(7), "seven");
  EXPECT_EQ(texts().get_text(9), "");

  // A list whose texts are all cached asks for none.
  drop_sent();
  list_answer({{"20", "7", GOODS, STONE, "1"}});
  EXPECT_TRUE(sent(message_box_connect_mgr::TEXT_GET).empty());
}

TEST_F(message_box_test, a_take_pays_the_mails_it_named_when_sent_and_lists_them_merged) {
  list_answer({{"5", "0", GOODS, STONE, "100"}, {"8", "0", GOODS, STONE, "50"}, {"9", "0", GOODS, STONE, "7"}});
  const std::int64_t before = goods_of(goods::STAR_STONE);
  ASSERT_TRUE(connect().take({5, 8, 77}));
  const auto taken = sent(message_box_connect_mgr::TAKE);
  ASSERT_EQ(taken.size(), 1u);
  EXPECT_EQ(held_field(taken[0], "msg_list"), "5,8");  // 77 is not held
  // A list answer arriving meanwhile empties the held list: the take still pays what it named.
  list_answer({{"9", "0", GOODS, STONE, "7"}});
  items ok{"", "1"};
  connect().onTakeAns(&ok);
  EXPECT_EQ(goods_of(goods::STAR_STONE), before + 150);
  EXPECT_EQ(box().index_list(), (std::vector<int>{9}));
  frames(2);
  // One result entry of 150.
  settle();
  auto* single = held<ns_reward::take_result::reward_take_result_single>(index::REWARD_TAKE_RESULT_SINGLE);
  ASSERT_NE(single, nullptr);
  EXPECT_NE(text_of(single->txt_reward()).find("150"), std::string::npos) << text_of(single->txt_reward());
  EXPECT_TRUE(connect().pending_numbers().empty());
  // No take in flight: an answer is a fault of the exchange.
  EXPECT_FALSE(connect().do_after_take_ans());
}

TEST_F(message_box_test, a_refused_grant_is_left_out_of_the_result_and_reported) {
  const ns_reward::reward_data odd(reward_type::GOODS, 99, 5);
  ASSERT_FALSE(ns_reward::reward_mgr::instance().take_util()->can_take(&odd));
  list_answer({{"5", "0", GOODS, STONE, "100"}, {"6", "0", GOODS, "99", "5"}});
  const std::int64_t before = goods_of(goods::STAR_STONE);
  ASSERT_TRUE(mgr().take_all());
  EXPECT_EQ(held_field(sent(message_box_connect_mgr::TAKE).at(0), "msg_list"), "5,6");
  items ok{"", "1"};
  connect().onTakeAns(&ok);
  EXPECT_EQ(goods_of(goods::STAR_STONE), before + 100);
  // The server has marked both taken: both leave the box.
  EXPECT_EQ(box().count(), 0);
  EXPECT_EQ(toast(), text("MESSAGE_BOX_TAKE_REFUSED"));
  bool reported = false;
  for (const auto& r : logs()) {
    reported |= r.name == "debug_log_req" && held_field(r, "str").find("no=6") != std::string::npos;
  }
  EXPECT_TRUE(reported);
}

TEST_F(message_box_test, a_refused_take_grants_nothing_and_keeps_the_mails) {
  list_answer({{"5", "0", GOODS, STONE, "100"}});
  const std::int64_t before = goods_of(goods::STAR_STONE);
  ASSERT_TRUE(mgr().take(5));
  EXPECT_FALSE(mgr().take(5));  // one take at a time
  EXPECT_FALSE(mgr().take(6));  // not held
  items refused{"", "0"};
  connect().onTakeAns(&refused);
  EXPECT_EQ(goods_of(goods::STAR_STONE), before);
  EXPECT_EQ(box().index_list(), (std::vector<int>{5}));
  // The session's relogin path heard it.
  EXPECT_TRUE(ns_network::session::instance().need_relogin());
  ns_popup::popup_mgr::instance().remove_item(index::RELOGIN);
}

TEST_F(message_box_test, the_popup_opens_past_the_contents_gate_and_asks_for_the_list_once) {
  past_quest(30);
  EXPECT_TRUE(popups().show(index::MESSAGE_BOX_MANAGE, nullptr));
  settle();
  EXPECT_FALSE(popups().is_show(index::MESSAGE_BOX_MANAGE));
  EXPECT_TRUE(sent(message_box_connect_mgr::LIST_GET).empty());
  clear_toast();

  past_quest(31);
  ASSERT_TRUE(mgr().show_manage());
  settle();
  ASSERT_TRUE(popups().is_show(index::MESSAGE_BOX_MANAGE));
  EXPECT_EQ(sent(message_box_connect_mgr::LIST_GET).size(), 1u);
  auto* p = held<message_box_manage>(index::MESSAGE_BOX_MANAGE);
  ASSERT_NE(p, nullptr);
  EXPECT_FALSE(shown(p->btn_take_all()));

  list_answer({{"5", "4", GOODS, STONE, "100"}});
  frames(2);
  EXPECT_TRUE(shown(p->btn_take_all()));
  ASSERT_EQ(p->get_list()->data_count(), 1);
  // The row's text fills in when it arrives.
  items text_answer{"", "1", "4", "hello", "end"};
  connect().onMessageTextGetAns(&text_answer);
  auto* row = p->get_list()->items()->empty() ? nullptr : p->get_list()->items()->front().get();
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(text_of(row->txt_desc()), "hello");

  ASSERT_TRUE(mgr().take_all());
  items ok{"", "1"};
  connect().onTakeAns(&ok);
  frames(2);
  EXPECT_FALSE(shown(p->btn_take_all()));
  EXPECT_EQ(p->get_list()->data_count(), 0);
}

}  // namespace
