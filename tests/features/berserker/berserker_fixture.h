// The berserker forms over a small table, with what their rules reach: the frame loop with the
// timer, the save-data manager writing to a fresh folder with the root's save kinds, the popup
// layers with the toasts, the ability table and a wallet with 5,000 star stones and 5,000
// berserker stones.
//
// The table: DEFAULT (no level cap, ability columns it must not get), SLIME (1,000 stones, cap 30,
// team-wide ATK_PERCENT_ADD_GLOBAL 0.05 growing 0.01 a level), MELISA (no level step: no price),
// and no rows for ASMO to DEUS. DEFAULT and SLIME level for 100 + 20 x (level - 1).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/resources/resources.h"
#include "src/model/battle/objects/global_buff/global_buff_ability_mgr.h"
#include "src/model/battle/objects/global_buff/global_buff_mgr.h"
#include "src/model/battle/rules/ability/local_data.h"
#include "src/features/berserker/berserker_info_mgr.h"
#include "src/features/berserker/berserker_mgr.h"
#include "src/features/berserker/local_data.h"
#include "src/features/berserker_equip/berserker_equip_info_mgr.h"
#include "src/features/berserker_equip/berserker_equip_mgr.h"
#include "tests/services/save/save_folder.h"
#include "tests/model/player/ui/view_fixture.h"

class berserker_fixture : public view_fixture {
 protected:
  using form = ns_berserker::berserker_enum::index;
  using team = ns_team::team_enum::team_type;
  using scene = ns_scene::scene_enum::index;
  using number = lib_infinity_number::infinity_number;

  void SetUp() override {
    view_fixture::SetUp();
    folder_.make("tw_berserker");
    ASSERT_TRUE(ns_ability::local_data::instance().load_data());
    engine::resources::add_text("data/berserker", TABLE);
    ASSERT_TRUE(ns_berserker::local_data::instance().load_data());
    reset_rules();
    set_stones(5000);
    set_berserker_stones(5000);
  }
  void TearDown() override {
    engine::resources::remove_text("data/berserker");
    ns_berserker::local_data::instance().dispose();
    ns_ability::local_data::instance().dispose();
    reset_rules();
    view_fixture::TearDown();
    folder_.remove();
  }
  static void reset_rules() {
    rules().init();
    ns_berserker::berserker_info_mgr_my::instance().init();
    ns_berserker::berserker_info_mgr_enemy::instance().init();
    ns_berserker_equip::berserker_equip_info_mgr_my::instance().init();
    ns_berserker_equip::berserker_equip_info_mgr_enemy::instance().init();
    ns_berserker_equip::berserker_equip_mgr::instance().init();
    ns_global_buff::global_buff_mgr::instance().init();
    game_info_mgr::instance().set_need_change_ingame(false);
  }

  static ns_berserker::berserker_mgr& rules() { return ns_berserker::berserker_mgr::instance(); }
  static ns_berserker::berserker_info_mgr& mine() { return ns_berserker::berserker_info_mgr_my::instance(); }
  static ns_berserker_equip::berserker_equip_info_mgr& my_sets() {
    return ns_berserker_equip::berserker_equip_info_mgr_my::instance();
  }
  static ns_user::user_info_mgr& wallet() { return ns_user::user_info_mgr::instance(); }
  static std::int64_t stones() { return wallet().get_goods(goods::STAR_STONE); }
  static void set_stones(std::int64_t in_value) { wallet().set_goods(goods::STAR_STONE, in_value, "test"); }
  static double berserker_stones() {
    const number* held = wallet().get_goods_infinity(goods::BERSERKER_STONE);
    return held ? held->real_value().to_double() : -1.0;
  }
  static void set_berserker_stones(std::int64_t in_value) {
    const number value(in_value);
    wallet().set_goods(goods::BERSERKER_STONE, &value, "test");
  }
  static std::int64_t lv_of(form in_index) {
    const auto info = mine().get_item(in_index);
    return info ? info->lv() : -1;
  }
  // Owned at a level, without rules or payment.
  static std::shared_ptr<ns_berserker::berserker_info> own(form in_index, std::int64_t in_lv) {
    mine().add_item(in_index);
    auto info = mine().get_item(in_index);
    if (info) info->set_lv(in_lv);
    return info;
  }
  static double value_of(const std::shared_ptr<number>& in_number) {
    return in_number ? in_number->real_value().to_double() : -1.0;
  }
  std::filesystem::path file(const char* in_kind) const {
    return folder_.path() / ("save_data_" + std::string(in_kind) + ".dat");
  }

  static constexpr const char* TABLE = R"({"infos": [
    {"i": 0, "n": "BERSERKER_NAME_DEFAULT", "f": "sample_hero_bear", "c_v": 0, "c_b": 100, "c_i": 20, "b_a": 0.1,
     "b_as": 0.05, "b_ms": 0.15, "c_s": 35, "du": 10, "ab_i": 1, "ab_r": 0.05, "ab_p": 1, "ab_t_t": 0, "l_t": 0,
     "l_v": 0.01, "dr": 2},
    {"i": 1, "n": "BERSERKER_NAME_SLIME", "f": "sample_hero_feather", "c_v": 1000, "c_b": 100, "c_i": 20, "m_l": 30,
     "b_a": 0.2, "c_s": 35, "du": 12, "ab_i": 1, "ab_r": 0.05, "ab_p": 1, "ab_t_t": 0, "l_t": 0, "l_v": 0.01,
     "bu_t": 0, "dr": 1, "ra_o": 3.5},
    {"i": 2, "n": "BERSERKER_NAME_MELISA", "f": "sample_hero_feather", "c_v": 2000, "c_b": 100, "c_i": 0, "m_l": 10,
     "b_a": 0.3, "c_s": 40, "du": 12}
  ]})";

  save_folder folder_;
};
