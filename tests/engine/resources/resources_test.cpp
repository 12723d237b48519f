/*
 * Covers loading text by path from a root folder and building object trees from registered
 * templates. The resource tests work on real files in a temporary folder, because path checks,
 * extensions and links depend on the file system. The template tests register builder functions
 * instead and inspect the objects they produce. Both halves meet in the asynchronous loader, which
 * answers with a template or with text depending on what the path names. The registries are
 * static, so each fixture clears them afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/resources/load_request.h"
#include "engine/resources/resources.h"
#include "engine/resources/templates.h"

namespace {

namespace fs = std::filesystem;
using engine::resources;
using engine::templates;

class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The seed and the test's name go into the folder name to keep tests apart. Leftovers from an
    // earlier run under the same name are removed first, so stale files cannot satisfy a lookup.
    dir_ = fs::temp_directory_path() / ("tw_res_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                        "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "res" / "data");
    resources::set_root(dir_ / "res");
  }
  void TearDown() override {
    resources::reset();
    templates::clear();
    fs::remove_all(dir_);
  }
  void write(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before a test reads it.
    std::ofstream(p) << text;
  }
  fs::path dir_;
};

TEST_F(ResourcesTest, UnsafePathsAreRefusedBeforeTouchingFiles) {
  // The last entry is given an explicit length of 5. Without it the string would end at the
  // embedded zero and become the harmless "da".
  const std::vector<std::string> bad{"", "/etc/passwd", "../secret", "data/../../x", "data//hero", "./data",
                                     "data\\hero", "c:/x", "data/", std::string("da\0ta", 5)};
  for (const auto& p : bad) EXPECT_FALSE(resources::is_safe_path(p)) << p;
  EXPECT_TRUE(resources::is_safe_path("data/hero"));
  EXPECT_TRUE(resources::is_safe_path("atlas/pic/soldier/soldier_icon"));
  // The file really exists one level above the root, so the failed load shows a refusal and not
  // just a missing file.
  write(dir_ / "secret.json", "outside");
  EXPECT_FALSE(resources::load_text("../secret").has_value());
  EXPECT_FALSE(resources::add_text("../secret", "x"));
}

TEST_F(ResourcesTest, TextByPathWithoutExtensionAndOverlayWins) {
  write(dir_ / "res" / "data" / "hero.json", R"({"infos":[]})");
  write(dir_ / "res" / "lang" / "lang_eng.txt", "hello");
  EXPECT_EQ(resources::load_text("data/hero"), R"({"infos":[]})");
  EXPECT_EQ(resources::load_text("lang/lang_eng"), "hello");
  EXPECT_FALSE(resources::load_text("data/missing").has_value());
  EXPECT_FALSE(resources::load_text("data").has_value());  // a folder is not a text
  ASSERT_TRUE(resources::add_text("data/hero", "fixture"));
  EXPECT_EQ(resources::load_text("data/hero"), "fixture");
  // Removing the overlay uncovers the file again; the added text had hidden it, not replaced it.
  resources::remove_text("data/hero");
  EXPECT_EQ(resources::load_text("data/hero"), R"({"infos":[]})");
}

TEST_F(ResourcesTest, SymlinkPointingOutsideTheRootIsNotFollowed) {
  write(dir_ / "outside.json", "stolen");
  write(dir_ / "res" / "data" / "real.json", "inside");
  std::error_code ec;
  fs::create_symlink(dir_ / "outside.json", dir_ / "res" / "data" / "escape.json", ec);
  fs::create_symlink(dir_ / "res" / "data" / "real.json", dir_ / "res" / "data" / "alias.json", ec);
  if (ec) GTEST_SKIP() << "no symlinks here";
  // What counts is where a link ends, not that it is a link: the alias resolves inside the root
  // and is read normally.
  EXPECT_FALSE(resources::load_text("data/escape").has_value());
  EXPECT_EQ(resources::load_text("data/alias"), "inside");
}

TEST_F(ResourcesTest, RootComesFromTheEnvironmentWhenNotSet) {
  // SetUp has already set a root, and it must be dropped before the environment variable is
  // consulted.
  resources::reset();
  ::setenv("TW_RES_DIR", (dir_ / "res").c_str(), 1);
  write(dir_ / "res" / "data" / "stage.json", "s");
  EXPECT_EQ(resources::load_text("data/stage"), "s");
}

class TemplatesTest : public ::testing::Test {
 protected:
  void TearDown() override {
    templates::clear();
    resources::reset();
  }
  engine::app a;
};

// Records the moment of waking and whether the reference was set by then. The log pointer starts
// out null and is filled in after add_component returns, so waking any earlier would dereference
// null.
struct wake_log : engine::component {
  std::vector<std::string>* log = nullptr;
  engine::ref<engine::game_object> target;
  void awake() override { log->push_back(game_obj().name() + (target ? ":wired" : ":unwired")); }
};

TEST_F(TemplatesTest, InstantiateMakesTheTreeUnderTheParentAsLastChildAndWakesItWired) {
  std::vector<std::string> log;
  // The builder receives the new root and fills it in. Waking has to wait until it returns, since
  // both the log pointers and the references are assigned along the way.
  ASSERT_TRUE(templates::add("prefab/popup/common/common_popup", [&log](engine::game_object& root) {
    auto* w = root.add_component<wake_log>();
    w->log = &log;
    auto* child = engine::game_object::create("btn_ok", &root);
    auto* cw = child->add_component<wake_log>();
    cw->log = &log;
    w->target = child;  // set after the child exists, as an editor's reference would be
    cw->target = &root;
  }));
  auto* parent = engine::game_object::create("layer");
  engine::game_object::create("first", parent);
  auto* made = templates::instantiate("prefab/popup/common/common_popup", parent);
  ASSERT_NE(made, nullptr);
  // The instance is named after the last segment of the template's path.
  EXPECT_EQ(made->name(), "common_popup");
  EXPECT_EQ(made->parent(), parent);
  EXPECT_EQ(made->transform().sibling_index(), 1);
  EXPECT_TRUE(made->active_in_hierarchy());
  // Parent before child, and both already wired. Had waking happened during the build, the root
  // would have logged "unwired".
  EXPECT_EQ(log, (std::vector<std::string>{"common_popup:wired", "btn_ok:wired"}));
  EXPECT_NE(made->transform().find("btn_ok"), nullptr);
}

TEST_F(TemplatesTest, UnknownUnsafeOrDeadParentAnswersNull) {
  templates::add("prefab/a", [](engine::game_object&) {});
  EXPECT_EQ(templates::instantiate("prefab/none"), nullptr);
  EXPECT_EQ(templates::instantiate("../prefab/a"), nullptr);
  EXPECT_FALSE(templates::add("../x", [](engine::game_object&) {}));
  EXPECT_FALSE(templates::add("prefab/b", nullptr));
  auto* p = engine::game_object::create("p");
  p->destroy();
  // A destroyed parent makes the call answer null, not an instance without a parent.
  EXPECT_EQ(templates::instantiate("prefab/a", p), nullptr);
}

TEST_F(TemplatesTest, CloneMakesAnotherFromTheSameTemplate) {
  int built = 0;
  templates::add("prefab/row", [&built](engine::game_object& root) {
    ++built;
    engine::game_object::create("label", &root);
  });
  auto* list = engine::game_object::create("list");
  auto* row = templates::instantiate("prefab/row", list);
  ASSERT_NE(row, nullptr);
  auto* again = templates::clone(*row, list);
  ASSERT_NE(again, nullptr);
  // Cloning runs the builder again instead of copying the live object, so changes made to the
  // first row would not carry over.
  EXPECT_EQ(built, 2);
  EXPECT_EQ(again->transform().sibling_index(), 1);
  EXPECT_NE(again->transform().find("label"), nullptr);
  EXPECT_EQ(templates::origin_of(*again)->path(), "prefab/row");
  EXPECT_EQ(templates::clone(*list), nullptr);  // not made from a template
}

TEST_F(TemplatesTest, InactiveTemplateMakesInactiveCopies) {
  // The final argument is the active state that instances start with.
  templates::add("prefab/hidden", [](engine::game_object&) {}, false);
  auto* made = templates::instantiate("prefab/hidden");
  ASSERT_NE(made, nullptr);
  EXPECT_FALSE(made->active_self());
}

TEST_F(TemplatesTest, AsyncLoadCompletesNextFrameOrAtOnceWhenHeld) {
  templates::add("prefab/unit", [](engine::game_object&) {});
  resources::add_text("data/t", "text");
  auto r = resources::load_async("prefab/unit");
  ASSERT_NE(r, nullptr);
  EXPECT_FALSE(r->done());
  EXPECT_EQ(r->asset(), nullptr);
  a.step();
  ASSERT_TRUE(r->done());
  ASSERT_NE(r->asset(), nullptr);
  EXPECT_EQ(r->asset()->path(), "prefab/unit");
  // The template is held after the first load, so a second request is complete on return and needs
  // no frame.
  auto again = resources::load_async("prefab/unit");
  EXPECT_TRUE(again->done());
  EXPECT_NE(again->asset(), nullptr);

  auto text = resources::load_async("data/t");
  auto missing = resources::load_async("prefab/none");
  a.step();
  // A path that names text fills text() and leaves asset() null, so callers must read the side
  // that matches what they asked for.
  EXPECT_EQ(text->asset(), nullptr);
  EXPECT_EQ(text->text(), "text");
  // A missing path still completes, with both results empty, so code waiting on done() is not left
  // hanging. A refused path, as below, gives no request at all, and the pointer has to be checked
  // first.
  EXPECT_TRUE(missing->done());
  EXPECT_EQ(missing->asset(), nullptr);
  EXPECT_FALSE(missing->text().has_value());
  EXPECT_EQ(resources::load_async(""), nullptr);
  EXPECT_EQ(resources::load_async("/abs"), nullptr);
}

}  // namespace
