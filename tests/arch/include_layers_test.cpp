/*
 * Checks the include rule over the real source tree, where no violation may be found, and over
 * small trees planted in a temporary folder, where the right answer is known beforehand. The
 * planted tests load a copy of the real src/layers.txt, so a change to its prefixes can change
 * their results too. Violations go through describe, so a failed check names the files and layers
 * involved.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "tests/arch/include_layers.h"
#include "tests/support/paths.h"

namespace {

namespace fs = std::filesystem;
using tw_arch::include_layers;
using tw_arch::layer;

std::string describe(const std::vector<include_layers::violation>& in_list) {
  std::ostringstream out;
  for (const auto& v : in_list) {
    out << v.file << ":" << v.line << " (" << tw_arch::layer_name(v.from) << ") includes " << v.included << " ("
        << tw_arch::layer_name(v.to) << ")\n";
  }
  return out.str();
}

TEST(IncludeLayersTest, NoFileOfTheEngineOrTheGameIncludesALayerAboveItsOwn) {
  include_layers layers;
  std::string error;
  ASSERT_TRUE(layers.load_table(fs::path(tw_test::source_dir()) / "src/layers.txt", error)) << error;
  const auto found = layers.check_tree(tw_test::source_dir());
  EXPECT_TRUE(found.empty()) << describe(found);
}

// check_tree looks at a file's own layer only when it meets a quoted include that counts, so a
// file without one could sit in an unlisted folder unnoticed. Here layer_of is asked about each
// header and source file under src/ directly.
TEST(IncludeLayersTest, EveryGameFolderHasALayer) {
  include_layers layers;
  std::string error;
  ASSERT_TRUE(layers.load_table(fs::path(tw_test::source_dir()) / "src/layers.txt", error)) << error;
  for (const auto& e : fs::recursive_directory_iterator(fs::path(tw_test::source_dir()) / "src")) {
    if (!e.is_regular_file() || (e.path().extension() != ".h" && e.path().extension() != ".cpp")) continue;
    // layer_of compares text from the start of the path, so it needs one relative to the root and
    // with forward slashes.
    const auto rel = fs::relative(e.path(), tw_test::source_dir()).generic_string();
    EXPECT_NE(layers.layer_of(rel), layer::unknown) << rel;
  }
}

// A copy of the table over a small planted tree: each upward include is reported, each allowed
// one is not.
class PlantedTreeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The random suffix keeps test processes that run at the same time out of each other's
    // folders.
    root_ = fs::temp_directory_path() / ("tw_arch_" + std::to_string(std::random_device{}()));
    fs::create_directories(root_ / "src");
    fs::copy_file(fs::path(tw_test::source_dir()) / "src/layers.txt", root_ / "src/layers.txt");
    std::string error;
    // A fatal failure in SetUp skips the test body, so no planted tree is judged with a table that
    // did not load; TearDown still removes the folder.
    ASSERT_TRUE(layers_.load_table(root_ / "src/layers.txt", error)) << error;
  }
  void TearDown() override { fs::remove_all(root_); }

  void plant(const std::string& in_file, const std::string& in_include) {
    fs::create_directories((root_ / in_file).parent_path());
    std::ofstream(root_ / in_file) << "#pragma once\n#include <vector>\n#include \"" << in_include << "\"\n";
  }

  fs::path root_;
  include_layers layers_;
};

// Plants one row at a time and expects an empty result exactly when the row is allowed. In the row
// where o_mgr.cpp includes o_registration.h, both files share a folder, yet the registration rule
// puts the header in root (6), above features (4), so it must be reported. The not_listed.h row
// passes only while a table prefix also covers feature folders that have no line of their own.
TEST_F(PlantedTreeTest, UpwardIncludesFailAndDownwardOnesPass) {
  struct row {
    const char* file;
    const char* include;
    bool allowed;
  };
  const row rows[] = {
      {"engine/core/a.h", "src/framework/core/data_struct.h", false},
      {"src/framework/core/b.h", "src/services/game/timer.h", false},
      {"src/framework/list_view/c.h", "src/services/app/popup/popup_mgr.h", false},
      {"src/framework/core/d.h", "src/services/app/ui/pic/pic_goods.h", false},
      {"src/model/player/e.h", "src/services/app/ui/pic/pic_goods.h", false},
      {"src/features/f/f.h", "src/main/composition_root.h", false},
      {"src/services/app/ui/g.h", "src/main/composition_root.h", false},
      // The three rings of the game state: no ring includes one above it.
      {"src/services/game/s1.cpp", "src/model/player/goods_mgr.h", false},
      {"src/services/app/scene/s2.cpp", "src/features/shop/shop_mgr.h", false},
      {"src/model/battle/unit/m1.cpp", "src/features/berserker/berserker_mgr.h", false},
      {"src/model/player/m2.h", "src/features/trophy/trophy_mgr.h", false},
      {"src/features/party/f1.cpp", "src/model/battle/unit/soldier/soldier_info_mgr.h", true},
      {"src/features/shop/f2.cpp", "src/services/game/timer.h", true},
      {"src/model/battle/unit/m3.cpp", "src/services/game/game_event_mgr.h", true},
      {"src/model/battle/unit/m4.cpp", "src/model/player/goods_mgr.h", true},
      {"src/services/save/s3.cpp", "src/services/registrar.h", true},
      {"src/features/h/h.h", "src/features/zz/not_listed.h", true},
      {"src/framework/core/i.h", "engine/core/app.h", true},
      {"src/services/game/j.h", "src/framework/core/data_struct.h", true},
      {"src/model/player/k.h", "src/services/app/popup/popup_mgr.h", true},
      {"src/features/x/ui/l.h", "src/model/player/goods_mgr.h", true},
      {"src/main/m.cpp", "src/services/app/ui/pic/pic_goods.h", true},
      // A folder's registration names its views and the registrar; nothing but the root names it.
      {"src/features/n/n_registration.cpp", "src/features/n/ui/n_popup.h", true},
      {"src/features/n/n_registration.cpp", "src/services/registrar.h", true},
      {"src/model/battle/stage/stage_registration.cpp", "src/features/n/n_mgr.h", true},
      {"src/features/o/o_mgr.cpp", "src/features/o/o_registration.h", false},
      {"src/features/o/ui/o_view.cpp", "src/features/o/o_registration.h", false},
      // The operator console sits above the root: it may include every game layer, nothing includes it.
      {"src/tools/operator/op_tool_root.cpp", "src/main/composition_root.h", true},
      {"src/tools/operator/ui/p.cpp", "src/features/chat/chat_info.h", true},
      {"src/tools/operator/p_registration.cpp", "src/tools/operator/op_tool_mgr.h", true},
      {"src/main/q.cpp", "src/tools/operator/op_tool_mgr.h", false},
      {"src/features/r/r_registration.cpp", "src/tools/operator/op_tool_mgr.h", false},
      {"src/features/r/ui/r.cpp", "src/tools/operator/ui/op_view.h", false},
  };
  for (const auto& r : rows) {
    // The previous row's file has to go first, or a forbidden include planted earlier would be
    // found again and fail the next allowed row. Only folders under src/ are removed, so the
    // copied layers.txt stays; removing an engine folder that does not exist is not an error.
    fs::remove_all(root_ / "engine");
    for (const auto& top : fs::directory_iterator(root_ / "src")) {
      if (top.is_directory()) fs::remove_all(top.path());
    }
    plant(r.file, r.include);
    const auto found = layers_.check_tree(root_);
    EXPECT_EQ(found.empty(), r.allowed) << r.file << " -> " << r.include << "\n" << describe(found);
  }
}

TEST_F(PlantedTreeTest, APlantedIncludeInTheRealLayoutIsNamedWithItsLine) {
  plant("src/framework/list_view/list_view_planted.h", "src/services/game/game_mgr.h");
  const auto found = layers_.check_tree(root_);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].file, "src/framework/list_view/list_view_planted.h");
  EXPECT_EQ(found[0].line, 3);
  EXPECT_EQ(found[0].from, layer::framework);
  EXPECT_EQ(found[0].to, layer::services);
}

// Overwrites only the copy in the temporary folder. The first line is well formed, so the refusal
// must come from the second, whose "kernel" is no name in LAYERS; load_table puts the whole
// offending line in the error, which is why the word can be looked for there.
TEST_F(PlantedTreeTest, ABrokenTableIsRefused) {
  std::ofstream(root_ / "src/layers.txt") << "framework src/framework/core/\nkernel src/x/\n";
  std::string error;
  EXPECT_FALSE(layers_.load_table(root_ / "src/layers.txt", error));
  EXPECT_NE(error.find("kernel"), std::string::npos);
}

}  // namespace
