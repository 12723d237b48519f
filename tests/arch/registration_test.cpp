#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/paths.h"

namespace {

namespace fs = std::filesystem;

// The folders whose registration the composition root calls: every feature folder and each
// folder of the game-wide services, the app shell, the connection, the player data and the battle.
std::vector<fs::path> registered_folders(const fs::path& in_src) {
  std::vector<fs::path> out = {in_src / "services/game",      in_src / "services/app",      in_src / "services/net",
                               in_src / "model/player",       in_src / "model/battle/unit", in_src / "model/battle/rules",
                               in_src / "model/battle/objects", in_src / "model/battle/stage"};
  for (const auto& e : fs::directory_iterator(in_src / "features")) {
    if (e.is_directory()) out.push_back(e.path());
  }
  return out;
}

std::string read(const fs::path& in_file) {
  std::ifstream in(in_file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A folder added without its registration, or a registration the root forgets to call, adds
// nothing to the game that ./play runs.
TEST(RegistrationTest, EveryFolderHasItsRegistrationAndTheRootCallsIt) {
  const fs::path src = fs::path(tw_test::source_dir()) / "src";
  const std::string root = read(src / "main/composition_root.cpp");
  for (const fs::path& folder : registered_folders(src)) {
    const std::string name = folder.filename().string() + "_registration";
    EXPECT_TRUE(fs::exists(folder / (name + ".h")) && fs::exists(folder / (name + ".cpp"))) << folder;
    EXPECT_NE(root.find(name + "::add(r);"), std::string::npos) << name << " is not called by the composition root";
  }
}

}  // namespace
