// The ability table: rows keyed by position, the refusal of a record whose ability already holds
// a row of the load, the flags' defaults, the side each kind acts on, and whether a record fires.
#include <gtest/gtest.h>

#include "src/model/battle/rules/ability/ability_mgr.h"
#include "src/framework/core/game_random.h"
#include "tests/model/battle/tables_fixture.h"
#include "tests/support/expect_error.h"

namespace {

using ability = ns_ability::ability_enum::index;
using kind = ns_ability::ability_enum::type;
using team = ns_team::team_enum::team_type;
using target = ns_skill::skill_enum::target_type;

ns_ability::ability_mgr& mgr() { return ns_ability::ability_mgr::instance(); }
const ns_ability::local_data& table() { return ns_ability::local_data::instance(); }

class ability_table_test : public tables_fixture {};

TEST_F(ability_table_test, the_shipped_table_lists_every_ability_at_its_index_and_passes_its_checks) {
  ASSERT_TRUE(ns_ability::local_data::instance().load_data());
  EXPECT_EQ(table().item_count(), static_cast<int>(ability::END));
  for (int i = 0; i < static_cast<int>(ability::END); ++i) {
    ASSERT_NE(mgr().get_data(i), nullptr) << i;
    EXPECT_EQ(static_cast<int>(mgr().get_data(i)->index()), i);
  }
  EXPECT_FALSE(mgr().check_exception_after_load());
  // A team-wide twin acts as its plain ability does.
  EXPECT_EQ(mgr().get_base_index(ability::ATK_DAMAGE_ADD_BOSS_GLBAL), ability::ATK_DAMAGE_ADD_BOSS);
  EXPECT_TRUE(mgr().is_global_buff(ability::ATK_PERCENT_ADD_GLOBAL));
  EXPECT_FALSE(mgr().is_global_buff(ability::ATK_PERCENT_ADD));
  EXPECT_EQ(mgr().get_target_team(mgr().get_data(ability::ATK_PERCENT_ADD_GLOBAL).get(), ns_skill::skill_enum::index::NONE),
            mgr().get_target_team(mgr().get_data(ability::ATK_PERCENT_ADD).get(), ns_skill::skill_enum::index::NONE));
}

TEST_F(ability_table_test, a_record_whose_ability_already_holds_a_row_of_this_load_is_refused) {
  // Positions 0..4: the second record of ability 0 and the record of ability 2 (whose key already
  // holds the row at position 2) are refused; a record naming a later key is kept at its place.
  load_abilities(R"({"i":0,"t":1},{"i":0,"t":2},{"i":5,"t":3},null,{"i":2,"t":4})");
  ASSERT_NE(table().index_list(), nullptr);
  EXPECT_EQ(*table().index_list(), (std::vector<int>{0, 2}));
  EXPECT_EQ(mgr().get_data(0)->type(), kind::BUFF);
  EXPECT_EQ(mgr().get_data(2)->index(), static_cast<ability>(5));  // found at its position only
  EXPECT_EQ(mgr().get_data(5), nullptr);

  // Loading again judges the new file alone, not against the rows it replaces.
  ASSERT_TRUE(ns_ability::local_data::instance().load_data());
  EXPECT_EQ(*table().index_list(), (std::vector<int>{0, 2}));

  // An empty file or one that is not a table refuses, and the rows stay.
  engine::resources::add_text("data/ability", "");
  EXPECT_FALSE(ns_ability::local_data::instance().load_data());
  {
    tw_test::expect_error e("data/ability");
    engine::resources::add_text("data/ability", R"({"infos":[{"i":0,)");
    EXPECT_FALSE(ns_ability::local_data::instance().load_data());
    engine::resources::add_text("data/ability", R"({"infos":[{"i":"zero"}]})");
    EXPECT_FALSE(ns_ability::local_data::instance().load_data());
  }
  EXPECT_EQ(table().item_count(), 2);
  EXPECT_EQ(mgr().get_data(0)->type(), kind::BUFF);
}

TEST_F(ability_table_test, flags_are_set_only_by_1_and_a_missing_percent_flag_means_an_absolute_value) {
  load_abilities(R"({"i":0,"d":"D","d_b":"B","i_p":1,"i_i":1,"i_s":1,"i_g_w_b":1,"s_t":1,"e_t":1},)"
                 R"({"i":1,"i_p":2,"i_i":0},{"i":2})");
  const auto a = mgr().get_data(0);
  EXPECT_EQ(a->desc_lang(), "D");
  EXPECT_EQ(a->desc_brief_lang(), "B");
  EXPECT_EQ(a->desc(), "");  // no such text
  EXPECT_TRUE(a->is_percent_ratio() && a->is_infinity() && a->is_sub_type() && a->is_global_buff());
  EXPECT_TRUE(mgr().is_prob_independant(static_cast<ability>(0)));
  EXPECT_EQ(a->effect_type(), ns_ability::ability_enum::effect_type::PROB);
  for (int i : {1, 2}) {
    const auto b = mgr().get_data(i);
    EXPECT_FALSE(b->is_percent_ratio() || b->is_infinity() || b->is_sub_type() || b->is_global_buff()) << i;
    EXPECT_FALSE(mgr().is_only_type(static_cast<ability>(i))) << i;
    EXPECT_EQ(b->type(), kind::NONE) << i;
  }
  EXPECT_TRUE(ns_ability::ability_data().is_percent_ratio());  // before loading
  EXPECT_FALSE(mgr().is_percent_ratio(static_cast<ability>(7)));  // no row
  EXPECT_EQ(mgr().get_base_index(static_cast<ability>(7)), ability::NONE);
  EXPECT_EQ(mgr().get_base_index(static_cast<ability>(1)), static_cast<ability>(1));
}

TEST_F(ability_table_test, each_kind_acts_on_its_side_and_a_twin_asks_its_plain_ability) {
  // 0 SKILL, 1 BUFF, 2 DEBUFF, 3 STAT, 4 STAT lowering, 5 ATTACK, 6 SUMMON, 7 EQUIPMENT_SUB, 8 TEAM,
  // 9 an unknown kind, 10 the twin of the debuff, 11 a twin of a missing row.
  load_abilities(R"({"i":0,"t":0},{"i":1,"t":1},{"i":2,"t":2},{"i":3,"t":3},{"i":4,"t":3,"i_s":1},)"
                 R"({"i":5,"t":4},{"i":6,"t":5},{"i":7,"t":6},{"i":8,"t":7},{"i":9,"t":9},)"
                 R"({"i":10,"t":1,"b_i":2},{"i":11,"t":1,"b_i":40})");
  const team expected[] = {team::NONE,      team::MY_TEAM, team::ENEMY_TEAM, team::MY_TEAM,
                           team::ENEMY_TEAM, team::ENEMY_TEAM, team::MY_TEAM, team::NONE,
                           team::MY_TEAM,   team::NONE,    team::ENEMY_TEAM, team::NONE};
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(mgr().get_target_team(mgr().get_data(i).get(), ns_skill::skill_enum::index::NONE), expected[i]) << i;
  }
  EXPECT_EQ(mgr().get_target_team(nullptr, ns_skill::skill_enum::index::NONE), team::NONE);
}

