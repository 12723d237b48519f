// A finished dwarf run and dwarf and gate sweeps through the dungeon facade and the real stores,
// wallet and goods log: the run pays its kills, unlocks the next level and keeps the best; a
// sweep of 10 over a best of 1,000 takes 10 keys under "dungeon_sweep", pays 10,000 whatever
// level is selected and counts 10 sweeps; the gate's grant is refused (its goods are none), so
// the keys it took go back under "dungeon_sweep_refund".
#include <gtest/gtest.h>

#include <string>

#include "src/features/dungeon/dungeon_mgr.h"
#include "src/features/dungeon/dwarf/dungeon_dwarf_info_mgr.h"
#include "src/features/dungeon/gate/dungeon_gate_info_mgr.h"
#include "src/model/player/record_info_mgr.h"
#include "src/model/player/user_info_mgr.h"
#include "tests/model/player/player_fixture.h"

namespace {

using goods = ns_goods::goods_enum::goods_type;
using number = lib_infinity_number::infinity_number;

class dungeon_sweep_rules_test : public player_fixture {
 protected:
  void SetUp() override {
    player_fixture::SetUp();
    tenthwave::composition_root::register_tables();
    ASSERT_TRUE(game_mgr::instance().load_json_data());
  }
  static ns_dungeon::dungeon_mgr& mgr() { return ns_dungeon::dungeon_mgr::instance(); }
  static ns_dungeon::dwarf::dungeon_dwarf_info_mgr& dwarf() { return ns_dungeon::dwarf::dungeon_dwarf_info_mgr::instance(); }
  static ns_user::user_info_mgr& wallet() { return ns_user::user_info_mgr::instance(); }
  static std::string stones() {
    const number* held = wallet().get_goods_infinity(goods::EQUIPMENT_STONE);
    return held ? held->ToString(false) : "none";
  }
  // The goods log lines of that goods, as "change/detail".
  std::vector<std::string> logged(goods in_type) const {
    std::vector<std::string> out;
    for (const held_request& r : log()) {
      if (r.name == "goods_log_req" && held_field(r, "idx") == std::to_string(static_cast<int>(in_type))) {
        out.push_back(held_field(r, "value") + "/" + held_field(r, "detail"));
      }
    }
    return out;
  }
};

TEST_F(dungeon_sweep_rules_test, a_dwarf_run_pays_and_unlocks_and_its_best_is_swept) {
  // Level 1 has 10 dwarfs, 100 stones each and 120 a king.
  ASSERT_TRUE(dwarf().add_item(1));
  dwarf().set_select_lv(1);
  dwarf().set_normal_kill_count(8);
  dwarf().set_boss_kill_count(2);
  ASSERT_TRUE(mgr().do_result_dwarf());
  EXPECT_EQ(stones(), "1040");
  EXPECT_NE(dwarf().get_item(2), nullptr);
  EXPECT_EQ(mgr().get_last_lv(ns_dungeon::dungeon_enum::index::DWARF), 2);
  EXPECT_EQ(dwarf().reward_best().ToString(false), "1040");

  const number best(1000);
  ASSERT_TRUE(dwarf().set_reward_best(&best));
  dwarf().set_select_lv(2);
  ASSERT_TRUE(wallet().add_goods(goods::KEY_DUNGEON_DWARF, 12, false, "test"));
  clear_log();
  ASSERT_TRUE(mgr().sweep_dwarf(10));
  EXPECT_EQ(wallet().get_goods(goods::KEY_DUNGEON_DWARF), 2);
  EXPECT_EQ(stones(), "11040");
  EXPECT_EQ(ns_record::record_info_mgr::instance().sweep_dungeon_dwarf(), 10);
  EXPECT_EQ(logged(goods::KEY_DUNGEON_DWARF), std::vector<std::string>{"-10/dungeon_sweep"});
  EXPECT_EQ(dwarf().reward_best().ToString(false), "1000");
  EXPECT_EQ(dwarf().last_lv(), 2);

  // Too few keys: nothing taken, nothing paid.
  EXPECT_FALSE(mgr().sweep_dwarf(10));
  EXPECT_EQ(wallet().get_goods(goods::KEY_DUNGEON_DWARF), 2);
  EXPECT_EQ(stones(), "11040");
}

TEST_F(dungeon_sweep_rules_test, a_refused_sweep_grant_gives_the_keys_back) {
  // A real gate run never sets a best (its pay is refused); a best is put in to reach the grant.
  const number best(1000);
  ASSERT_TRUE(ns_dungeon::gate::dungeon_gate_info_mgr::instance().set_reward_best(&best));
  ASSERT_TRUE(wallet().add_goods(goods::KEY_DUNGEON_GATE, 3, false, "test"));
  clear_log();
  EXPECT_FALSE(mgr().sweep_gate(2));
  EXPECT_EQ(wallet().get_goods(goods::KEY_DUNGEON_GATE), 3);
  EXPECT_EQ(logged(goods::KEY_DUNGEON_GATE), (std::vector<std::string>{"-2/dungeon_sweep", "2/dungeon_sweep_refund"}));

  // Without a best, as in every real game, the gate sweep is refused before any key is taken.
  ns_dungeon::gate::dungeon_gate_info_mgr::instance().init();
  clear_log();
  EXPECT_FALSE(mgr().sweep_gate(1));
  EXPECT_FALSE(mgr().sweep_confirm_gate(1));
  EXPECT_TRUE(logged(goods::KEY_DUNGEON_GATE).empty());
}

}  // namespace
