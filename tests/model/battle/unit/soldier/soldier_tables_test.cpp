// The soldier tables: the soldier's own values, the card cap, the gold ability of its star and
// its replacement by the owned-ability table, the gacha pools and the facing.
#include <gtest/gtest.h>

#include <vector>

#include "engine/resources/resources.h"
#include "src/model/battle/rules/ability/local_data.h"
#include "src/model/battle/unit/soldier/local_ability_have_data.h"
#include "src/model/battle/unit/soldier/local_data.h"
#include "src/model/battle/unit/soldier/soldier_mgr.h"
#include "src/main/composition_root.h"
#include "src/model/battle/objects/skill/local_data.h"
#include "src/model/battle/rules/property/local_data.h"
#include "src/model/battle/unit/soldier/soldier_info_mgr.h"

namespace {

using ns_unit::soldier::soldier_enum;
using index = soldier_enum::index;
using ability = ns_ability::ability_enum::index;

// Loads the soldier table and the owned-ability table together and reads the results back through
// soldier_mgr, from the sample rows in one test and from JSON laid over them in the others. load()
// lays both texts and then loads both tables, the soldier rows first, because the second table
// puts its abilities into those rows. The texts and the loaded tables live in process-wide state,
// so each test starts from a reset and TearDown removes the texts before resetting again.
class soldier_tables_test : public ::testing::Test {
 protected:
  // The game loads the ability table before the unit tables; a row's ability is checked against it.
  void SetUp() override {
    tenthwave::composition_root::reset_state();
    ASSERT_TRUE(ns_ability::local_data::instance().load_data());
  }
  void TearDown() override {
    engine::resources::remove_text("data/soldier");
    engine::resources::remove_text("data/soldier_ability_have");
    tenthwave::composition_root::reset_state();
  }
  static std::shared_ptr<ns_unit::soldier::soldier_data> row(index in_index) {
    return ns_unit::soldier::soldier_mgr::instance().get_data(in_index);
  }
  // Both texts have to be laid before either load_data reads them. A failed ASSERT here leaves
  // only this helper, not the calling test, which then goes on with whatever was loaded.
  static void load(const char* in_soldiers, const char* in_abilities) {
    engine::resources::add_text("data/soldier", in_soldiers);
    engine::resources::add_text("data/soldier_ability_have", in_abilities);
    // Gives each row its default owned ability from its star; the table loaded next can only
    // replace abilities on rows that are already there.
    ASSERT_TRUE(ns_unit::soldier::local_data::instance().load_data());
    ASSERT_TRUE(ns_unit::soldier::local_ability_have_data::instance().load_data());
  }
};

TEST_F(soldier_tables_test, the_sample_rows_carry_their_own_values) {
  ASSERT_TRUE(ns_unit::soldier::local_data::instance().load_data());
  ASSERT_TRUE(ns_unit::soldier::local_ability_have_data::instance().load_data());
  const auto lena = row(index::LENA);
  ASSERT_NE(lena, nullptr);
  EXPECT_TRUE(lena->pick_enable);
  EXPECT_EQ(lena->star, 3);
  EXPECT_EQ(lena->property, ns_property::property_enum::index::WATER);
  EXPECT_EQ(lena->job_lang, "SOLDIER_JOB_ARCHER");
  EXPECT_EQ(lena->awakening_add_type, ns_ability::ability_enum::levelup_type::RATIO);
  EXPECT_FLOAT_EQ(lena->awakening_add_value, 0.05f);
  EXPECT_EQ(lena->default_dir(), ns_unit::unit_enum::dir::RIGHT);
  // MOMO's owned ability comes from the owned-ability table; the table keeps no row itself.
  ASSERT_EQ(row(index::MOMO)->ability_have_list.size(), 1u);
  EXPECT_EQ(row(index::MOMO)->ability_have_list[0]->index(), ability::ATK_PERCENT_ADD);
  EXPECT_EQ(ns_unit::soldier::local_ability_have_data::instance().item_count(), 0);
  EXPECT_FALSE(row(index::MUMU)->pick_enable);
}

TEST_F(soldier_tables_test, the_card_cap_is_held_in_5_to_100) {
  // A missing cap and a cap of 1 both rise to 5, 40 stays, and 250 drops to 100. The owned-ability
  // table holds a single empty row, which is still enough for its load to succeed.
  load(R"({"infos": [{"i": 0}, {"i": 1, "m_c": 1}, {"i": 2, "m_c": 40}, {"i": 3, "m_c": 250}]})", R"({"infos": [{}]})");
  EXPECT_EQ(row(index::LENA)->max_card, 5);
  EXPECT_EQ(row(index::MOMO)->max_card, 5);
  EXPECT_EQ(row(index::MUMU)->max_card, 40);
  EXPECT_EQ(row(index::RACHAEL)->max_card, 100);
}

// Each star owns GOLD_ADD_STAGE at its ratio and growth unless a valid owned-ability row
// replaces it (the later of two wins); an invalid row leaves the gold ability in place.
TEST_F(soldier_tables_test, the_gold_ability_of_the_star_and_its_replacement) {
  // Soldier 2 has two valid owned-ability rows, and the second gives it CRITICAL_PROB_ADD at 0.2.
  // Soldier 3's row fails on its zero ratio, soldier 5's on a target type of -1 and on a zero
  // growth value, and soldier 30 has no row in the soldier table. None of these makes the load
  // itself fail.
  load(R"({"infos": [{"i": 0, "st": 1}, {"i": 1, "st": 5}, {"i": 2, "st": 2}, {"i": 3, "st": 4},
                      {"i": 4, "st": 0}, {"i": 5, "st": 3}]})",
       R"({"infos": [
          {"s_i": 2, "a_i": 0, "r": 0.1, "p": 1, "t_t": 8},
          {"s_i": 2, "a_i": 4, "r": 0.2, "p": 1, "t_t": 8, "l_t": 0, "l_v": 0.01},
          {"s_i": 3, "a_i": 0, "r": 0, "p": 1, "t_t": 8},
          {"s_i": 5, "a_i": 0, "r": 0.1, "p": 1, "t_t": -1},
          {"s_i": 5, "a_i": 0, "r": 0.1, "p": 1, "t_t": 8, "l_t": 0, "l_v": 0},
          {"s_i": 30, "a_i": 0, "r": 0.1, "p": 1, "t_t": 8}]})");
  struct want {
    index soldier;
    ability kind;
    float ratio, per_lv;
  };
  // LENA and MOMO have no owned-ability row and show the plain gold values of stars 1 and 5.
  // RACHAEL (star 4) and ROMI (star 3) show theirs because their replacement rows were invalid.
  // Star 2's values do not appear, since MUMU's ability was replaced.
  for (const want& w : {want{index::LENA, ability::GOLD_ADD_STAGE, 0.01f, 0.0005f},
                        want{index::MOMO, ability::GOLD_ADD_STAGE, 0.03f, 0.01f},
                        want{index::MUMU, ability::CRITICAL_PROB_ADD, 0.2f, 0.01f},
                        want{index::RACHAEL, ability::GOLD_ADD_STAGE, 0.025f, 0.005f},
                        want{index::ROMI, ability::GOLD_ADD_STAGE, 0.02f, 0.003f}}) {
    SCOPED_TRACE(static_cast<int>(w.soldier));
    const auto& list = row(w.soldier)->ability_have_list;
    // Exactly one entry: a valid row takes the place of the gold ability and is not added beside
    // it.
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]->index(), w.kind);
    EXPECT_FLOAT_EQ(list[0]->ratio(), w.ratio);
    EXPECT_FLOAT_EQ(list[0]->level_up_value(), w.per_lv);
    EXPECT_EQ(list[0]->target_type(), ns_skill::skill_enum::target_type::TEAM_MY);
  }
  EXPECT_TRUE(row(index::ROSE)->ability_have_list.empty());  // star 0: no gold ability
  EXPECT_TRUE(row(index::ROSE)->check_exception_star());
}

