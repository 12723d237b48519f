// Units in a running battle scene without a stage of its own (the shell's empty one): the unit
// tables' sample rows, two rigs (one with an appear animation and a death longer than the dying
// state's limit, one plain with a short death), the battle's teams made, the game marked running,
// and helpers that make units ready as their unit list does (announced to their team, reset) and
// step them as their team does.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/resources/resources.h"
#include "src/services/app/scene/scene_empty.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/services/app/scene/ui/scene_builders.h"
#include "src/model/battle/objects/battle_mgr.h"
#include "src/model/battle/rules/stat/unit_stat.h"
#include "src/model/battle/unit/hero/hero_mgr.h"
#include "src/model/battle/unit/hero/local_data.h"
#include "src/model/battle/unit/soldier/local_data.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/model/battle/unit/hero/local_data.h"
#include "src/model/battle/unit/soldier/local_data.h"
#include "src/model/battle/unit/hero/hero_growth_info_mgr.h"
#include "src/model/battle/unit/hero/hero_info_mgr.h"
#include "src/model/battle/unit/hero/hero_levelup_info_mgr.h"
#include "src/model/battle/unit/hero/local_growth_data.h"
#include "src/model/battle/unit/hero/local_levelup_data.h"
#include "src/model/battle/unit/soldier/local_ability_have_data.h"
#include "src/model/battle/unit/soldier/soldier_info_mgr.h"
#include "src/model/battle/unit/soldier/soldier_mgr.h"
#include "tests/model/battle/battle_fixture.h"

class unit_fixture : public battle_fixture {
 protected:
  using team = ns_team::team_enum::team_type;
  using kind = ns_unit::unit_enum::unit_type;
  using state = ns_unit::unit_enum::state_type;
  using cool = ns_cooltime::cooltime_enum::type;

  // appear 0.5 s, walk, attack 0.6 s with its hit frame at 0.3 s, hurt 0.3 s, death 1.5 s.
  static constexpr const char* FULL_RIG = "test_unit";
  // No appear animation; death 0.5 s.
  static constexpr const char* PLAIN_RIG = "test_unit_plain";
  static constexpr float DT = 0.125f;