TEST(ability_stat_data, a_record_fires_only_with_a_target_and_by_its_chance) {
  using record = ns_ability::ability_stat_data;
  game_random::instance().seed(7);
  const record unset;
  EXPECT_EQ(unset.probability(), -1.0f);
  EXPECT_FALSE(record(ability::BLEEDING, 0.1f, -1.0f, 5.0f, 2.0f, target::ONE, ns_unit::stat_enum::index::NONE)
                   .is_enable_use(0.0f, false));
  const record sure(ability::BLEEDING, 0.1f, 1.0f, 5.0f, 2.0f, target::ONE, ns_unit::stat_enum::index::NONE);
  EXPECT_TRUE(sure.is_enable_use(0.0f, false));
  EXPECT_TRUE(sure.is_enable_use(0.1f, true));
  EXPECT_FALSE(sure.is_enable_use(0.2f, true));  // weaker than asked
  EXPECT_FALSE(record(ability::BLEEDING, 0.1f, 1.0f, 5.0f, 2.0f, target::NONE, ns_unit::stat_enum::index::NONE)
                   .is_enable_use(0.0f, false));
  int fired = 0;
  const record half(ability::BLEEDING, 0.1f, 0.5f, 5.0f, 2.0f, target::ONE, ns_unit::stat_enum::index::NONE);
  for (int i = 0; i < 400; ++i) fired += half.is_enable_use(0.0f, false) ? 1 : 0;
  EXPECT_GT(fired, 150);
  EXPECT_LT(fired, 250);

  // Copies own their big number; copying nothing keeps the record as it was.
  record grown = sure;
  grown.set_ratio_infinity(std::make_shared<record::number>(5));
  record copy(&grown);
  ASSERT_NE(copy.ratio_infinity(), nullptr);
  EXPECT_NE(copy.ratio_infinity(), grown.ratio_infinity());
  EXPECT_FALSE(copy.clone(nullptr));
  EXPECT_EQ(copy.index(), ability::BLEEDING);
  const record from_none(static_cast<const record*>(nullptr));
  EXPECT_EQ(from_none.index(), ability::NONE);
  EXPECT_EQ(from_none.target_type(), target::NONE);
}

}  // namespace
