// The hero skill tree over a small table, with what its rules reach: the frame loop with the
// timer, the save-data manager writing to a fresh folder with the root's save kinds, the popup
// layers with the toasts, the skill and ability tables, the player's hero at a chosen level and
// star stones set per test.
//
// The table: the FIRE tree FIREBALL (root, no level cap) -> FIREBALL_EACH (cap 3) ->
// DAMAGE_ADD_PROPERTY_FIRE (passive, team-wide) -> DRAGON_FIRE (place 3: hero level 100, 850
// stones); the LAND tree ATK_ADD_PASSIVE (passive, team-wide) -> HP_ADD_PASSIVE; GOLD_ADD, a
// root whose general skill's passive is no team-wide ability; SONATA, outside the tree places,
// without prices; DRAGONS_CLAW, bound to the DEFAULT berserker form.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/resources/resources.h"
#include "src/model/battle/objects/global_buff/global_buff_mgr.h"
#include "src/model/battle/objects/skill/local_active_data.h"
#include "src/model/battle/objects/skill/local_data.h"
#include "src/model/battle/objects/skill/local_passive_data.h"
#include "src/model/battle/rules/ability/local_data.h"
#include "src/model/battle/unit/hero/hero_info_mgr.h"
#include "src/model/battle/unit/hero/local_data.h"
#include "src/model/battle/unit/hero/util_exp.h"
#include "src/features/quest/local_data.h"
#include "src/features/quest/quest_data.h"
#include "src/features/quest/quest_info_mgr.h"
#include "src/features/skill_hero/local_data.h"
#include "src/features/skill_hero/skill_hero_info_mgr.h"
#include "src/features/skill_hero/skill_hero_mgr.h"
#include "src/services/save/save_data_mgr.h"
#include "src/model/player/user_info_mgr.h"
#include "tests/services/app/content_rows.h"
#include "tests/services/app/popup_fixture.h"
#include "tests/services/save/save_folder.h"

class skill_fixture : public popup_fixture {
 protected:
  using hero_skill = ns_skill_hero::skill_hero_enum::index;
  using tree = ns_skill_hero::skill_hero_enum::tree_index;
  using skill = ns_skill::skill_enum::index;
  using goods_type = ns_goods::goods_enum::goods_type;
  using team = ns_team::team_enum::team_type;
  using scene = ns_scene::scene_enum::index;
  // The general skill that stands for a passive without a team-wide ability.
  static constexpr skill PLAIN_PASSIVE = skill::IRONBALL;

  void SetUp() override {
    popup_fixture::SetUp();
    folder_.make("tw_skill");
    reset_rules();
    engine::resources::add_text("data/skill_hero", TABLE);
    ASSERT_TRUE(ns_ability::local_data::instance().load_data());
    ASSERT_TRUE(ns_skill::local_active_data::instance().load_data());
    ASSERT_TRUE(ns_skill::local_passive_data::instance().load_data());
    ASSERT_TRUE(ns_skill::local_data::instance().load_data());
    ASSERT_TRUE(ns_unit::hero::local_data::instance().load_data());
    ASSERT_TRUE(ns_skill_hero::local_data::instance().load_data());
    // A passive whose ability (ATK_PERCENT_ADD) is not team-wide.
    ns_skill::json_passive_data passive{90, 0};
    auto part = std::make_shared<ns_skill::skill_passive_data>();
    part->load(&passive);
    ns_skill::local_passive_data::instance().add_data(90, part);
    ns_skill::json_data row;
    row.i = static_cast<int>(PLAIN_PASSIVE);
    row.u_t = 1;
    row.u_t_i = 90;
    tw_test::add_row(ns_skill::local_data::instance(), row.i, ns_skill::skill_data(row));
  }
  void TearDown() override {
    engine::resources::remove_text("data/skill_hero");
    reset_rules();
    popup_fixture::TearDown();
    folder_.remove();
  }
  static void reset_rules() {
    ns_skill_hero::skill_hero_mgr::instance().init();
    ns_global_buff::global_buff_mgr::instance().init();
    ns_user::user_info_mgr::instance().init();
    game_info_mgr::instance().set_need_change_ingame(false);
  }

