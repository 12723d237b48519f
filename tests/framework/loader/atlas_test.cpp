/*
 * Checks the atlas registry, the manager that caches loaded atlases and the single atlas record,
 * from the registry rows up to the sprite lookups. A test first registers its own sprites or name
 * list with the engine, then calls load, and only after that reads back through get_sprite or
 * get_item. The manager is a singleton whose cache outlives a test, so the tests that use it run
 * on a fixture that clears the engine's stores and initialises it again.
 */
#include "tests/services/app/app_fixture.h"
#include "src/framework/loader/atlas_info_mgr.h"
#include "src/framework/loader/atlas_mgr.h"

namespace {

using ns_atlas::atlas_enum;
using ns_atlas::atlas_mgr;

class atlas_test : public ::testing::Test {
 protected:
  // The engine's stores are emptied before init, and TearDown repeats the same steps, so neither
  // test sprites nor cached atlases reach the next test.
  void SetUp() override {
    engine::sprites::reset();
    engine::resources::reset();
    atlas_mgr::instance().init();
  }
  void TearDown() override { SetUp(); }
};

TEST(atlas_info_test, registry_rows_and_paths) {
  auto& reg = ns_atlas::atlas_info_mgr::instance();
  EXPECT_EQ(reg.items().count(), 11);
  EXPECT_EQ(reg.items().index_list()[2], atlas_enum::type::TROPHY_PIC);  // rows in their added order
  EXPECT_EQ(reg.get_path(atlas_enum::type::SOLDIER_ICON), "pic/soldier");
  EXPECT_EQ(reg.get_filename(atlas_enum::type::ARMOR_ICON), "armor_icon");
  EXPECT_EQ(reg.get_item(atlas_enum::type::NONE), nullptr);
  EXPECT_EQ(reg.get_path(atlas_enum::type::END), "");
  EXPECT_FALSE(reg.init_item(atlas_enum::type::END, "x", ""));
}

TEST_F(atlas_test, loads_once_and_answers_sprites_by_exact_name) {
  engine::sprites::add_atlas(
      "atlas/general/common/common",
      {engine::sprite("goods-gold"), engine::sprite("dup", {10, 10}), engine::sprite("dup", {20, 20})});
  auto& mgr = atlas_mgr::instance();
  EXPECT_EQ(mgr.get_sprite(atlas_enum::type::COMMON, "goods-gold"), nullptr);  // lookups never load
  // The counter is read after the failed lookup and compared as a difference, so loads made by
  // earlier tests do not matter.
  const int before = engine::sprites::atlas_loads();
  auto first = mgr.load(atlas_enum::type::COMMON);
  ASSERT_TRUE(first);
  EXPECT_EQ(mgr.load(atlas_enum::type::COMMON), first);
  EXPECT_EQ(engine::sprites::atlas_loads(), before + 1);
  ASSERT_TRUE(mgr.get_sprite(atlas_enum::type::COMMON, "goods-gold"));
  EXPECT_EQ(mgr.get_sprite(atlas_enum::type::COMMON, "dup")->size().x, 10.0f);  // the first of two
  EXPECT_EQ(mgr.get_sprite(atlas_enum::type::COMMON, "Goods-Gold"), nullptr);
  EXPECT_EQ(mgr.get_sprite(atlas_enum::type::COMMON, ""), nullptr);
}

TEST_F(atlas_test, a_missing_atlas_stays_missing_until_init) {
  auto& mgr = atlas_mgr::instance();
  EXPECT_EQ(mgr.load(atlas_enum::type::SKILL_PIC), nullptr);
  ASSERT_TRUE(mgr.get_item(atlas_enum::type::SKILL_PIC));  // cached, not loaded
  EXPECT_FALSE(mgr.get_item(atlas_enum::type::SKILL_PIC)->is_loaded());
  // The resource exists from here on, yet load keeps answering null: the failed attempt was
  // cached, and only init clears it.
  engine::resources::add_text("atlas/pic/skill/skill", R"(["1", "2"])");
  EXPECT_EQ(mgr.load(atlas_enum::type::SKILL_PIC), nullptr);
  EXPECT_EQ(mgr.get_sprite(atlas_enum::type::SKILL_PIC, "1"), nullptr);
  mgr.init();
  ASSERT_TRUE(mgr.load(atlas_enum::type::SKILL_PIC));
  EXPECT_TRUE(mgr.get_sprite(atlas_enum::type::SKILL_PIC, "1"));

  // Under the key NONE an atlas loads but is never read back.
  EXPECT_TRUE(mgr.load(atlas_enum::type::NONE, "pic/skill", "skill"));
  EXPECT_EQ(mgr.get_item(atlas_enum::type::NONE), nullptr);
  EXPECT_EQ(mgr.load(atlas_enum::type::NONE), nullptr);
  EXPECT_EQ(mgr.load(atlas_enum::type::DUNGEON_PIC, "", "dungeon"), nullptr);
}

TEST(atlas_data_test, set_info_refuses_missing_lists) {
  ns_atlas::atlas_data data;
  EXPECT_FALSE(data.set_info(nullptr, std::make_shared<std::vector<std::string>>()));
  EXPECT_FALSE(data.is_loaded());
  EXPECT_EQ(data.get_sprite("x"), nullptr);
  // A name list longer than the sprites answers null past the end.
  auto sprites = std::make_shared<std::vector<ns_atlas::atlas_data::sprite_ptr>>();
  auto names = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"a"});
  // One name against zero sprites is accepted. The name "a" is then found at index 0, which lies
  // past the end of the sprite list.
  ASSERT_TRUE(data.set_info(sprites, names));
  EXPECT_EQ(data.get_sprite("a"), nullptr);
}

}  // namespace
