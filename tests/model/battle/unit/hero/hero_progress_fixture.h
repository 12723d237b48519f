// The player's hero with the level-up, growth and awakening rules over small tables: a level-up
// table with known prices and caps, the sample growth table, a hero at a chosen level, and gold,
// stat points, star stones and hero stones set per test.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/resources/resources.h"
#include "src/model/battle/objects/global_buff/global_buff_mgr.h"
#include "src/model/battle/rules/ability/ability_mgr.h"
#include "src/model/battle/rules/ability/local_data.h"
#include "src/model/battle/unit/hero/hero_growth_info_mgr.h"
#include "src/model/battle/unit/hero/hero_info_mgr.h"
#include "src/model/battle/unit/hero/hero_levelup_info_mgr.h"
#include "src/model/battle/unit/hero/hero_mgr.h"
#include "src/model/battle/unit/hero/local_data.h"
#include "src/model/battle/unit/hero/local_growth_data.h"
#include "src/model/battle/unit/hero/local_levelup_data.h"
#include "src/model/battle/unit/hero/util_exp.h"
#include "src/model/battle/unit/soldier/soldier_mgr.h"
#include "src/features/mission/mission/mission_info_mgr.h"
#include "src/features/quest/local_data.h"
#include "src/features/quest/quest_info_mgr.h"
#include "src/framework/core/serializer_codec.h"
#include "src/model/player/user_info_mgr.h"
#include "src/model/battle/rules/ability/local_data.h"
#include "src/model/battle/unit/hero/local_data.h"
#include "src/model/battle/unit/hero/local_growth_data.h"
#include "src/model/battle/unit/hero/local_levelup_data.h"
#include "tests/model/player/player_fixture.h"

class hero_progress_fixture : public player_fixture {
 protected:
  using hero_enum = ns_unit::hero::hero_enum;
  using levelup_index = hero_enum::levelup_index;
  using growth_index = hero_enum::growth_index;
  using goods_type = ns_goods::goods_enum::goods_type;
  using number = lib_infinity_number::infinity_number;

  void SetUp() override {
    player_fixture::SetUp();
    // ATTACK: 100 then +20 a level, no cap; CRITICAL_RATIO: capped at 5; CRITICAL_PROB: 7 then
    // +1; HP: no price (cost_base missing).
    engine::resources::add_text("data/hero_levelup", R"({"infos": [
      {"i": 0, "n": "A", "c_b": 100, "c_a": 20, "m_l": 0, "ab_i": 1, "ab_r": 0.02, "ab_p": 1, "ab_t_t": 8,
       "l_t": 0, "l_v": 0.02},
      {"i": 1, "n": "B", "c_b": 100, "c_a": 20, "m_l": 5, "ab_i": 7, "ab_r": 0.01, "ab_p": 1, "ab_t_t": 8,
       "l_t": 0, "l_v": 0.01},
      {"i": 2, "n": "C", "c_b": 7, "c_a": 1, "m_l": 0, "ab_i": 5, "ab_r": 0.001, "ab_p": 1, "ab_t_t": 8,
       "l_t": 0, "l_v": 0.001},
      {"i": 3, "n": "D", "c_a": 25, "m_l": 0, "ab_i": 29, "ab_r": 0.02, "ab_p": 1, "ab_t_t": 8, "l_t": 0, "l_v": 0}
    ]})");
    ASSERT_TRUE(ns_ability::local_data::instance().load_data());
    ASSERT_TRUE(ns_unit::hero::local_data::instance().load_data());
    ASSERT_TRUE(ns_unit::hero::local_levelup_data::instance().load_data());
    ASSERT_TRUE(ns_unit::hero::local_growth_data::instance().load_data());
  }
  void TearDown() override {
    engine::resources::remove_text("data/hero_levelup");
    player_fixture::TearDown();
  }

  static ns_unit::hero::hero_mgr& heroes() { return ns_unit::hero::hero_mgr::instance(); }
  static ns_user::user_info_mgr& wallet() { return ns_user::user_info_mgr::instance(); }
  static ns_unit::hero::hero_levelup_info_mgr& levelups() {
    return ns_unit::hero::hero_levelup_info_mgr_my::instance();
  }
  static ns_unit::hero::hero_growth_info_mgr& growth() { return ns_unit::hero::hero_growth_info_mgr_my::instance(); }

  // The player's hero at a level (with its experience).
  static void own_hero(int in_lv) {
    auto& roster = ns_unit::hero::hero_info_mgr_my::instance();
    auto hero = roster.add_item(hero_enum::index::DEVO);
    ASSERT_NE(hero, nullptr);
    hero->set_exp(in_lv > 1 ? ns_unit::hero::util_exp::get_next_exp(in_lv - 1) : 0);
    hero->refresh_lv();
    ASSERT_EQ(hero->lv(), in_lv);
  }
  static void set_gold(std::int64_t in_gold) {
    const number value(in_gold);
    wallet().set_goods(goods_type::GOLD, &value, "test");
  }
  static void set_big(goods_type in_type, std::int64_t in_value) {
    const number value(in_value);
    wallet().set_goods(in_type, &value, "test");
  }
  static std::string big(goods_type in_type) {
    const number* held = wallet().get_goods_infinity(in_type);
    return held ? held->ToString(false) : "0";
  }
  static std::string gold() { return big(goods_type::GOLD); }
  static std::int64_t mission(ns_mission::mission::mission_enum::index in_index) {
    return ns_mission::mission::mission_info_mgr::instance().get_value(in_index);
  }
  // The quest chain at that quest, started, its counter at 0.
  static void start_quest(ns_quest::quest_enum::index in_index) {
    ASSERT_TRUE(ns_quest::local_data::instance().load_data());  // the quests' goals
    ASSERT_TRUE(ns_quest::quest_info_mgr::instance().load_from_data(serializer::ObjectToByteArraySerialize(
        ns_quest::quest_info_mgr_saved_data{in_index, 0, true})));
  }
  static std::int32_t quest_count() { return ns_quest::quest_info_mgr::instance().current_count(); }
  // Gold, the stones and both 64-bit goods in one text, to see that nothing moved.
  static std::string goods() {
    return gold() + "|" + big(goods_type::HERO_STONE) + "|" + std::to_string(wallet().starstone()) + "|" +
           std::to_string(wallet().stat_point());
  }
};
