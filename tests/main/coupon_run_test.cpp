// A coupon in the game started as ./play starts it, against a server the test runs: a code seeded
// on the server is typed into the options popup's coupon entry by a player past the quest that
// opens it; the server answers with its reward in the mailbox, the game offers the mailbox, and
// taking the mail pays the star stones once. The player starts as soon as the campaign's HUD is
// there, while the scene still holds its start: what the player opened and asked for in that
// while must stay.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "src/main/idle_runner.h"
#include "tests/main/coupon_redeem.h"
#include "tests/main/live_server_fixture.h"
#include "tests/main/script.h"

namespace {

constexpr const char* CODE = "LAUNCH2027COUPON";
constexpr std::int64_t STONES = 777;

class CouponRunTest : public tw_test::live_game_fixture {
 protected:
  CouponRunTest() : live_game_fixture("tw_coupon", 300) {}

  std::string server_log() const {
    std::ifstream in(dir_ / "server.log");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static int count(const std::string& in_text, const std::string& in_line) {
    int n = 0;
    for (std::size_t at = in_text.find(in_line); at != std::string::npos; at = in_text.find(in_line, at + 1)) ++n;
    return n;
  }
};

TEST_F(CouponRunTest, ASeededCodeTypedInTheOptionsPaysThroughTheMailboxOnce) {
  ASSERT_NO_FATAL_FAILURE(start_server(0));
  ASSERT_NO_FATAL_FAILURE(control(std::string("coupon_seed code=") + CODE +
                                  " name=launch use_type=1 expires=0 reward_type=0 reward_index=1 amount=" +
                                  std::to_string(STONES)));
  std::ostringstream out;
  tw_test::coupon_redeem_seen seen;
  const int rc = tenthwave::run_game(options(), out, [&](engine::app&) {
    tw_test::script* s = tw_test::script::add();
    s->steps = {[] { return in_game(); }, [] { return tw_test::pass_coupon_gate(); }};
    for (auto& step : tw_test::redeem_coupon_steps(CODE, STONES, seen)) s->steps.push_back(std::move(step));
  });
  ASSERT_EQ(rc, 0) << out.str();
  const std::string log = server_log();
  EXPECT_TRUE(seen.offered) << seen.screen;
  EXPECT_EQ(seen.stones_after - seen.stones_before, STONES) << seen.screen;
  // The server counted one use and mailed one reward, which was taken.
  EXPECT_EQ(count(log, "POST /handler/coupon_use_req.php 200"), 1) << log;
  EXPECT_EQ(count(log, "POST /handler/message_box_take_req.php 200"), 1) << log;
  EXPECT_EQ(out.str().find("error"), std::string::npos) << out.str();
}

}  // namespace
