/*
 * Checks the ratio that team-wide buffs add to the main stage's gold: buffs are registered per
 * scene and part, then the total is read back for a named scene and for the current one. The steps
 * build on each other, so their order matters.
 */
#include "src/model/battle/scene_game/game_data.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "src/model/battle/objects/global_buff/global_buff_ability_mgr.h"
#include "src/model/battle/objects/global_buff/global_buff_mgr.h"
#include "src/model/battle/rules/ability/local_data.h"
#include "src/services/app/scene/scene_mgr.h"
#include "tests/framework/core/core_fixture.h"

namespace {

using ns_scene_game::game_data;

class game_data_test : public core_fixture {
 protected:
  void TearDown() override {
    // This singleton outlives the fixture, so it is reset here to keep one test's state out of the
    // next.
    ns_global_buff::global_buff_ability_mgr::instance().reset();
    core_fixture::TearDown();
  }
};

// The main stage's gold bonus of the whole of MY_TEAM, from the team-wide buffs.
TEST_F(game_data_test, gold_ratio_only_in_the_main_stage_and_never_negative) {
  using scene = ns_scene::scene_enum::index;
  using part = ns_global_buff::global_buff_enum::part;
  ASSERT_TRUE(ns_ability::local_data::instance().load_data());
  // Passes on whether the buff was accepted, so refusals can be checked too.
  const auto add = [&](float in_ratio, scene in_scene, part in_part) {
    const ns_ability::ability_stat_data gold(ns_ability::ability_enum::index::GOLD_ADD_STAGE, in_ratio, 1.0f, 0.0f,
                                             0.0f, ns_skill::skill_enum::target_type::TEAM_MY,
                                             ns_unit::stat_enum::index::NONE);
    return ns_global_buff::global_buff_mgr::instance().add(in_scene, in_part, &gold,
                                                           ns_team::team_enum::team_type::MY_TEAM, -1);
  };
  EXPECT_EQ(game_data::calc_gold_add_ratio(scene::GAME), 0.0f);
  ASSERT_TRUE(add(-0.5f, scene::GAME, part::HERO));
  EXPECT_EQ(game_data::calc_gold_add_ratio(scene::GAME), 0.0f);
  ASSERT_TRUE(add(0.8f, scene::GAME, part::TROPHY));
  EXPECT_FALSE(add(0.4f, scene::DUNGEON_GATE, part::TROPHY));  // a main-stage bonus only
  // -0.5 + 0.8 = 0.3: the negative buff still counts, as only the total is floored at zero. Had
  // the refused 0.4 been kept, this would be 0.7.
  EXPECT_FLOAT_EQ(game_data::calc_gold_add_ratio(scene::GAME), 0.3f);
  EXPECT_EQ(game_data::calc_gold_add_ratio(scene::DUNGEON_GATE), 0.0f);
  // Without an argument the scene comes from the scene manager, so the standing 0.3 is not
  // reported yet.
  EXPECT_EQ(game_data::gold_add_ratio(), 0.0f);  // no scene manager
  // Outside the battle scenes the scene manager answers GAME.
  engine::game_object::create("scene_mgr")->add_component<ns_scene::scene_mgr>();
  EXPECT_FLOAT_EQ(game_data::gold_add_ratio(), 0.3f);
}

}  // namespace
