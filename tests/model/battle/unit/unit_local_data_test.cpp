// The unit table rows: the shared JSON keys with their defaults, the sample rows of the hero and
// soldier tables, the bullets they name and their language keys.
#include "src/model/battle/unit/unit_local_data.h"

#include <gtest/gtest.h>

#include "engine/resources/resources.h"
#include "src/model/battle/objects/bullet/local_bullet_unit_data.h"
#include "src/model/battle/unit/hero/local_data.h"
#include "src/model/battle/unit/soldier/local_data.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/json_helper.h"
#include "tests/support/expect_error.h"

namespace {

using ns_unit::unit_enum;
using skill = ns_skill::skill_enum::index;
using target = ns_skill::skill_enum::target_type;
using bullet = ns_bullet::bullet_enum::index;

// The tables, the resource store and the language manager are singletons that outlive a test, so
// the fixture empties them on both sides of each one. A test loads just the tables it needs, and
// may therefore rely on the others being empty: the hero test below starts from an absent
// bullet-unit table on purpose.
class unit_local_data_test : public ::testing::Test {
 protected:
  void SetUp() override { clean(); }
  void TearDown() override { clean(); }
  // Run before a test as well as after it, which also removes whatever a test outside this fixture
  // left in the same process.
  static void clean() {
    engine::resources::reset();
    ns_bullet::local_bullet_unit_data::instance().dispose();
    ns_unit::hero::local_data::instance().dispose();
    ns_unit::soldier::local_data::instance().dispose();
    lang_mgr::instance().reset_for_test();
  }
};

// The single record is an empty JSON object, so the values checked here are the struct's own
// initial values and nothing that was parsed.
TEST_F(unit_local_data_test, a_record_without_keys_keeps_every_default) {
  const auto rows = json_helper::instance().from_json<ns_unit::soldier::json_data>(R"({"infos": [{}]})");
  ASSERT_TRUE(rows);
  const ns_unit::soldier::json_data& record = *(*rows)[0];
  EXPECT_EQ(record.i, -1);
  EXPECT_TRUE(record.n.empty());
  EXPECT_EQ(record.n_s_t, -1);
  EXPECT_TRUE(record.f.empty());
  for (float v : {record.a_r, record.h_r, record.m, record.a_s, record.c_p, record.c_r, record.r_p, record.sk_r,
                  record.sk_p, record.sk_d, record.sk_c, record.sk_ra2}) {
    EXPECT_FLOAT_EQ(v, -1.0f);
  }
  for (int v : {record.b_h, record.l_h, record.sk_i, record.sk_t_t, record.r, record.bu_t}) EXPECT_EQ(v, -1);
  // The exception among the numbers: p_t starts at 0 rather than -1, and the row built below reads
  // it as GROUND. A table row that omits the key is therefore a ground unit, while an omitted r
  // gives the range NONE.
  EXPECT_EQ(record.p_t, 0);
  ns_unit::soldier::soldier_data row;
  ASSERT_TRUE(row.set_base_stat(&record));
  EXPECT_EQ(row.base_stat()->pos_type(), unit_enum::pos_type::GROUND);
  EXPECT_EQ(row.base_stat()->range_type(), unit_enum::range_type::NONE);
  EXPECT_TRUE(row.base_stat()->bullet_info_list().empty());
  // Null is refused by the return value, whereas the record of pure defaults above was accepted.
  EXPECT_FALSE(row.set_base_stat(nullptr));
  EXPECT_FALSE(row.set_base_info(nullptr));
}

// One value of the wrong type costs the whole table, not just its row: the result converts to
// false. The expected-error object stands first so that it is already in place when the parser
// reports.
TEST_F(unit_local_data_test, a_key_of_the_wrong_type_refuses_the_table) {
  tw_test::expect_error e("json text");
  EXPECT_FALSE(json_helper::instance().from_json<ns_unit::hero::json_data>(R"({"infos": [{"b_h": "many"}]})"));
}

TEST_F(unit_local_data_test, the_sample_soldier_rows_give_names_stats_skills_and_bullets) {
  // Bullets come first because a unit row takes its bullet list while its own table loads. In the
  // opposite order the list stays empty until set_bullet_info is called again, as the hero test
  // shows.
  ASSERT_TRUE(ns_bullet::local_bullet_unit_data::instance().load_data());
  ASSERT_TRUE(ns_unit::soldier::local_data::instance().load_data());
  const auto lena = ns_unit::soldier::local_data::instance().get_data_using_index(0);
  ASSERT_NE(lena, nullptr);
  EXPECT_EQ(lena->soldier_index(), ns_unit::soldier::soldier_enum::index::LENA);
  EXPECT_EQ(lena->filename(), "sample_hero");
  EXPECT_EQ(lena->name_lang(), "SOLDIER_NAME_LENA");
  EXPECT_EQ(lena->name_sub_type(), 1);
  const ns_unit::unit_base_stat& stat = *lena->base_stat();
  EXPECT_EQ(stat.base_hp(), 200);
  EXPECT_EQ(stat.lv_inc_hp(), 20);
  EXPECT_FLOAT_EQ(stat.move_speed(), 2.5f);
  EXPECT_FLOAT_EQ(stat.attack_speed(), 1.0f);
  EXPECT_FLOAT_EQ(stat.critical_prob(), 0.1f);
  EXPECT_FLOAT_EQ(stat.critical_ratio(), 1.5f);
  EXPECT_FLOAT_EQ(stat.resistance_poison(), 0.1f);
  EXPECT_EQ(stat.range_type(), unit_enum::range_type::LONG);
  EXPECT_EQ(stat.skill_index(), skill::ATK_SPEED_ADD);
  EXPECT_FLOAT_EQ(stat.skill_ratio(), 0.3f);
  EXPECT_FLOAT_EQ(stat.skill_cooltime(), 12.0f);
  EXPECT_FLOAT_EQ(stat.skill_duration(), 5.0f);
  EXPECT_EQ(stat.skill_target_type(), target::MYSELF);
  // The row hands out the same skill object that its base stat holds, not a second set of numbers.
  EXPECT_EQ(lena->skill_stat_data(), stat.skill_stat_data());
  // Bullet-unit row 1: bullets 1, 1 and 2.
  ASSERT_EQ(stat.bullet_info_list().size(), 3u);
  EXPECT_EQ(stat.bullet_info_list()[2].bullet_index(), static_cast<bullet>(2));
  EXPECT_FLOAT_EQ(lena->attack_ratio(), 0.0f);  // heroes and soldiers have no stat ratio
  EXPECT_EQ(lena->default_dir(), unit_enum::dir::RIGHT);

  const auto momo = ns_unit::soldier::local_data::instance().get_data_using_index(1);
  EXPECT_EQ(momo->base_stat()->pos_type(), unit_enum::pos_type::SKY);
  EXPECT_EQ(momo->base_stat()->skill_duration(), 3.0f);  // its shock lasts, so it can land
  // The bullet-unit table is loaded here, so this empty list comes from the row itself and not
  // from the load order.
  EXPECT_TRUE(momo->base_stat()->bullet_info_list().empty());
  const auto bare = ns_unit::soldier::local_data::instance().get_data_using_index(2);
  EXPECT_EQ(bare->base_stat()->skill_index(), skill::NONE);
  EXPECT_EQ(bare->name_sub_type(), -1);
}

TEST_F(unit_local_data_test, the_sample_hero_row_and_a_missing_bullet_table) {
  // Without the bullet-unit table the row names bullets nobody has: none are laid on.
  ASSERT_TRUE(ns_unit::hero::local_data::instance().load_data());
  const auto devo = ns_unit::hero::local_data::instance().get_data_using_index(0);
  ASSERT_NE(devo, nullptr);
  EXPECT_EQ(devo->hero_index(), ns_unit::hero::hero_enum::index::DEVO);
  EXPECT_EQ(devo->base_stat()->base_hp(), 300);
  EXPECT_TRUE(devo->base_stat()->bullet_info_list().empty());
  ASSERT_TRUE(ns_bullet::local_bullet_unit_data::instance().load_data());
  // The row was built while the bullet-unit table was empty. Calling this after the load fills the
  // existing row in place, so the pointer fetched earlier sees the one bullet.
  EXPECT_TRUE(devo->set_bullet_info(0));
  EXPECT_EQ(devo->base_stat()->bullet_info_list().size(), 1u);
  EXPECT_FALSE(devo->set_bullet_info(3));  // a row without bullets
  EXPECT_FALSE(devo->set_bullet_info(9));  // no row
  EXPECT_FALSE(devo->set_bullet_info(-1));
}

TEST_F(unit_local_data_test, names_follow_their_language_key) {
  ASSERT_TRUE(lang_mgr::instance().init(true));
  ns_unit::hero::json_data record;
  record.n = "HP";
  ns_unit::hero::hero_data row;
  ASSERT_TRUE(row.set_base_info(&record));
  EXPECT_EQ(row.name(), lang_mgr::instance().get_text("HP"));
  // The comparison above would also hold if both texts were empty; this shows that the key really
  // has a text.
  EXPECT_FALSE(row.name().empty());
  // Without a key the name stays.
  ns_unit::hero::json_data unnamed;
  ns_unit::hero::hero_data other;
  other.set_base_info(&record);
  // The second record has an empty key. It leaves the text taken from the first one alone, and
  // reset_str then reports false because there is no key to look up.
  other.set_base_info(&unnamed);
  EXPECT_FALSE(other.reset_str());
  EXPECT_EQ(other.name(), row.name());
  // Monster and game-object rows take attack and hp ratios.
  record.a_r = 1.5f;
  record.h_r = 2.0f;
  // The record was changed after set_base_info had read it, so both ratios arrive through this
  // call.
  EXPECT_TRUE(row.set_stat_ratio(&record));
  EXPECT_FLOAT_EQ(row.attack_ratio(), 1.5f);
  EXPECT_FLOAT_EQ(row.hp_ratio(), 2.0f);
}

}  // namespace
