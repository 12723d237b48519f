// The campaign's monster levels and difficulty: the level at each listed point, the difficulty
// number and defence element by level and chapter, and the difficulty abilities a monster gets.
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>

#include "src/model/battle/rules/ability/ability_container.h"
#include "src/model/battle/rules/converter_property_damage_sub_ability_mgr.h"
#include "src/model/battle/rules/property/local_data.h"
#include "src/model/battle/rules/property/property_mgr.h"
#include "src/model/battle/stage/util_monster.h"
#include "src/model/battle/stage/util_monster_buff.h"
#include "src/model/battle/stage/stage_info_mgr.h"
#include "src/model/battle/unit/monster/local_data.h"
#include "tests/model/battle/tables_fixture.h"

namespace {

using ns_stage::util_monster;
using ns_stage::util_monster_buff;
using property = ns_property::property_enum::index;
using ability = ns_ability::ability_enum::index;

TEST(stage_util_monster_test, monster_levels_climb_by_stage_wave_chapter_and_level) {
  struct row {
    int lv, chapter, stage, wave;
    std::int64_t monster_lv;
  };
  for (const row& r : {row{1, 1, 1, 1, 1}, row{1, 1, 1, 5, 1}, row{1, 1, 1, 6, 2}, row{1, 1, 100, 10, 200},
                       row{1, 2, 1, 1, 241}, row{1, 10, 100, 10, 2360}, row{2, 1, 1, 1, 2361}, row{2, 2, 1, 1, 2621},
                       row{3, 1, 1, 1, 4901}, row{0, 1, 1, 1, 0}, row{1, 0, 1, 1, 0}, row{1, 1, 1, 0, 0}}) {
    EXPECT_EQ(util_monster::get_monster_lv(r.lv, r.chapter, r.stage, r.wave), r.monster_lv)
        << r.lv << "-" << r.chapter << "-" << r.stage << "-" << r.wave;
  }
  // Each level starts one above the last wave of chapter 10 of the level below.
  for (int lv = 2; lv <= 12; ++lv) {
    EXPECT_EQ(util_monster::get_monster_lv(lv, 1, 1, 1), util_monster::get_monster_lv(lv - 1, 10, 100, 10) + 1);
  }
  // Hostile arguments stay at the 64-bit maximum instead of wrapping.
  constexpr int big = std::numeric_limits<int>::max();
  EXPECT_EQ(util_monster::get_monster_lv(big, big, big, big), std::numeric_limits<std::int64_t>::max());
}

TEST(stage_util_monster_test, difficulty_and_defence_element_by_level_and_chapter) {
  EXPECT_EQ(util_monster_buff::get_difficulty_lv(1, 12), -1);
  EXPECT_EQ(util_monster_buff::get_difficulty_lv(1, 13), 1);
  EXPECT_EQ(util_monster_buff::get_difficulty_lv(2, 1), 1);
  EXPECT_EQ(util_monster_buff::get_difficulty_lv(3, 1), 13);
  EXPECT_EQ(util_monster_buff::get_property(1, 13), property::WATER);
  EXPECT_EQ(util_monster_buff::get_property(1, 14), property::FIRE);
  EXPECT_EQ(util_monster_buff::get_property(2, 7), property::WATER);
  EXPECT_EQ(util_monster_buff::get_property(1, 5), property::NONE);
  EXPECT_FLOAT_EQ(util_monster_buff::get_ratio_property_none(1, 25), 0.005f);   // difficulty 13
  EXPECT_FLOAT_EQ(util_monster_buff::get_ratio_property_none(26, 1), 0.99f);    // difficulty 289
  EXPECT_FLOAT_EQ(util_monster_buff::get_ratio_property_weak(85, 1), 0.7f);     // difficulty 997
}

class stage_monster_buff_test : public tables_fixture {};

TEST_F(stage_monster_buff_test, a_monster_of_difficulty_25_gets_dodge_the_neutral_and_the_strong_step) {
  ASSERT_TRUE(ns_property::local_data::instance().load_data());
  ns_ability::local_data::instance().load_data();
  ns_ability::ability_container none;
  EXPECT_FALSE(util_monster_buff::make_ability(&none, 1, 12, property::NONE));
  EXPECT_FALSE(util_monster_buff::make_ability(nullptr, 3, 13, property::WATER));

  ns_ability::ability_container abilities;
  ASSERT_EQ(util_monster_buff::get_difficulty_lv(3, 13), 25);
  ASSERT_EQ(util_monster_buff::get_property(3, 13), property::WATER);
  EXPECT_TRUE(util_monster_buff::make_ability(&abilities, 3, 13, property::WATER));
  EXPECT_FLOAT_EQ(abilities.get_stat_value(ability::DODGE_VALUE_ADD), 250.0f);
  EXPECT_FLOAT_EQ(abilities.get_ratio(ability::HURT_DAMAGE_SUB_PROPERTY_NONE, false), 0.065f);
  const auto& properties = ns_property::property_mgr::instance();
  for (int a = 0; a <= 5; ++a) {
    const auto attack = static_cast<property>(a);
    const ability reduce = converter_property_damage_sub_ability_mgr::instance().get_ability_index(attack);
    const bool resisted = properties.get_result(attack, property::WATER) == ns_property::property_enum::result::WEAK;
    EXPECT_FLOAT_EQ(abilities.get_ratio(reduce, false), resisted ? 0.004f : 0.0f) << a;
  }
}

class stage_monster_index_test : public tables_fixture {
 protected:
  using m = ns_unit::monster::monster_enum::index;
  using t = ns_unit::monster::monster_enum::type;
  void SetUp() override {
    tables_fixture::SetUp();
    ns_stage::stage_info_mgr::instance().init();
  }
  void TearDown() override {
    ns_stage::stage_info_mgr::instance().init();
    ns_unit::monster::local_data::instance().dispose();
    tables_fixture::TearDown();
  }
  // A monster table with only these monsters, each at its own position.
  static void load_monsters(const std::map<m, t>& in_rows) {
    std::string infos;
    const int last = static_cast<int>(in_rows.rbegin()->first);
    for (int i = 0; i <= last; ++i) {
      auto it = in_rows.find(static_cast<m>(i));
      infos += i ? "," : "";
      infos += it == in_rows.end() ? std::string("null")
                                   : R"({"i": )" + std::to_string(i) + R"(, "t": )" +
                                         std::to_string(static_cast<int>(it->second)) + "}";
    }
    load_table(ns_unit::monster::local_data::instance(), infos);
  }
};

// Each wave's monster comes from its chapter's theme; an entry that is not a monster of the
// expected kind gives way to that kind's default.
TEST_F(stage_monster_index_test, each_wave_shows_its_themes_monster_or_the_default_of_its_kind) {
  load_monsters({{m::SKELETON, t::NORMAL}, {m::POODING_CROWN, t::BOSS}, {m::MIGUEL_2_S, t::NORMAL},
                 {m::BOSS_MARTIN_KING, t::BOSS}, {m::BOSS_ADOON, t::BOSS}, {m::BOSS_GUESDE, t::NORMAL},
                 {m::VORUN_AS, t::VORUN}, {m::VORUN_SLIME, t::VORUN}, {m::BOSS_MAHOM, t::BOSS}});
  auto& place = ns_stage::stage_info_mgr::instance();
  place.add_item(1);
  place.get_item(1)->chapter = 24;
  struct row {
    int chapter, stage, wave;
    m monster;
  };
  for (const row& r : {
           row{24, 100, 10, m::VORUN_AS},        // STONIA, stage 100 not cleared: its vorun
           row{12, 100, 10, m::BOSS_ADOON},      // cleared: the chief boss of STONIA (100 mod 5 = 0)
           row{13, 7, 10, m::BOSS_MARTIN_KING},  // SLIME, 7 mod 5 = 2
           row{13, 10, 10, m::BOSS_MAHOM},       // SLIME's chief boss is not a boss in the table
           row{13, 3, 10, m::BOSS_MAHOM},        // BOSS_SLIME_GOLD has no row
           row{13, 100, 9, m::SKELETON},         // SLIME wave 9 (MARTIN) has no row
           row{1, 5, 1, m::SKELETON},            // SLIME has no monster of wave 1
           row{1, 5, 2, m::SKELETON},            // POODING_CROWN is not a normal monster
           row{12, 5, 1, m::MIGUEL_2_S},         // STONIA wave 1
           row{1, 100, 10, m::VORUN_SLIME},      // on level 2 nothing is cleared: SLIME's vorun
       }) {
    const int lv = r.chapter == 1 && r.stage == 100 ? 2 : 1;
    EXPECT_EQ(util_monster::get_monster_index(lv, r.chapter, r.stage, r.wave), r.monster)
        << r.chapter << "-" << r.stage << "-" << r.wave;
  }
  place.get_item(1)->chapter = 25;
  EXPECT_EQ(util_monster::get_monster_index(1, 24, 100, 10), m::BOSS_ADOON);
  EXPECT_EQ(util_monster::get_monster_index(1, 1, 1, 0), m::NONE);
  // The vorun the vorun dungeon asks for, by theme.
  EXPECT_EQ(util_monster::get_vorun(0), m::VORUN_AS);
  EXPECT_EQ(util_monster::get_vorun(11), m::VORUN_RUGANI);
  EXPECT_EQ(util_monster::get_vorun(12), m::VORUN_SLIME);
  EXPECT_EQ(util_monster::get_boss(3, 5), m::BOSS_ASMO);
  EXPECT_EQ(util_monster::get_boss(-1, 5), m::BOSS_MAHOM);
  EXPECT_EQ(util_monster::get_normal(11, 19), m::DURION);  // 19 mod 10 = 9
}

}  // namespace
