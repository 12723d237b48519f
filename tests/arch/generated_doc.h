// generated_doc: the check of a page the architecture tests generate: with TW_UPDATE_DOCS=1 the
// page is written first; the test fails while the page held in docs/ differs from what the tree
// makes, naming the command that regenerates it.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace tw_arch {

inline void expect_doc_current(const std::string& in_doc, const std::string& in_made, const std::string& in_filter) {
  const auto path = std::filesystem::path(TW_SOURCE_DIR) / in_doc;
  if (const char* update = std::getenv("TW_UPDATE_DOCS"); update && std::string(update) == "1") {
    std::ofstream(path) << in_made;
  }
  std::ifstream in(path);
  std::stringstream held;
  held << in.rdbuf();
  EXPECT_TRUE(held.str() == in_made) << in_doc << " is out of date: run TW_UPDATE_DOCS=1 "
                                     << "./build/dev/tests/arch_tests --gtest_filter='" << in_filter << "'";
}

}  // namespace tw_arch
