// A party's slot rules: moving a member swaps slots, a full party takes nobody new into an empty
// slot, a soldier sits in one slot at most, and the store only seats owned soldiers.
#include <gtest/gtest.h>

#include "src/model/battle/unit/soldier/local_data.h"
#include "src/model/battle/unit/soldier/soldier_info_mgr.h"
#include "src/model/battle/party/party_info_mgr.h"
#include "src/main/composition_root.h"
#include "src/model/battle/unit/soldier/local_ability_have_data.h"
#include "src/model/battle/unit/soldier/soldier_mgr.h"
#include "src/features/party/party_mgr.h"

namespace {

using soldier = ns_unit::soldier::soldier_enum::index;
using result = ns_party::party_info::party_set_result;
using scene = ns_scene::scene_enum::index;

TEST(party_info_test, members_move_and_swap_and_a_full_party_takes_no_one_new) {
  ns_party::party_info party(scene::GAME, 0);
  EXPECT_EQ(party.party_set(0, soldier::LENA, false, false), result::SUCC);
  EXPECT_EQ(party.party_set(1, soldier::MOMO, false, false), result::SUCC);
  EXPECT_EQ(party.party_set(1, soldier::LENA, false, false), result::SUCC);  // a move: the two swap
  EXPECT_EQ(party.get_party_soldier_index(0), soldier::MOMO);
  EXPECT_EQ(party.get_party_slot_index(soldier::LENA), 1);
  EXPECT_EQ(party.party_set(1, soldier::LENA, false, false), result::FAIL);  // already there
  EXPECT_EQ(party.party_set(3, soldier::MUMU, false, false), result::FAIL);  // no such slot
  EXPECT_EQ(party.party_set(2, soldier::MUMU, false, true), result::SUCC);   // a check changes nothing
  EXPECT_FALSE(party.is_party(soldier::MUMU));
  EXPECT_EQ(party.party_set(2, soldier::MUMU, false, false), result::SUCC);
  ns_party::party_info full(scene::GAME, 0);
  for (int slot = 0; slot < 3; ++slot) full.party_set(slot, static_cast<soldier>(slot), false, false);
  EXPECT_EQ(full.party_set(0, soldier::NONE, false, false), result::SUCC);
  EXPECT_EQ(full.party_set(0, soldier::ROSE, false, false), result::SUCC);  // an empty slot, two members
  EXPECT_EQ(full.party_set(0, soldier::ROMI, false, false), result::SUCC);  // replacing never tests fullness
  ns_party::party_info last(scene::GAME, 0);
  last.party_set(0, soldier::LENA, false, false);
  EXPECT_EQ(last.party_set(0, soldier::NONE, true, false), result::FAIL_MIN);
}

// A clone tests its source before it writes: without one the target keeps its members; with one
// every slot takes the source's member, empty slots included.
TEST(party_info_test, a_clone_without_a_source_keeps_the_target_and_one_with_a_source_copies_every_slot) {
  ns_party::party_info target(scene::GAME, 0);
  target.party_set(0, soldier::LENA, false, false);
  target.party_set(1, soldier::MOMO, false, false);
  EXPECT_FALSE(target.clone(nullptr));
  EXPECT_EQ(target.get_party_soldier_index(0), soldier::LENA);
  EXPECT_EQ(target.get_party_soldier_index(1), soldier::MOMO);
  ns_party::party_info source(scene::PVP_BASIC, 0);
  source.party_set(2, soldier::ROSE, false, false);
  EXPECT_TRUE(target.clone(&source));
  EXPECT_EQ(target.get_party_soldier_index(0), soldier::NONE);
  EXPECT_EQ(target.get_party_soldier_index(1), soldier::NONE);
  EXPECT_EQ(target.get_party_soldier_index(2), soldier::ROSE);
}

TEST(party_info_test, the_store_seats_only_soldiers_its_side_owns) {
  tenthwave::composition_root::reset_state();
  ns_unit::soldier::json_data record;
  record.i = static_cast<int>(soldier::ALICE);
  auto row = std::make_shared<ns_unit::soldier::soldier_data>();
  row->set_base_info(&record);
  ns_unit::soldier::local_data::instance().add_data(row->index(), row);
  ns_unit::soldier::soldier_info_mgr_my::instance().add_item(soldier::ALICE);
  auto& mine = ns_party::party_info_mgr_my::instance();
  EXPECT_TRUE(mine.party_set(scene::GAME, 0, 2, soldier::ALICE));
  EXPECT_FALSE(mine.party_set(scene::GAME, 0, 1, soldier::LENA));  // not owned
  EXPECT_FALSE(mine.party_set(scene::GAME, 0, -1, soldier::ALICE));
  EXPECT_TRUE(
      ns_party::party_info_mgr::is_party(ns_team::team_enum::team_type::MY_TEAM, scene::GAME, -1, soldier::ALICE));
  EXPECT_FALSE(
      ns_party::party_info_mgr::is_party(ns_team::team_enum::team_type::ENEMY_TEAM, scene::GAME, 0, soldier::ALICE));
  EXPECT_FALSE(
      ns_party::party_info_mgr::is_party(ns_team::team_enum::team_type::MY_TEAM, scene::GAME, 0, soldier::NONE));
  tenthwave::composition_root::reset_state();
}

}  // namespace
