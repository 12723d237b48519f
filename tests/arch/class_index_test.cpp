#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/arch/class_index.h"
#include "tests/support/paths.h"

namespace {

TEST(ClassIndexTest, DocsIndexMatchesTheHeaders) {
  const std::filesystem::path root = tw_test::source_dir();
  const std::string made = tw_arch::make_class_index(root);
  const auto path = root / "docs/class_index.md";
  if (const char* update = std::getenv("TW_UPDATE_DOCS"); update && std::string(update) == "1") {
    std::ofstream(path) << made;
  }
  std::ifstream in(path);
  std::stringstream held;
  held << in.rdbuf();
  EXPECT_TRUE(held.str() == made) << "docs/class_index.md is out of date: run TW_UPDATE_DOCS=1 "
                                     "./build/dev/tests/arch_tests --gtest_filter='ClassIndex*'";
}

}  // namespace
