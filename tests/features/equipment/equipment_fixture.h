// Small equipment tables laid in for a test (the shipped files stay untouched), loaded in the game's
// order, over the view fixture (English texts, a fresh wallet and game state, popups and toasts).
// Rows: weapons of grade C at keys 0 (sword), 1 (axe) and 2 (no sub type) with type orders 0, 1, 2;
// a grade D weapon at 3 without formula (type order 3); accessories of grade C at 4 and 5 (type
// orders 0, 1); armours at 6 (levels up to 3; equip abilities HP_PERCENT_ADD on itself and the
// team-wide ATK_PERCENT_ADD_GLOBAL, have abilities ATK_PERCENT_ADD_GLOBAL and HP_PERCENT_ADD_GLOBAL),
// 7 (crowdfund, no abilities, no level cost) and 8 (no armour row). Equipment stones and berserker stones are big-number goods.
#pragma once

#include <memory>
#include <string>

#include "src/services/app/notice/notice_mgr.h"
#include "src/services/app/notice/ui/notice.h"
#include "src/model/battle/objects/global_buff/global_buff_ability_mgr.h"
#include "src/model/battle/rules/ability/local_data.h"
#include "src/features/equipment/equipment_info_mgr.h"
#include "src/features/equipment/equipment_mgr.h"
#include "src/features/equipment/local_ability_equip_data.h"
#include "src/features/equipment/local_ability_have_data.h"
#include "src/features/equipment/local_ability_make_data.h"
#include "src/features/equipment/local_armor_data.h"
#include "src/features/equipment/local_data.h"
#include "src/features/equipment_equip/equipment_equip_info_mgr.h"
#include "src/features/mission/mission/local_data.h"
#include "src/features/mission/mission/mission_info_mgr.h"
#include "src/model/player/user_info_mgr.h"
#include "tests/model/player/ui/view_fixture.h"

class equipment_fixture : public view_fixture {
 protected:
  using type = ns_equipment::equipment_enum::type;
  using grade = ns_equipment::equipment_enum::grade;
  using team = ns_team::team_enum::team_type;
  using scene = ns_scene::scene_enum::index;
  using number = lib_infinity_number::infinity_number;

  void SetUp() override {
    view_fixture::SetUp();
    ns_mission::mission::mission_info_mgr::instance().init();
    // The mission table: a report counts only for a mission with a row.
    ns_mission::mission::local_data::instance().load_data();
    ASSERT_TRUE(ns_ability::local_data::instance().load_data());
    lay_tables();
  }
  void TearDown() override {
    dispose_tables();
    ns_ability::local_data::instance().dispose();
    ns_mission::mission::mission_info_mgr::instance().init();
    ns_mission::mission::local_data::instance().dispose();
    view_fixture::TearDown();
  }

