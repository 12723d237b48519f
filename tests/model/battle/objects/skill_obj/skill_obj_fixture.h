// Skill objects in a running GAME battle: the skill tables' sample rows, the scene's skill object
// list (the component the battle scene holds), the manager back at a clean state, and a
// recorder of the visual requests that reach the effect manager.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/vec2.h"
#include "src/model/battle/objects/effect/effect_mgr.h"
#include "src/model/battle/objects/skill/local_active_data.h"
#include "src/model/battle/objects/skill/local_data.h"
#include "src/model/battle/objects/skill/local_passive_data.h"
#include "src/model/battle/objects/skill/skill_mgr.h"
#include "src/model/battle/objects/skill_obj/skill_obj_list.h"
#include "src/model/battle/objects/skill_obj/skill_obj_mgr.h"
#include "src/model/battle/objects/skill_obj/util_make_skill_effect_data.h"
#include "tests/model/battle/unit/unit_fixture.h"

class skill_obj_fixture : public unit_fixture {
 protected:
  using skill = ns_skill::skill_enum::index;
  using fx = ns_effect::effect_enum::type;

  struct visual {
    fx type;
    float x, y;
    engine::vec2 scale;
    engine::game_object* parent;
  };
  // Counts the effect manager's requests as the scene's effect list would serve them.
  struct visual_recorder {
    std::vector<visual> items;
    void on(fx in_type, float in_x, float in_y, float, float, engine::vec2 in_scale, engine::game_object* in_parent,
            bool) {
      items.push_back({in_type, in_x, in_y, in_scale, in_parent});
    }
  };

  void SetUp() override {
    unit_fixture::SetUp();
    ASSERT_TRUE(ns_skill::local_active_data::instance().load_data());
    ASSERT_TRUE(ns_skill::local_passive_data::instance().load_data());
    ASSERT_TRUE(ns_skill::local_data::instance().load_data());
    mgr().reset();
    enter_battle();
    // The battle scene's own list.
    engine::game_object* holder = app_->find("skill_obj_list");
    ASSERT_TRUE(holder);
    list_ = holder->get_component<ns_skill_obj::skill_obj_list>();
    ASSERT_TRUE(list_);
    ns_effect::effect_mgr::instance().event_make.add(&visuals_, &visual_recorder::on);
  }
  void TearDown() override {
    ns_effect::effect_mgr::instance().event_make.remove(&visuals_, &visual_recorder::on);
    mgr().reset();
    ns_skill::local_data::instance().dispose();
    ns_skill::local_active_data::instance().dispose();
    ns_skill::local_passive_data::instance().dispose();
    unit_fixture::TearDown();
  }

  static ns_skill_obj::skill_obj_mgr& mgr() { return ns_skill_obj::skill_obj_mgr::instance(); }
  static std::shared_ptr<ns_skill::skill_data> row(skill in_skill) {
    return ns_skill::skill_mgr::instance().get_data(in_skill);
  }
  static float hp(const ns_unit::unit* in_unit) {
    return in_unit->hp() ? static_cast<float>(in_unit->hp()->real_value().to_double()) : -1.0f;
  }
  // The effect of that skill used by the unit: ratio 3, sure, no knock-back.
  static std::shared_ptr<ns_skill::skill_effect_data> effect(skill in_skill, ns_unit::unit* in_from,
                                                             float in_ratio = 3.0f) {
    auto e = ns_skill_obj::util_make_skill_effect_data{}.make_skill_effect_data(row(in_skill).get(), nullptr, in_ratio, 5.0f, 1.0f,
                                          ns_property::property_enum::index::NONE,
                                          ns_unit::unit_mgr::instance().get_hero_attack(in_from), 0.0f, 0.0f, false,
                                          in_from->team(), in_from);
    return e;
  }
  // Enemy monsters standing 1 apart from x 3.
  std::vector<ns_unit::unit*> make_monsters(int in_count, int in_first_id = 6001) {
    std::vector<ns_unit::unit*> out;
    for (int i = 0; i < in_count; ++i) {
      out.push_back(make_ready(team::ENEMY_TEAM, in_first_id + i, kind::MONSTER, 3.0f + static_cast<float>(i)));
    }
    return out;
  }
  // How many of the units have lost HP.
  static int hurt_count(const std::vector<ns_unit::unit*>& in_units, float in_full = 100.0f) {
    int n = 0;
    for (const ns_unit::unit* u : in_units) {
      if (u && hp(u) < in_full) ++n;
    }
    return n;
  }

  ns_skill_obj::skill_obj_list* list_ = nullptr;
  visual_recorder visuals_;
};
