// The clock and the log requests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/framework/core/answer_text.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/player/goods_log.h"
#include "tests/services/net/net_fixture.h"

namespace {

using rtype = ns_reward::reward_enum::type;

class GameConnectMgrTest : public net_fixture {
 protected:
  game_connect_mgr& connect() { return game_connect_mgr::instance(); }
};

TEST_F(GameConnectMgrTest, TheClockAnswerSetsServerTimeAndRunsEveryWaitingCallback) {
  addresses({"http://127.0.0.1:9"});
  std::vector<int> ran;
  const auto cb = [&ran](const obj_list& p) { ran.push_back(util_mgr::instance().convert_to_type<int>(p, 0, -1)); };
  session().reset_basic_info();
  // The request goes out once, but every callback handed in while it is under way is kept and run
  // by its answer.
  ASSERT_TRUE(connect().time_get(cb, util_mgr::instance().make_obj_list(1)));
  // False means that no new request was sent; the callback still waits, as the 2 in ran shows at
  // the end.
  EXPECT_FALSE(connect().time_get(cb, util_mgr::instance().make_obj_list(2)));  // on its way already
  EXPECT_EQ(session().basic_info_count(), 1);  // one request, counted once
  EXPECT_EQ(transport_.posts.size(), 1u);
  EXPECT_TRUE(transport_.last().fields.empty());
  // The value stands after the first separator. Zero, negative, empty and non-numeric values leave
  // the clock at -1 and the callbacks waiting, so a later good answer can still serve them.
  for (const char* bad : {"|0", "|-5", "|", "|soon"}) {
    const auto answer = answer_text::split(bad);
    connect().onTimeGetAns(answer ? &*answer : nullptr);
    EXPECT_EQ(game_mgr::instance().current_time(), -1) << bad;
  }
  EXPECT_TRUE(ran.empty());
  const std::vector<std::string> good{"", "1800000000"};
  connect().onTimeGetAns(&good);
  EXPECT_EQ(game_mgr::instance().current_time_sec(), 1800000000);  // the server's own seconds
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));

  // Refused by the client: nothing counted, nothing kept.
  main().reset(true);
  // False here differs from the refusal above: no request is under way whose answer could run the
  // callback, so it is dropped.
  EXPECT_FALSE(connect().time_get(cb, nullptr));
  EXPECT_EQ(connect().pending_count(), 0u);
}

TEST_F(GameConnectMgrTest, LogsAndTheirRefusals) {
  auto& info = game_info_mgr::instance();
  EXPECT_FALSE(goods_log::send(rtype::GOODS, 4, 1, 1, ""));  // no uid yet
  EXPECT_FALSE(connect().pick_log(1, 3));
  // The debug log needs neither a uid nor a listed address, so it works before both are set and
  // sends placeholders for the account fields.
  EXPECT_TRUE(connect().debug_log("before the account"));
  EXPECT_EQ(transport_.last().field("uid"), "empty");
  EXPECT_EQ(transport_.last().field("db_idx"), "0");
  transport_.answer(transport_.last().id, 200, "|1");
  frames(2);

  info.set_uid("1234567890123456");
  EXPECT_FALSE(goods_log::send(rtype::GOODS, 4, 1, 1, ""));  // no address yet
  addresses({"http://127.0.0.1:9"});
  // Which indexes are logged depends on the type: 0 is refused for GOODS but sent for EQUIPMENT.
  const struct {
    rtype type;
    int index;
    bool sent;
  } cases[] = {
      {rtype::GOODS, 0, false},  {rtype::GOODS, 2, false}, {rtype::GOODS, 7, false}, {rtype::GOODS, 20, false},
      {rtype::GOODS, -1, false}, {rtype::GOODS, 4, true},  {rtype::EQUIPMENT, 0, true},
  };
  for (const auto& c : cases) {
    const std::size_t before = transport_.posts.size();
    // Index 4 also covers the empty detail, which goes out as a dash. The negative value must
    // arrive with its sign.
    EXPECT_EQ(goods_log::send(c.type, c.index, -3, 7, c.index == 4 ? "" : "skill_buy"), c.sent) << c.index;
    if (!c.sent) continue;
    ASSERT_EQ(transport_.posts.size(), before + 1);
    const auto& a = transport_.last();
    EXPECT_EQ(a.url, "http://127.0.0.1:9/handler/goods_log_req.php");
    EXPECT_EQ(a.field("value"), "-3");
    EXPECT_EQ(a.field("result"), "7");
    EXPECT_EQ(a.field("detail"), c.index == 4 ? "-" : "skill_buy");
    EXPECT_EQ(a.field("db_idx"), "-1");
    // Answers the request and lets two frames handle it before the next case sends its own.
    transport_.answer(a.id, 200, "|1");
    frames(2);
  }
  ASSERT_TRUE(connect().pick_log(1, 3));
  // Compares the whole field set, so an additional field would fail too.
  EXPECT_EQ(transport_.last().fields,
            (engine::net::form_fields{{"uid", "1234567890123456"}, {"type", "1"}, {"index", "3"}, {"db_idx", "0"}}));
  transport_.answer(transport_.last().id, 200, "|1");
  frames(2);

  // The debug log goes out while the session's clients refuse everything.
  session().disconnect("lost");
  // The disconnect itself sent this log, with its reason as the text.
  EXPECT_EQ(transport_.last().field("str"), "lost");
  EXPECT_FALSE(connect().debug_log(""));
}

}  // namespace