  static void lay_tables() {
    using engine::resources;
    resources::add_text("data/equipment_ability_make", R"({"infos": [
      {"t": 0, "g": 2, "e_b": 0.3, "e_b_a": 0.05, "e_i": 0.02, "e_i_a": 0.01, "h_b": 0.06, "h_b_a": 0.01,
       "h_i": 0.004, "h_i_a": 0.001, "c_b": 1000, "c_b_a": 100, "c_i": 50, "c_i_a": 10},
      {"t": 1, "g": 2, "e_b": 0.2, "e_b_a": 0.04, "e_i": 0.01, "e_i_a": 0.005, "h_b": 0.04, "h_b_a": 0.01,
       "h_i": 0.002, "h_i_a": 0.001, "c_b": 800, "c_b_a": 80, "c_i": 40, "c_i_a": 8}]})");
    resources::add_text("data/equipment", R"({"infos": [
      {"i": 0, "n": "EQUIPMENT_NAME_0", "t": 0, "s_t": 0, "g": 2, "t_o": 0, "g_o": 0, "s": 1, "p_e": 1},
      {"i": 1, "n": "EQUIPMENT_NAME_1", "t": 0, "s_t": 1, "g": 2, "t_o": 1, "g_o": 2, "s": 2, "p_e": 0},
      {"i": 2, "n": "EQUIPMENT_NAME_2", "t": 0, "g": 2, "t_o": 2, "g_o": 1, "s": 3},
      {"i": 3, "n": "EQUIPMENT_NAME_3", "t": 0, "s_t": 0, "g": 1, "t_o": 3, "g_o": 0, "s": 1},
      {"i": 4, "n": "EQUIPMENT_NAME_30", "t": 1, "g": 2, "t_o": 0, "g_o": 0, "s": 1},
      {"i": 5, "n": "EQUIPMENT_NAME_31", "t": 1, "g": 2, "t_o": 1, "g_o": 1, "s": 2},
      {"i": 6, "n": "EQUIPMENT_NAME_60", "t": 2, "g": 0, "t_o": 0, "g_o": 0, "s": 0},
      {"i": 7, "n": "EQUIPMENT_NAME_61", "t": 2, "g": 0, "t_o": 1, "g_o": 1, "s": 0},
      {"i": 8, "n": "EQUIPMENT_NAME_62", "t": 2, "g": 0, "t_o": 2, "g_o": 2, "s": 0}]})");
    // Accepted: the first and last records; refused: a ratio or probability of 0, no ability or
    // target, a weapon and a missing row.
    resources::add_text("data/equipment_ability_equip", R"({"infos": [
      {"e_i": 6, "a_i": 28, "r": 0.1, "p": 1, "c": -1, "d": -1, "t_t": 2, "l_t": 0, "l_v": 0.01},
      {"e_i": 6, "a_i": 28, "r": 0, "p": 1, "t_t": 2, "l_t": 0, "l_v": 0.01},
      {"e_i": 6, "a_i": 28, "r": 0.1, "p": 0, "t_t": 2, "l_t": 0, "l_v": 0.01},
      {"e_i": 6, "r": 0.1, "p": 1, "t_t": 2, "l_t": 0, "l_v": 0.01},
      {"e_i": 6, "a_i": 28, "r": 0.1, "p": 1, "l_t": 0, "l_v": 0.01},
      {"e_i": 0, "a_i": 28, "r": 0.1, "p": 1, "t_t": 2, "l_t": 0, "l_v": 0.01},
      {"e_i": 40, "a_i": 28, "r": 0.1, "p": 1, "t_t": 2, "l_t": 0, "l_v": 0.01},
      {"e_i": 6, "a_i": 1, "r": 0.03, "p": 1, "c": -1, "d": -1, "t_t": 0, "l_t": 0, "l_v": 0.005}]})");
    resources::add_text("data/equipment_ability_have", R"({"infos": [
      {"e_i": 6, "a_i": 1, "r": 0.05, "p": 1, "c": -1, "d": -1, "t_t": 0, "l_t": 0, "l_v": 0.01},
      {"e_i": 6, "a_i": 29, "r": 0.02, "p": 1, "c": -1, "d": -1, "t_t": 0, "l_t": 0, "l_v": 0.01}]})");
    resources::add_text("data/equipment_armor", R"({"infos": [
      {"e_i": 6, "a_t": 0, "f": "sample_hero_bear", "bu_t": 1, "dr": 2, "ra_o": 3.0, "m_l": 3, "c_b": 100, "c_i": 50},
      {"e_i": 7, "a_t": 1, "f": "sample_hero_feather", "bu_t": 0, "dr": 0, "ra_o": 4.0, "m_l": 0, "c_b": 0, "c_i": 50}]})");
    ASSERT_TRUE(ns_equipment::local_ability_make_data::instance().load_data());
    ASSERT_TRUE(ns_equipment::local_data::instance().load_data());
    ASSERT_TRUE(ns_equipment::local_ability_equip_data::instance().load_data());
    ASSERT_TRUE(ns_equipment::local_ability_have_data::instance().load_data());
    ASSERT_TRUE(ns_equipment::local_armor_data::instance().load_data());
  }
  static void dispose_tables() {
    ns_equipment::local_ability_make_data::instance().dispose();
    ns_equipment::local_data::instance().dispose();
    ns_equipment::local_ability_equip_data::instance().dispose();
    ns_equipment::local_ability_have_data::instance().dispose();
    ns_equipment::local_armor_data::instance().dispose();
  }

  static ns_equipment::equipment_info_mgr& mine() { return ns_equipment::equipment_info_mgr_my::instance(); }
  static ns_equipment_equip::equipment_equip_info_mgr& my_sets() {
    return ns_equipment_equip::equipment_equip_info_mgr_my::instance();
  }
  static ns_equipment::equipment_mgr& mgr() { return ns_equipment::equipment_mgr::instance(); }
  static std::shared_ptr<ns_equipment::equipment_info> owned(int in_index, std::int64_t in_cards = 0, int in_lv = 1,
                                                             int in_awakening = 0) {
    auto item = mine().add_item(in_index, false);
    if (item) {
      item->set_card(in_cards);
      item->set_lv(in_lv);
      item->set_awakening(in_awakening);
    }
    return item;
  }

  // The amount of a goods the wallet holds (big-number goods as a big number).
  static void give(goods in_goods, std::int64_t in_value) {
    ns_user::user_info_mgr& wallet = ns_user::user_info_mgr::instance();
    if (!ns_goods::goods_mgr::is_infinity_goods(in_goods)) {
      wallet.set_goods(in_goods, in_value, "test");
      return;
    }
    const number amount{decimal(in_value)};
    wallet.set_goods(in_goods, &amount, "test");
  }
  static std::string held_goods(goods in_goods) {
    const number* held = ns_user::user_info_mgr::instance().get_goods_infinity(in_goods);
    return held ? held->ToString(false) : "none";
  }
  // The toast raised since the last look, once the deferred opens have run ("" for none); it is
  // closed after reading.
  std::string toast() {
    frames(3);
    auto* shown = held<ns_notice::notice>(index::NOTICE);
    const std::string out = shown ? shown->txt()->get_text() : "";
    if (shown) {
      ns_notice::notice_mgr::instance().hide_notice();
      settle();
    }
    return out;
  }
  static std::string sprite_name_of(const engine::sprites::sprite_ptr& in_sprite) {
    return in_sprite ? in_sprite->name() : "";
  }
  // The text of a language key.
  static std::string text(const char* in_key) { return lang_mgr::instance().get_text(in_key); }

  // What part EQUIPMENT holds for the player's side in a scene: how many abilities, and the team
  // sum of one ability.
  static int part_count(scene in_scene) {
    return ns_global_buff::global_buff_ability_mgr::instance().ability_count(
        team::MY_TEAM, in_scene, ns_global_buff::global_buff_enum::part::EQUIPMENT);
  }
  // The ratio of an ability that the part gives the player's hero, copied as the hero copies it.
  static float team_ratio(ns_ability::ability_enum::index in_ability, scene in_scene) {
    ns_ability::ability_container into;
    ns_global_buff::global_buff_ability_mgr::instance().refresh(team::MY_TEAM, in_scene, team::MY_TEAM,
                                                                ns_unit::unit_enum::unit_type::HERO, 0,
                                                                ns_unit::unit_enum::range_type::SHORT, &into, nullptr);
    return into.get_ratio(in_ability, false);
  }
};
