// A scene that starts clears what the scene before left behind: the berserker forms of both
// sides (their gauges empty) and both hero rosters' play data, through the hub's scene_start.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "src/model/battle/objects/berserker/berserker_cooltime_mgr.h"
#include "src/model/battle/unit/hero/hero_info_mgr.h"
#include "src/model/battle/unit/hero/local_data.h"
#include "src/services/app/scene/scene_empty.h"
#include "tests/services/app/app_fixture.h"

namespace {

using team = ns_team::team_enum::team_type;
using hero = ns_unit::hero::hero_enum::index;
using cool = ns_cooltime::cooltime_enum::type;

class scene_start_test : public app_fixture {};

TEST_F(scene_start_test, the_berserker_forms_and_the_heroes_play_data_start_afresh) {
  ASSERT_TRUE(ns_unit::hero::local_data::instance().load_data());
  ns_unit::hero::hero_info_mgr* rosters[] = {&ns_unit::hero::hero_info_mgr_my::instance(),
                                             &ns_unit::hero::hero_info_mgr_enemy::instance()};
  // Both gauges start from 40, so the zero read later can only come from the reset.
  for (team t : {team::MY_TEAM, team::ENEMY_TEAM})
    ns_berserker::berserker_cooltime_mgr::get_instance(t).set_current_gauge(40);
  for (ns_unit::hero::hero_info_mgr* roster : rosters) {
    // The use count on slot 0 is the trace of play that the scene start has to erase, once in each
    // roster.
    auto devo = roster->add_item(hero::DEVO);
    ASSERT_NE(devo, nullptr);
    ASSERT_TRUE(devo->play_data()->cooltime()->add_use_count(cool::SKILL_SLOT_0));
  }
  // No frame runs between here and the checks, so the clearing has to happen while the component
  // is added or inside check_exception, not in a later update.
  auto* controller = engine::game_object::create("controller")->add_component<ns_scene::scene_empty>();
  EXPECT_TRUE(controller->check_exception());
  for (team t : {team::MY_TEAM, team::ENEMY_TEAM}) {
    EXPECT_EQ(ns_berserker::berserker_cooltime_mgr::get_instance(t).current_gauge(), 0);
  }
  // The roster entry itself stays: DEVO is fetched again through get_item, and only the record for
  // the slot is expected to be gone.
  for (ns_unit::hero::hero_info_mgr* roster : rosters) {
    EXPECT_FALSE(roster->get_item(hero::DEVO)->play_data()->cooltime()->is_exist(cool::SKILL_SLOT_0));
  }
}

}  // namespace
