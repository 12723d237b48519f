// The hero tables: the rows the sample files give, the refusals of their loaders, and the
// re-localisation of their texts.
#include <gtest/gtest.h>

#include "engine/resources/resources.h"
#include "src/model/battle/rules/ability/local_data.h"
#include "src/model/battle/unit/hero/hero_mgr.h"
#include "src/model/battle/unit/hero/local_data.h"
#include "src/model/battle/unit/hero/local_growth_data.h"
#include "src/model/battle/unit/hero/local_levelup_data.h"
#include "src/services/game/lang_mgr.h"
#include "src/main/composition_root.h"
#include "src/model/battle/unit/hero/hero_growth_info_mgr.h"
#include "src/model/battle/unit/hero/hero_info_mgr.h"
#include "src/model/battle/unit/hero/hero_levelup_info_mgr.h"
#include "tests/support/expect_error.h"

namespace {

using ns_unit::hero::hero_enum;

// Loads the hero, level-up and growth tables and reads their rows back through the hero manager,
// which is where the rest of the game asks for them. Tests that need other content put a text
// under the table's resource name and load again. Tables and language are shared state, so each
// test begins and ends with a reset, and the added texts are removed afterwards. Names are
// resolved separately from the rows: reset_str fills them in again from the current language, and
// it needs a loaded table.
class hero_tables_test : public ::testing::Test {
 protected:
  // The game loads the ability table before the unit tables; a row's ability is checked against it.
  void SetUp() override {
    tenthwave::composition_root::reset_state();
    ASSERT_TRUE(ns_ability::local_data::instance().load_data());
  }
  void TearDown() override {
    // Added texts are removed whether or not the test used them; one left behind would be read by
    // a later test in place of the sample table.
    engine::resources::remove_text("data/hero_growth");
    engine::resources::remove_text("lang/lang_eng");
    engine::resources::remove_text("lang/lang_kr");
    lang_mgr::instance().reset_for_test();
    tenthwave::composition_root::reset_state();
  }
  static ns_unit::hero::hero_mgr& heroes() { return ns_unit::hero::hero_mgr::instance(); }
};

TEST_F(hero_tables_test, the_sample_tables_give_the_hero_its_job_facing_and_stat_rows) {
  // The return values are asserted first, because the lookups below give null for a table that
  // isn't loaded.
  ASSERT_TRUE(ns_unit::hero::local_data::instance().load_data());
  ASSERT_TRUE(ns_unit::hero::local_levelup_data::instance().load_data());
  ASSERT_TRUE(ns_unit::hero::local_growth_data::instance().load_data());

  const auto devo = heroes().get_data(hero_enum::index::DEVO);
  ASSERT_NE(devo, nullptr);
  EXPECT_EQ(devo->job_lang(), "HERO_JOB_DEVO");
  EXPECT_EQ(devo->default_dir(), ns_unit::unit_enum::dir::RIGHT);
  EXPECT_EQ(devo->stat_ratio(), nullptr);  // the hero's attack and HP ratios are not read
  // END is past the last hero, and the lookup answers null for it.
  EXPECT_EQ(heroes().get_data(hero_enum::index::END), nullptr);

  const auto attack = heroes().get_levelup_data(hero_enum::levelup_index::ATTACK);
  ASSERT_NE(attack, nullptr);
  EXPECT_EQ(attack->cost_base(), 100);
  EXPECT_EQ(attack->cost_add(), 25);
  ASSERT_NE(attack->ability_data(), nullptr);
  // The bought attack is a flat amount for the hero (its stat rows give it none), the bought HP too.
  EXPECT_EQ(attack->ability_data()->index(), ns_ability::ability_enum::index(27));
  EXPECT_FLOAT_EQ(attack->ability_data()->ratio(), 120.0f);
  EXPECT_FLOAT_EQ(attack->ability_data()->level_up_value(), 120.0f);
  const auto hp = heroes().get_levelup_data(hero_enum::levelup_index::HP);
  ASSERT_NE(hp, nullptr);
  EXPECT_EQ(hp->cost_base(), 100);
  ASSERT_NE(hp->ability_data(), nullptr);
  EXPECT_EQ(hp->ability_data()->index(), ns_ability::ability_enum::index(31));

  const auto growth_attack = heroes().get_growth_data(hero_enum::growth_index::ATTACK);
  const auto dodge = heroes().get_growth_data(hero_enum::growth_index::DODGE);
  ASSERT_TRUE(growth_attack && dodge);
  EXPECT_EQ(growth_attack->max_lv(), 0);  // no cap
  EXPECT_EQ(dodge->max_lv(), 100);
  // NONE is not a row either and gives null, so a caller can pass it without checking first.
  EXPECT_EQ(heroes().get_growth_data(hero_enum::growth_index::NONE), nullptr);
}

TEST_F(hero_tables_test, a_row_whose_index_is_not_its_position_is_dropped_and_a_table_without_rows_refuses) {
  // Row 0 and row 3 carry their own position and stay. Row 1 claims index 4 and is reported and
  // dropped, while the null row is passed over.
  engine::resources::add_text("data/hero_growth", R"({"infos": [
    {"i": 0, "n": "A", "m_l": 5},
    {"i": 4, "n": "B", "m_l": 5},
    null,
    {"i": 3, "n": "D", "m_l": 5}]})");
  {
    tw_test::expect_error e("row 1 has index 4");
    // Bad rows don't fail the load as long as usable ones remain.
    ASSERT_TRUE(ns_unit::hero::local_growth_data::instance().load_data());
  }
  auto& table = ns_unit::hero::local_growth_data::instance();
  // Kept rows are not moved up to close the gaps: the list reads 0 and 3, and the last row is
  // still found under its own index.
  EXPECT_EQ(*table.index_list(), (std::vector<int>{0, 3}));
  EXPECT_EQ(heroes().get_growth_data(hero_enum::growth_index::CRITICAL_RATIO), nullptr);
  EXPECT_EQ(heroes().get_growth_data(hero_enum::growth_index::ATTACK_SPEED)->name_lang(), "D");

  // Same resource name as before, so the next load reads this empty list.
  engine::resources::add_text("data/hero_growth", R"({"infos": []})");
  EXPECT_FALSE(table.load_data());  // the rows loaded before stay
  EXPECT_EQ(table.item_count(), 2);
  // Empties the table, so that reset_str has no rows to work on and returns false.
  table.dispose();
  EXPECT_FALSE(table.reset_str());  // nothing loaded
}

