// The operator console as ./operator runs it (the tenthwave_operator executable, its commands given
// with --do), against a local server started with a credential file: it adds a coupon type and a
// reward and generates codes; a player (the game as ./play runs it) past quest 30 redeems one of
// them from the options popup and takes the mail, and the console finds that player by nickname
// and shows the stage the player reached and the star stones the mail paid; a wrong credential
// changes nothing.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "src/framework/core/util_mgr.h"
#include "src/main/idle_runner.h"
#include "src/model/battle/stage/stage_info_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/timer.h"
#include "src/services/save/save_data_connect_mgr.h"
#include "tests/main/coupon_redeem.h"
#include "tests/main/live_server_fixture.h"
#include "tests/main/script.h"
#include "tests/support/paths.h"

namespace {

using tw_test::script;

class OperatorRunTest : public tw_test::live_game_fixture {
 protected:
  OperatorRunTest() : live_game_fixture("tw_operator_run", 300) {}
  static constexpr const char* CREDENTIAL = "run-test-operator-credential";

  void start_operator_server() {
    const std::string hash = (dir_ / "credential.sha256").string();
    const std::string command = "printf %s '" + std::string(CREDENTIAL) + "' | sha256sum | cut -d' ' -f1 > " + hash;
    ASSERT_EQ(std::system(command.c_str()), 0);
    credential_file_ = (dir_ / "credential").string();
    std::ofstream(credential_file_) << CREDENTIAL << "\n";
    ::chmod(credential_file_.c_str(), 0600);
    ASSERT_NO_FATAL_FAILURE(start_server(0, {"--operator-credential-file", hash}));
  }
  // The console's output for those commands; in_env_credential instead of the file when given.
  std::string console(const std::vector<std::string>& in_commands, const std::string& in_env_credential = "") {
    std::string command = in_env_credential.empty() ? "env -u TW_OPERATOR_CREDENTIAL "
                                                     : "TW_OPERATOR_CREDENTIAL='" + in_env_credential + "' ";
    command += tw_test::operator_executable() + " --no-stdin --data-dir " + (dir_ / "op_data").string() +
               " --op-url " + server_.url() + "/op_tool --op-redis-url " + server_.url() + "/op_tool_redis";
    if (in_env_credential.empty()) command += " --credential-file " + credential_file_;
    for (const std::string& c : in_commands) command += " --do '" + c + "'";
    command += " 2>&1";
    std::string out;
    FILE* p = ::popen(command.c_str(), "r");
    if (!p) return out;
    char buf[4096];
    std::size_t n = 0;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    EXPECT_EQ(::pclose(p), 0) << out;
    return out;
  }
  static int lines_matching(const std::string& in_text, const std::regex& in_line) {
    std::istringstream in(in_text);
    std::string l;
    int n = 0;
    while (std::getline(in, l)) n += std::regex_match(l, in_line) ? 1 : 0;
    return n;
  }

  std::string credential_file_;
};

TEST_F(OperatorRunTest, TheConsoleMakesCodesAPlayerRedeemsOneAndTheConsoleFindsThePlayer) {
  constexpr std::int64_t STONES = 1000;
  ASSERT_NO_FATAL_FAILURE(start_operator_server());

  // With a wrong credential nothing is served and nothing changes.
  const std::string wrong = console({"type_add evil 1 2099-12-31", "yes", "types"}, "a-wrong-credential");
  EXPECT_EQ(lines_matching(wrong, std::regex("  type .*")), 0) << wrong;

  // A type whose codes each serve once, paying star stones (goods 1).
  const std::string made = console({"tabs", "type_add spring 1 2099-12-31 23:59:59", "yes", "rewards 0",
                                    "reward_add 0 0 1 " + std::to_string(STONES), "yes", "generate 0 250", "yes"});
  EXPECT_NE(made.find("tabs: 유저 쿠폰 채팅"), std::string::npos) << made;
  EXPECT_EQ(lines_matching(made, std::regex("  type [0-9]+ \\| spring \\| 1 \\| 2099-12-31 23:59:59")), 1) << made;
  EXPECT_EQ(lines_matching(made, std::regex("  reward [0-9]+ \\| type [0-9]+ \\| 0 1 .* x 1000")), 1) << made;
  const std::regex code_line("[0-9A-Z]{16}");
  ASSERT_EQ(lines_matching(made, code_line), 300) << made;
  std::string code;
  std::istringstream made_lines(made);
  while (code.empty() && std::getline(made_lines, code)) {
    if (!std::regex_match(code, code_line)) code.clear();
  }

  // A player past quest 30 redeems the code from the options, takes the mail and leaves the
  // server its copy.
  std::string nickname;
  int chapter = -1;
  std::int64_t saved_stones = -1;
  tw_test::coupon_redeem_seen seen;
  std::ostringstream played;
  const int rc = tenthwave::run_game(options(), played, [&](engine::app&) {
    script* s = script::add();
    s->steps = {[] { return in_game(); }, [] { return tw_test::pass_coupon_gate(); }};
    for (auto& step : tw_test::redeem_coupon_steps(code, STONES, seen)) s->steps.push_back(std::move(step));
    s->steps.push_back([&] {
      nickname = game_info_mgr::instance().nickname();
      chapter = ns_stage::stage_info_mgr::instance().get_chapter(1);
      saved_stones = ns_user::user_info_mgr::instance().starstone();
      return ns_timer::timer::instance()->complete_force(ns_timer::timer_enum::type::SAVE_AUTO);
    });
    s->steps.push_back([] { return ns_save_data::save_data_connect_mgr::instance().upload_succ_count() > 0; });
  });
  ASSERT_EQ(rc, 0) << played.str();
  EXPECT_TRUE(seen.offered) << seen.screen;
  EXPECT_EQ(seen.stones_after - seen.stones_before, STONES) << seen.screen;
  ASSERT_FALSE(nickname.empty()) << played.str();
  ASSERT_GE(chapter, 1);

  const std::string out = console({"find " + nickname, "page stage", "page goods", "page weapon"});
  EXPECT_NE(out.find("  닉네임 : " + nickname), std::string::npos) << out;
  EXPECT_NE(out.find("  lv 1 : chapter " + std::to_string(chapter)), std::string::npos) << out;
  EXPECT_NE(out.find(" : " + util_mgr::instance().str_num(saved_stones) + "\n"), std::string::npos) << out;
  // The wrong credential's type never came.
  EXPECT_EQ(out.find("evil"), std::string::npos) << out;
  EXPECT_EQ(made.find("evil"), std::string::npos) << made;
  // The console wrote nothing locally.
  EXPECT_FALSE(std::filesystem::exists(dir_ / "op_data") && !std::filesystem::is_empty(dir_ / "op_data"));
}

}  // namespace