  void SetUp() override {
    battle_fixture::SetUp();
    // These tests place their own units, so every battle scene (GAME too) is the shell's empty
    // one: its camera, controller, skill object list and bullet list, and no stage of its own
    // that would make, reset and remove teams under them. The main stage has its own tests.
    ns_scene::scene_builders::register_all(*app_);
    const std::string events = R"("events": {"attack": {"int": 0}, "skill": {"int": 1}},)";
    engine::resources::add_text(std::string("rig/") + FULL_RIG, "{" + events + R"( "animations": {
      "idle": {"length": 1.0}, "move": {"length": 0.8}, "appear": {"length": 0.5},
      "attack": {"length": 0.6, "events": [{"name": "attack", "time": 0.3}]},
      "attack2": {"length": 0.6, "events": [{"name": "attack", "time": 0.3}]},
      "skill": {"length": 1.0, "events": [{"name": "skill", "time": 0.5}]},
      "damage": {"length": 0.3}, "death": {"length": 1.5}}})");
    engine::resources::add_text(std::string("rig/") + PLAIN_RIG, "{" + events + R"( "animations": {
      "idle": {"length": 1.0}, "move": {"length": 0.8},
      "attack": {"length": 0.6, "events": [{"name": "attack", "time": 0.3}]},
      "damage": {"length": 0.3}, "death": {"length": 0.5}}})");
    ASSERT_TRUE(ns_unit::soldier::local_data::instance().load_data());
    ASSERT_TRUE(ns_unit::hero::local_data::instance().load_data());
  }
  void TearDown() override {
    battle_fixture::TearDown();
  }

  // A battle scene is current, its teams exist and the game runs.
  void enter_battle(ns_scene::scene_enum::index in_scene = ns_scene::scene_enum::index::GAME) {
    battle_mgr::instance().dispose_team();
    ASSERT_TRUE(scenes().change_scene(in_scene, false, false, false, false));
    for (int i = 0; i < 300 && scenes().current_scene_index() != in_scene; ++i) frames(1);
    frames(2);
    ASSERT_EQ(scenes().current_scene_index(), in_scene);
    ASSERT_TRUE(battle_mgr::instance().init_team());
    game_info_mgr::instance().battle_start();
  }

  // The battle scene's start has run (it resets the rosters' play data, so heroes come after it).
  void wait_scene_ready() {
    const auto ready = [this] {
      auto* obj = app_->find(ns_scene::scene_builders::CONTROLLER_NAME);
      auto* controller = obj ? obj->get_component<ns_scene::scene_empty>() : nullptr;
      return controller && controller->is_ready();
    };
    for (int i = 0; i < 600 && !ready(); ++i) frames(1);
    ASSERT_TRUE(ready());
  }

  // A unit as its list makes it: the template, init, its body box, placed, announced to its team
  // and reset.
  test_unit* make_ready(team in_team, int in_id, kind in_kind = kind::SOLDIER, float in_x = 0.0f,
                        const char* in_rig = FULL_RIG, int in_index = 0, float in_live_duration = 0.0f) {
    test_unit* u = make_unit_object("unit_" + std::to_string(in_id), in_kind, in_rig);
    u->skills = std::move(next_skills_);
    next_skills_.clear();
    auto* marker = engine::game_object::create("rect", &u->game_obj());
    marker->add_component<engine::box_collider_2d>(engine::vec2{0.0f, 1.0f}, engine::vec2{1.0f, 2.0f});
    auto make = std::make_shared<ns_unit::unit_make_data>(in_kind, in_id, in_index, 1, 0, in_team,
                                                          ns_unit::unit_enum::make_type::NORMAL, -1, in_live_duration);
    EXPECT_TRUE(u->init(make, false));
    EXPECT_TRUE(u->set_rect());
    u->set_x(in_x);
    tag_enemy(u);
    battle_mgr::instance().dispatch_unit_add(u);
    EXPECT_TRUE(u->reset(true, ns_unit::unit_enum::make_type::NORMAL));
    return u;
  }

  // A unit ready and standing in battle, idle between attacks (also its basic state), so that
  // its cooldowns run.
  test_unit* make_standing(team in_team, int in_id, kind in_kind = kind::SOLDIER, float in_x = 0.0f,
                           const char* in_rig = PLAIN_RIG) {
    test_unit* u = make_ready(in_team, in_id, in_kind, in_x, in_rig);
    EXPECT_TRUE(u->reset_basic_state(state::IDLE_COOLTIME, false, false));
    EXPECT_TRUE(u->set_state_idle_cooltime());
    return u;
  }
  // The ratio a unit's stat holds under that buff id (0 for none).
  static float buff_ratio_of(const ns_unit::unit* in_unit, ns_unit::stat_enum::index in_stat, int in_id) {
    if (in_stat == ns_unit::stat_enum::index::ATTACK || in_stat == ns_unit::stat_enum::index::HP) {
      return in_unit->stat()->get_infinity_stat(in_stat)->get_buff_ratio(in_id);
    }
    return in_unit->stat()->get_stat(in_stat)->get_buff_ratio(in_id);
  }
  // The berserker mode's stat buffs of the sample form (attack +50 %, attack speed +20 %, move
  // speed +10 %) under that id, times in_scale (0 checks that none are left).
  static void expect_berserker_buffs(const ns_unit::unit* in_unit, int in_id, float in_scale) {
    using stat_index = ns_unit::stat_enum::index;
    EXPECT_FLOAT_EQ(buff_ratio_of(in_unit, stat_index::ATTACK, in_id), 0.5f * in_scale);
    EXPECT_FLOAT_EQ(buff_ratio_of(in_unit, stat_index::ATTACK_SPEED, in_id), 0.2f * in_scale);
    EXPECT_FLOAT_EQ(buff_ratio_of(in_unit, stat_index::MOVE_SPEED, in_id), 0.1f * in_scale);
  }

  // The skill slots the next make_ready gives its unit.
  std::vector<std::pair<int, std::shared_ptr<ns_unit::unit_skill_data>>> next_skills_;

  // One frame of the battle: each unit's brain stepped with cooldowns on, then the engine's frame
  // (rigs advance, their events reach the units).
  void step(std::initializer_list<ns_unit::unit*> in_units, int in_frames = 1) {
    for (int i = 0; i < in_frames; ++i) {
      for (ns_unit::unit* u : in_units) {
        if (u) u->update_brain(DT, true);
      }
      frames(1, DT);
    }
  }
};