TEST_F(soldier_tables_test, the_gacha_pools_and_the_facing) {
  // Only p_e 1 puts a soldier into the pool of its star. Of the three with star 4, soldier 1 has
  // p_e 0 and stays out, leaving 0 and 2 in table order.
  load(R"({"infos": [{"i": 0, "st": 4, "p_e": 1}, {"i": 1, "st": 4, "p_e": 0}, {"i": 2, "st": 4, "p_e": 1},
                      {"i": 3, "st": 5, "p_e": 2}, {"i": 4}, {"i": 5}, {"i": 6}, {"i": 7}, {"i": 8}, {"i": 9},
                      {"i": 10}]})",
       R"({"infos": [{}]})");
  auto& table = ns_unit::soldier::local_data::instance();
  // Star 0 has no pool at all and gives null, whereas star 5 below has a row that cannot be drawn
  // and gives an empty list. Callers have to tell the two apart before dereferencing.
  EXPECT_EQ(table.get_pick_enable_data_list(0), nullptr);
  const auto four = table.get_pick_enable_data_list(4);
  ASSERT_NE(four, nullptr);
  ASSERT_EQ(four->size(), 2u);
  EXPECT_EQ((*four)[0]->soldier_index(), index::LENA);
  EXPECT_EQ((*four)[1]->soldier_index(), index::MUMU);
  EXPECT_TRUE(table.get_pick_enable_data_list(5)->empty());  // p_e 2 is not drawable
  // No row laid here carries a facing field, so the side follows from which soldier it is, not
  // from the table.
  EXPECT_EQ(row(index::MOGLE)->default_dir(), ns_unit::unit_enum::dir::LEFT);
  EXPECT_EQ(row(index::PORONG)->default_dir(), ns_unit::unit_enum::dir::RIGHT);
  table.dispose();
  // After dispose the pools are gone as well: star 4, which had two soldiers a moment ago, now
  // gives null.
  EXPECT_EQ(table.get_pick_enable_data_list(4), nullptr);
}

}  // namespace
