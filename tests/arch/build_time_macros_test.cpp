#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/paths.h"

namespace {

namespace fs = std::filesystem;

// The compiler cache is told to ignore the build-time macros (a precompiled header hides them from
// it), so an object that used one would keep the time of the build that first made it. None of the
// sources may use them; a build stamp comes from a definition the build sets.
TEST(BuildTimeMacrosTest, NoSourceUsesTheBuildTimeMacros) {
  const char* macros[] = {"__DATE__", "__TIME__", "__TIMESTAMP__"};
  int files = 0;
  for (const char* folder : {"engine", "src", "tests", "bench", "fuzz"}) {
    for (const auto& e : fs::recursive_directory_iterator(fs::path(tw_test::source_dir()) / folder)) {
      const auto ext = e.path().extension();
      if (!e.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
      if (e.path().filename() == "build_time_macros_test.cpp") continue;
      std::ifstream in(e.path());
      std::stringstream text;
      text << in.rdbuf();
      ++files;
      for (const char* m : macros) EXPECT_EQ(text.str().find(m), std::string::npos) << e.path() << " uses " << m;
    }
  }
  EXPECT_GT(files, 100);
}

}  // namespace