TEST_F(hero_tables_test, a_language_change_relocalises_the_names_and_the_job_without_reloading) {
  // The tables are loaded while these texts don't exist yet, so the names checked at the end can
  // come just from reset_str.
  ASSERT_TRUE(ns_unit::hero::local_data::instance().load_data());
  ASSERT_TRUE(ns_unit::hero::local_levelup_data::instance().load_data());
  const std::string texts = R"({"infos": [{"i": "HERO_NAME_DEVO", "s": "Devo"}, {"i": "HERO_JOB_DEVO", "s": "Knight"},
                                          {"i": "HERO_LEVELUP_ATTACK", "s": "Attack"}]})";
  engine::resources::add_text("lang/lang_eng", texts);
  // Both languages get the same texts, so the result doesn't depend on which of them init selects.
  engine::resources::add_text("lang/lang_kr", texts);
  ASSERT_TRUE(lang_mgr::instance().init(true));
  // Runs after the language is ready, since it looks the texts up there. The level-up table still
  // returns true although ATTACK is the one stat given a text.
  EXPECT_TRUE(ns_unit::hero::local_data::instance().reset_str());
  EXPECT_TRUE(ns_unit::hero::local_levelup_data::instance().reset_str());
  EXPECT_EQ(heroes().get_data(hero_enum::index::DEVO)->name(), "Devo");
  EXPECT_EQ(heroes().get_data(hero_enum::index::DEVO)->job(), "Knight");
  EXPECT_EQ(heroes().get_levelup_data(hero_enum::levelup_index::ATTACK)->name(), "Attack");
}

}  // namespace
