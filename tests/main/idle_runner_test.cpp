#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "src/main/idle_runner.h"
#include "src/player/record_info_mgr.h"

namespace {

TEST(IdleRunnerTest, OptionsAreCheckedAndDefaulted) {
  std::string error;
  auto o = tenthwave::parse_options({"--seconds", "2.5", "--speed", "3", "--data-dir", "/tmp/x"}, error);
  ASSERT_TRUE(o);
  EXPECT_DOUBLE_EQ(o->seconds, 2.5);
  EXPECT_FLOAT_EQ(o->speed, 3.0f);
  EXPECT_EQ(o->data_dir, "/tmp/x");
  for (const auto& bad : std::vector<std::vector<std::string>>{
           {"--seconds"}, {"--seconds", "-1"}, {"--speed", "fast"}, {"--seconds", "nan"}, {"--colour"}}) {
    EXPECT_FALSE(tenthwave::parse_options(bad, error)) << bad[0];
    EXPECT_FALSE(error.empty());
  }
}

// The player's progress survives a restart: the second run reads what the first one wrote.
TEST(IdleRunnerTest, SecondRunContinuesFromTheSavedFiles) {
  const auto dir = std::filesystem::temp_directory_path() / ("tw_idle_runner_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  tenthwave::run_options o;
  o.seconds = 3;
  o.data_dir = dir.string();

  std::ostringstream first;
  ASSERT_EQ(tenthwave::run_game(o, first), 0) << first.str();
  EXPECT_NE(first.str().find("[3 s]"), std::string::npos) << first.str();
  EXPECT_NE(first.str().find("scene game"), std::string::npos) << first.str();
  EXPECT_TRUE(std::filesystem::exists(dir / "save_data_record.dat"));
  const auto played = ns_record::record_info_mgr::instance().play_time();
  EXPECT_GE(played, 2);

  ns_record::record_info_mgr::instance().reset();  // nothing carried over in memory
  std::ostringstream second;
  ASSERT_EQ(tenthwave::run_game(o, second), 0) << second.str();
  EXPECT_GE(ns_record::record_info_mgr::instance().play_time(), played + 2);
  std::filesystem::remove_all(dir);
}

}  // namespace
