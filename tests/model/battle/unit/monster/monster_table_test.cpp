// The monster table and facade: rows by position with gaps, the kind tests read from each row's
// type, facing, texts and random picks from the one seedable source.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/resources/resources.h"
#include "src/model/battle/unit/monster/local_data.h"
#include "src/model/battle/unit/monster/monster_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/game_random.h"
#include "src/main/composition_root.h"
#include "src/model/battle/objects/skill/local_data.h"

namespace {

using ns_unit::monster::monster_enum;
using index = monster_enum::index;

// Each test starts from reset state with the table freshly loaded. TearDown takes out both
// language texts whether or not the test added them, so no text or half-used state carries over
// into the next test.
class monster_table_test : public ::testing::Test {
 protected:
  void SetUp() override {
    tenthwave::composition_root::reset_state();
    ASSERT_TRUE(ns_unit::monster::local_data::instance().load_data());
  }
  void TearDown() override {
    engine::resources::remove_text("lang/lang_eng");
    engine::resources::remove_text("lang/lang_kr");
    lang_mgr::instance().reset_for_test();
    tenthwave::composition_root::reset_state();
  }
  static ns_unit::monster::monster_mgr& monsters() { return ns_unit::monster::monster_mgr::instance(); }
};

TEST_F(monster_table_test, rows_sit_at_their_positions_and_the_kind_tests_read_their_types) {
  EXPECT_EQ(*ns_unit::monster::local_data::instance().index_list(),
            (std::vector<int>{0, 2, 3, 4, 5, 6, 7, 11, 12, 13, 22, 23, 24, 26, 44, 95, 97, 98, 99}));
  using list = std::vector<index>;
  EXPECT_EQ(*ns_unit::monster::local_data::instance().get_index_list(monster_enum::type::NORMAL),
            (list{index::SKELETON, index::SKELETON_ARCHER, index::DWARF}));
  EXPECT_EQ(*ns_unit::monster::local_data::instance().get_index_list(monster_enum::type::SPECIAL_BOSS),
            (list{index::DWARF_RED, index::ELIA}));
  // NONE works as "no filter" here: its list holds all 19 positions named above, not the rows that
  // lack a type.
  EXPECT_EQ(ns_unit::monster::local_data::instance().get_index_list(monster_enum::type::NONE)->size(), 19u);

  // The columns separate the wide boss test from the strict one. VORUN_SLIME counts as a boss but
  // not as a pure one, and BOSS_SLIME_BIG can still be knocked back, so knock back does not simply
  // follow from being NORMAL.
  struct row {
    index monster;
    bool boss, pure, vorun, normal, knock_back;
  };
  // BOSS_ASMO is a valid index without a row in the table, so each test must answer false for it,
  // knock back included, instead of failing on the lookup.
  for (const row& r :
       {row{index::BOSS_SLIME_BIG, true, true, false, false, true},
        row{index::SKELETON, false, false, false, true, true}, row{index::VORUN_SLIME, true, false, true, false, false},
        row{index::BOSS_ASMO, false, false, false, false, false}}) {  // no row
    SCOPED_TRACE(static_cast<int>(r.monster));
    EXPECT_EQ(monsters().is_boss(r.monster), r.boss);
    EXPECT_EQ(monsters().is_boss_pure(r.monster), r.pure);
    EXPECT_EQ(monsters().is_vorun(r.monster), r.vorun);
    EXPECT_EQ(monsters().is_normal(r.monster), r.normal);
    EXPECT_EQ(monsters().is_knock_back_enable(r.monster), r.knock_back);
  }
  // These overloads take the type itself, so they need no row and no instance.
  EXPECT_TRUE(ns_unit::monster::monster_mgr::is_boss(monster_enum::type::SPECIAL_BOSS));
  EXPECT_FALSE(ns_unit::monster::monster_mgr::is_boss_pure(monster_enum::type::SPECIAL_BOSS));
  EXPECT_TRUE(monsters().is_bomb_type(index::MARTIN_MINI));

  const auto vorun = monsters().get_data(index::VORUN_SLIME);
  ASSERT_NE(vorun, nullptr);
  EXPECT_EQ(vorun->passive_skill_target_type(), ns_skill::skill_enum::target_type::ALL);
  EXPECT_FLOAT_EQ(vorun->passive_skill_probability(), 0.5f);
  EXPECT_EQ(vorun->default_dir(), ns_unit::unit_enum::dir::LEFT);
  EXPECT_FLOAT_EQ(monsters().get_data(index::BOSS_SLIME_BIG)->hp_ratio(), 2.0f);
  EXPECT_EQ(monsters().get_ui_path(index::SKELETON), "prefab/unit/monster/ui/sample_monster");
  // A monster without a row gives an empty path, and NONE gives a null picture; callers have to
  // expect both.
  EXPECT_EQ(monsters().get_ui_path(index::BOSS_ASMO), "");
  EXPECT_EQ(monsters().get_pic(index::NONE), nullptr);
}

TEST_F(monster_table_test, a_fixed_list_of_monsters_faces_right) {
  for (auto [at, dir] : {std::pair{index::SKELETON_SNIPER_S, ns_unit::unit_enum::dir::RIGHT},
                         std::pair{index::SKELETON_SORCERER, ns_unit::unit_enum::dir::LEFT},
                         std::pair{index::DWARF, ns_unit::unit_enum::dir::RIGHT}}) {
    // Only the position is filled in, so the facing can come from nothing but the index. A new
    // record field could not change these answers without this test noticing.
    ns_unit::monster::json_data record;
    record.i = static_cast<int>(at);
    ns_unit::monster::monster_data row;
    ASSERT_TRUE(row.load(&record));
    EXPECT_EQ(row.default_dir(), dir) << record.i;
  }
}

TEST_F(monster_table_test, type_texts_show_boss_for_every_boss_kind) {
  // The texts hold keys for BOSS and NORMAL only, so "Boss" for VORUN and SPECIAL_BOSS shows that
  // both are looked up under the BOSS key. Both languages get the same texts, which keeps the
  // result independent of the one selected.
  const std::string texts = R"({"infos": [{"i": "BOSS", "s": "Boss"}, {"i": "NORMAL", "s": "Normal"}]})";
  engine::resources::add_text("lang/lang_eng", texts);
  engine::resources::add_text("lang/lang_kr", texts);
  ASSERT_TRUE(lang_mgr::instance().init(true));
  using type = monster_enum::type;
  EXPECT_EQ(ns_unit::monster::monster_mgr::str_type(type::VORUN), "Boss");
  EXPECT_EQ(ns_unit::monster::monster_mgr::str_type(type::SPECIAL_BOSS), "Boss");
  EXPECT_EQ(ns_unit::monster::monster_mgr::str_type(type::NORMAL), "Normal");
  EXPECT_EQ(ns_unit::monster::monster_mgr::str_type(type::NONE), "");
  EXPECT_EQ(monsters().str_name(index::BOSS_ASMO), "");
}

TEST_F(monster_table_test, random_picks_are_uniform_over_the_rows_of_a_type_and_repeat_with_the_seed) {
  std::set<index> seen;
  std::vector<index> first;
  game_random::instance().seed(7);
  // Three rows qualify. With even picks, the chance that 40 draws miss a given one is (2/3)^40,
  // about 1 in 10 million, and the fixed seed makes the outcome the same on each run.
  for (int i = 0; i < 40; ++i) first.push_back(monsters().get_random_normal_monster_index());
  seen.insert(first.begin(), first.end());
  EXPECT_EQ(seen, (std::set<index>{index::SKELETON, index::SKELETON_ARCHER, index::DWARF}));
  // Seeding again restarts the sequence, so the picks must match one by one and not just as a set.
  // This holds only while a pick draws the same amount from the source each time.
  game_random::instance().seed(7);
  for (int i = 0; i < 40; ++i) EXPECT_EQ(monsters().get_random_normal_monster_index(), first[i]);
  // Bosses in the strict sense only: no vorun and no special boss.
  std::set<index> bosses;
  for (int i = 0; i < 40; ++i) bosses.insert(monsters().get_random_boss_index());
  EXPECT_EQ(bosses, (std::set<index>{index::BOSS_SLIME_BIG, index::BOSS_MAHOM}));

  // With the table emptied there is nothing to choose from, and the pick must return NONE instead
  // of indexing into an empty list. The next test's SetUp loads the rows again.
  ns_unit::monster::local_data::instance().dispose();
  EXPECT_EQ(monsters().get_random_normal_monster_index(), index::NONE);
  EXPECT_EQ(monsters().get_random_boss_index(), index::NONE);
}

}  // namespace