  static ns_skill_hero::skill_hero_mgr& rules() { return ns_skill_hero::skill_hero_mgr::instance(); }
  static ns_skill_hero::skill_hero_info_mgr& mine() { return ns_skill_hero::skill_hero_info_mgr_my::instance(); }
  static ns_user::user_info_mgr& wallet() { return ns_user::user_info_mgr::instance(); }
  static std::int64_t stones() { return wallet().get_goods(goods_type::STAR_STONE); }
  static void set_stones(std::int64_t in_value) { wallet().set_goods(goods_type::STAR_STONE, in_value, "test"); }
  static int lv_of(hero_skill in_index) {
    const auto info = mine().get_item(in_index);
    return info ? info->lv() : -1;
  }
  // The player's hero at a level.
  static void own_hero(int in_lv) {
    auto hero = ns_unit::hero::hero_info_mgr_my::instance().add_item(ns_unit::hero::hero_enum::index::DEVO);
    ASSERT_NE(hero, nullptr);
    hero->set_exp(in_lv > 1 ? ns_unit::hero::util_exp::get_next_exp(in_lv - 1) : 0);
    hero->refresh_lv();
    ASSERT_EQ(hero->lv(), in_lv);
  }
  // Owned at a level, without rules or payment.
  static void own(hero_skill in_index, int in_lv) {
    auto info = mine().add_item(in_index);
    ASSERT_NE(info, nullptr);
    info->set_lv(in_lv);
  }
  // The quest chain at a started quest, whose goal a few reports do not reach (so no completion
  // toast covers the skill notices).
  static void quest_at(ns_quest::quest_enum::index in_index) {
    ns_quest::quest_info_mgr_saved_data at;
    at.current_index = in_index;
    at.did_start = true;
    auto row = std::make_shared<ns_quest::quest_data>();
    ns_quest::json_data file_row;
    file_row.i = static_cast<int>(in_index);
    file_row.c = 100;
    row->load(file_row);
    ASSERT_TRUE(ns_quest::local_data::instance().add_data(static_cast<int>(in_index), row));
    ASSERT_TRUE(ns_quest::quest_info_mgr::instance().load_from_data(serializer::ObjectToByteArraySerialize(at)));
  }

  static constexpr const char* TABLE = R"({"infos": [
    {"i": 0, "t": 1, "o": 1, "sk_i": 21, "sk_r": 2.0, "sk_p": 1, "sk_c": 12, "sk_t_t": 0, "l_t": 0, "l_v": 0.1, "m_l": 3, "mp": 25},
    {"i": 1, "t": 2, "o": 1, "sk_i": 14, "sk_r": 0.05, "sk_p": 1, "sk_t_t": 8, "l_t": 0, "l_v": 0.01, "m_l": 20},
    {"i": 2, "t": 2, "o": 0, "sk_i": 3, "sk_r": 0.05, "sk_p": 1, "sk_t_t": 8, "l_t": 0, "l_v": 0.01, "m_l": 20},
    null,
    null,
    null,
    null,
    {"i": 7, "t": 4, "o": 0, "sk_i": 8, "sk_r": 0.1, "sk_p": 1, "sk_t_t": 8, "m_l": 20},
    null,
    {"i": 9, "t": 1, "o": 2, "sk_i": 23, "sk_r": 0.1, "sk_p": 1, "sk_t_t": 8, "l_t": 0, "l_v": 0.02, "m_l": 20},
    {"i": 10, "t": 0, "o": 9, "sk_i": 12, "sk_r": 0.2, "sk_p": 1, "sk_c": 20, "sk_d": 8, "sk_t_t": 0, "m_l": 20, "mp": 30},
    null,
    null,
    null,
    null,
    null,
    null,
    null,
    null,
    {"i": 19, "t": 1, "o": 0, "sk_i": 0, "sk_r": 1.5, "sk_p": 1, "sk_c": 10, "sk_t_t": 0, "l_t": 0, "l_v": 0.1, "m_l": 0, "mp": 20},
    null,
    null,
    null,
    null,
    null,
    null,
    {"i": 26, "t": 1, "o": 3, "sk_i": 16, "sk_r": 3.0, "sk_p": 1, "sk_c": 16, "sk_t_t": 0, "l_t": 0, "l_v": 0.1, "m_l": 30, "mp": 35},
    {"i": 27, "t": 1, "o": 9, "b_i": 0, "sk_i": 7, "sk_r": 3.0, "sk_p": 1, "sk_c": 16, "sk_t_t": 0, "m_l": 30, "mp": 35}
  ]})";

  save_folder folder_;
};
