// The battle's sides in a running battle scene: units made ready and announced as their lists do,
// a listener of the battle manager's unit-dead event, a main camera whose view is known, the
// ability table for the team-wide buffs, and a mark on each unit that shows whether its brain
// was stepped since the mark was cleared (a step with cooldowns on sets it).
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/camera.h"
#include "tests/model/battle/battle_camera.h"
#include "src/services/app/shell/camera_mgr.h"
#include "src/model/battle/objects/team/team_abstract.h"
#include "src/model/battle/rules/ability/local_data.h"
#include "src/model/battle/unit/monster/local_data.h"
#include "src/model/battle/unit/unit_pool.h"
#include "tests/model/battle/unit/unit_fixture.h"

class team_fixture : public unit_fixture {
 public:
  bool onUnitDead(const ns_unit::unit_dead_data* in_data) {
    dead_ids.push_back(in_data->unit_id());
    dead_records.push_back(*in_data);
    return true;
  }

 protected:
  void SetUp() override {
    unit_fixture::SetUp();
    ASSERT_TRUE(ns_ability::local_data::instance().load_data());
    ASSERT_TRUE(ns_unit::monster::local_data::instance().load_data());
    battle_mgr::instance().event_unit_dead.add(this, &team_fixture::onUnitDead);
  }
  void TearDown() override {
    battle_mgr::instance().event_unit_dead.remove(this, &team_fixture::onUnitDead);
    ns_camera::camera_mgr::instance().reset();
    ns_unit::unit_pool::instance().dispose();
    unit_fixture::TearDown();
  }

  // The scene's main camera (one made when the scene has none) at x 3, seeing 10 units up and
  // down and twice as wide: left -7, right 13.
  static void make_camera() { tw_battle::make_battle_camera({3.0f, 1.0f, -10.0f}); }
  static void remove_camera() {
    while (engine::camera* cam = engine::camera::main()) cam->game_obj().destroy();
  }

  static ns_team::team_abstract* side(team in_team) { return battle_mgr::instance().get_team(in_team); }

  // A ready unit, its step mark cleared.
  test_unit* make_watched(team in_team, int in_id, kind in_kind = kind::SOLDIER, float in_x = 0.0f) {
    test_unit* u = make_ready(in_team, in_id, in_kind, in_x);
    clear_mark(u);
    return u;
  }
  static void clear_mark(ns_unit::unit* in_unit) { in_unit->data()->set_need_update_cooltime(false); }
  static bool was_stepped(const ns_unit::unit* in_unit) { return in_unit->data()->need_update_cooltime(); }

  std::vector<int> dead_ids;
  std::vector<ns_unit::unit_dead_data> dead_records;
};
