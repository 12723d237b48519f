// The skill table and its active and passive side tables: rows keyed by position up to the last
// skill, each row with its own copy of its part, the defaults of a row without one, the texts
// after a language change, and the copy of a skill effect.
#include <gtest/gtest.h>

#include "src/model/battle/objects/buff/local_data.h"
#include "src/model/battle/objects/skill/skill_effect_data.h"
#include "src/model/battle/objects/skill/skill_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/game_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "tests/model/battle/tables_fixture.h"

namespace {

using skill = ns_skill::skill_enum::index;
using action = ns_skill::skill_enum::action_type;
using use = ns_skill::skill_enum::use_type;
using team = ns_team::team_enum::team_type;
using buff = ns_buff::buff_enum::index;
using ability = ns_ability::ability_enum::index;

class skill_table_test : public tables_fixture {
 protected:
  void TearDown() override {
    game_mgr::instance().reset_for_test();
    lang_mgr::instance().reset_for_test();
    tables_fixture::TearDown();
  }
  static std::shared_ptr<ns_skill::skill_data> row(int in_index) {
    return ns_skill::skill_mgr::instance().get_data(in_index);
  }
};

// The shipped tables, loaded as the game loads them: the side tables first, then the skill table,
// then the side tables are dropped and every skill keeps its part.
TEST_F(skill_table_test, shipped_tables_load_in_the_game_order_and_keep_their_parts) {
  game_mgr& game = game_mgr::instance();
  game.reset_for_test();
  // Registered the other way round: the game's order decides.
  ASSERT_TRUE(game.install_table(ns_skill::local_data::instance()));
  ASSERT_TRUE(game.install_table(ns_skill::local_passive_data::instance()));
  ASSERT_TRUE(game.install_table(ns_skill::local_active_data::instance()));
  ASSERT_TRUE(game.load_json_data());
  EXPECT_EQ(ns_skill::local_active_data::instance().item_count(), 0);  // dropped
  EXPECT_EQ(ns_skill::local_passive_data::instance().item_count(), 0);

  const auto& table = ns_skill::local_data::instance();
  ASSERT_NE(table.index_list(), nullptr);
  for (int key : *table.index_list()) EXPECT_EQ(static_cast<int>(row(key)->index()), key);
  ASSERT_NE(row(8312), nullptr);  // the last skill, after the gaps
  EXPECT_EQ(row(8312)->index(), skill::UNIQUE_SOLDIER_JOY);
  EXPECT_EQ(row(35), nullptr);  // a gap

  const auto fireball = row(static_cast<int>(skill::FIREBALL_TYPE1));
  EXPECT_EQ(fireball->use_type(), use::ACTIVE);
  EXPECT_EQ(fireball->action_type(), action::ATTACK);
  EXPECT_EQ(fireball->target_team(), team::ENEMY_TEAM);
  EXPECT_EQ(fireball->filename(), "");  // a timed object: no template
  EXPECT_EQ(row(static_cast<int>(skill::BLIZZARD))->filename(), "blizzard");
  EXPECT_EQ(fireball->ability_index(), ability::NONE);

  const auto passive = row(static_cast<int>(skill::ATK_ADD_PASSIVE));
  EXPECT_EQ(passive->use_type(), use::PASSIVE);
  EXPECT_EQ(passive->ability_index(), ability::ATK_PERCENT_ADD_GLOBAL);
  EXPECT_EQ(passive->action_type(), action::NONE);
  EXPECT_EQ(passive->buff_index(), buff::NONE);
  EXPECT_EQ(passive->target_team(), team::NONE);
  EXPECT_EQ(passive->knock_back_distance(), 0.0f);
  EXPECT_EQ(passive->filename(), "");

  // The after-attack dazzle lays the buff whose icon flips the attacker's side.
  const auto dazzle = row(static_cast<int>(skill::DAZZLE_AFTER_ATK));
  EXPECT_EQ(dazzle->buff_index(), buff::DAZZLE_ATTACK);
  EXPECT_EQ(dazzle->trigger_type(), ns_skill::skill_enum::trigger_type::BULLET);
  ASSERT_TRUE(ns_buff::local_data::instance().load_data());
  const auto icon = ns_buff::local_data::instance().get_data_using_index(static_cast<int>(buff::DAZZLE_ATTACK));
  ASSERT_NE(icon, nullptr);
  EXPECT_NE(icon->show_pos(), logic::enums::ANCHOR_PRESET::NONE);
  EXPECT_FALSE(icon->filename().empty());
  ns_buff::local_data::instance().dispose();
}

TEST_F(skill_table_test, rows_take_their_part_by_position_and_keep_their_own_copy) {
  load_abilities(R"({"i":0,"s_t":1})");
  load_skills(R"({"i":0,"a_t":2,"t_tm":0,"b_i":4,"p_i":1},{"i":1,"a_t":0,"t_tm":1,"p_i":2,"kn_d":1.5})",
              R"({"i":0,"a_i":0})",
              R"({"i":0,"u_t":0,"u_t_i":1},{"i":1,"u_t":1,"u_t_i":0},{"i":2,"u_t":2,"u_t_i":0},)"
              R"({"i":3,"u_t":0,"u_t_i":5},{"i":4,"u_t":0,"u_t_i":-1},{"i":5,"u_t":0,"u_t_i":1},null,{})");

  EXPECT_EQ(row(0)->use_type(), use::ACTIVE);
  EXPECT_EQ(row(0)->action_type(), action::ATTACK);
  EXPECT_EQ(row(0)->knock_back_distance(), 1.5f);
  EXPECT_FALSE(row(0)->is_prob_independent());  // only 1 is true
  EXPECT_EQ(row(0)->ability_index(), ability::NONE);
  EXPECT_EQ(row(1)->use_type(), use::PASSIVE);
  EXPECT_TRUE(row(1)->is_prob_independent());  // its ability's sub kind says so
  EXPECT_TRUE(ns_skill::skill_mgr::instance().is_prob_independant(static_cast<skill>(1)));
  EXPECT_FALSE(ns_skill::skill_mgr::instance().is_prob_independant(static_cast<skill>(2)));

  // Neither part: an unknown use type, a position without a row, a negative position. The rows
  // stay in the table.
  for (int i : {2, 3, 4}) {
    ASSERT_NE(row(i), nullptr) << i;
    EXPECT_EQ(row(i)->use_type(), use::NONE) << i;
    EXPECT_EQ(row(i)->active_data(), nullptr) << i;
    EXPECT_EQ(row(i)->action_type(), action::NONE) << i;
    EXPECT_FALSE(ns_skill::skill_mgr::instance().is_active_skill(static_cast<skill>(i))) << i;
  }
  EXPECT_EQ(row(6), nullptr);
  EXPECT_EQ(row(7)->index(), skill::NONE);  // an empty record is a row of defaults

  // Two rows naming one part hold two copies, which outlive the side table.
  EXPECT_NE(row(5)->active_data(), row(0)->active_data());
  ns_skill::local_active_data::instance().dispose();
  EXPECT_EQ(row(5)->active_data()->knock_back_distance(), 1.5f);

  ns_skill::skill_data fresh;
  EXPECT_FALSE(fresh.load(nullptr));
  ns_skill::json_data unknown;
  unknown.u_t = 2;
  EXPECT_FALSE(fresh.load(&unknown));  // loaded, but with no part
}

TEST_F(skill_table_test, names_follow_a_language_change) {
  game_info_mgr::instance().set_lang_type(lang_enum::lang_type::ENG);
  engine::resources::add_text("lang/lang_eng", R"({"infos":[{"i":"SK_N","s":"Blizzard"},{"i":"SK_D","s":"Cold"}]})");
  ASSERT_TRUE(lang_mgr::instance().init(true));
  EXPECT_FALSE(ns_skill::local_data::instance().reset_str());  // no rows yet
  load_skills("", "", R"({"i":0,"n":"SK_N","d":"SK_D"},{"i":1,"n":"MISSING"})");
  EXPECT_EQ(row(0)->name(), "Blizzard");
  EXPECT_EQ(row(0)->desc(), "Cold");
  EXPECT_EQ(row(1)->name(), "");

  engine::resources::add_text("lang/lang_eng", R"({"infos":[{"i":"SK_N","s":"Blizzard II"}]})");
  ASSERT_TRUE(lang_mgr::instance().init(true));
  EXPECT_TRUE(ns_skill::local_data::instance().reset_str());
  EXPECT_EQ(row(0)->name(), "Blizzard II");
  EXPECT_EQ(row(0)->desc(), "");
  EXPECT_EQ(row(0)->desc_brief(), "");
}

TEST(skill_effect_data, a_copy_owns_its_numbers_and_damage_over_time_record) {
  using number = lib_infinity_number::infinity_number;
  const number attack(120);
  auto dps = std::make_shared<ns_unit::hurt_dps_data>(&attack, 0.3f, buff::POISON,
                                                      ns_unit::unit_enum::unit_type::SOLDIER, 4, nullptr);
  const ns_skill::skill_effect_data source(skill::POISON, 5.0f, 0.3f, 0.5f, buff::POISON, dps,
                                           std::make_shared<number>(7), false, std::make_shared<number>(120), 1.5f,
                                           false, 2.0f, ns_property::property_enum::index::LAND);
  ns_skill::skill_effect_data copy;
  EXPECT_FALSE(copy.clone(nullptr));
  ASSERT_TRUE(copy.clone(&source));
  EXPECT_EQ(copy.skill_index(), skill::POISON);
  EXPECT_EQ(copy.duration(), 5.0f);
  EXPECT_EQ(copy.buff_index(), buff::POISON);
  EXPECT_FALSE(copy.is_enable_knock_back());
  EXPECT_FALSE(copy.is_enable_dodge());
  EXPECT_EQ(copy.range_circle(), 2.0f);
  EXPECT_EQ(copy.property(), ns_property::property_enum::index::LAND);
  ASSERT_NE(copy.dps_data(), nullptr);
  EXPECT_NE(copy.dps_data(), source.dps_data());
  EXPECT_EQ(copy.dps_data()->unit_index(), 4);
  EXPECT_NE(copy.attack(), source.attack());
  source.attack()->add(1, true);
  EXPECT_EQ(copy.attack()->real_value(), decimal(120));

  // Without a record or numbers: no record, and numbers of zero.
  const ns_skill::skill_effect_data bare;
  EXPECT_EQ(bare.range_circle(), -1.0f);
  EXPECT_TRUE(bare.is_enable_knock_back());
  ASSERT_TRUE(copy.clone(&bare));
  EXPECT_EQ(copy.dps_data(), nullptr);
  ASSERT_NE(copy.damage(), nullptr);
  EXPECT_TRUE(copy.damage()->is_empty());
}

}  // namespace
