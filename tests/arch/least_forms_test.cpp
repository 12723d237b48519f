#include "tests/arch/least_forms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>

#include "src/main/not_built.h"
#include "tests/arch/generated_doc.h"

namespace {

namespace fs = std::filesystem;

TEST(LeastFormsTest, DocsPageMatchesTheMarkers) {
  tw_arch::expect_doc_current("docs/least_forms.md", tw_arch::make_least_forms_page(TW_SOURCE_DIR), "LeastForms*");
}

// Every least form a not-built subsystem is said to finish carries its marker, so the page says
// what each one lacks.
TEST(LeastFormsTest, EveryListedLeastFormHasItsMarker) {
  const auto markers = tw_arch::find_least_forms(TW_SOURCE_DIR);
  for (const auto& s : tenthwave::not_built::subsystems()) {
    for (const char* file : s.least_forms) {
      const bool marked = std::any_of(markers.begin(), markers.end(), [&](const auto& m) { return m.file == file; });
      EXPECT_TRUE(marked) << s.name << ": " << file << " has no least-form marker";
    }
  }
}

// A marker is found only as a comment of its own at the start of a line, with its text.
TEST(LeastFormsTest, MarkersAreReadFromAPlantedTree) {
  const fs::path root = fs::temp_directory_path() / ("tw_least_forms_" + std::to_string(std::random_device{}()));
  fs::create_directories(root / "src/x");
  fs::create_directories(root / "engine");
  std::ofstream(root / "src/x/a.h") << "// a: the thing.\n// least form: no saving (it comes later).\n#pragma once\n"
                                     << "int f();  // least form: not a marker after code\n"
                                     << "  // least form: an indented one inside a body\n";
  const auto found = tw_arch::find_least_forms(root);
  fs::remove_all(root);
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].file, "src/x/a.h");
  EXPECT_EQ(found[0].line, 2);
  EXPECT_EQ(found[0].text, "no saving (it comes later).");
  EXPECT_EQ(found[1].line, 5);
}

}  // namespace
