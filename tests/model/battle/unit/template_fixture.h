// Units made from the sample unit templates as their kind factory makes them: the template
// registered with the test kind on its root, instantiated, a first init, its markers read, placed,
// announced to its team and reset. Helpers step the battle and follow a unit's states.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/resources/templates.h"
#include "src/model/battle/rules/hurt/util_hurt.h"
#include "src/framework/core/infinity_number.h"
#include "src/model/battle/unit/unit_template.h"
#include "tests/model/battle/unit/unit_fixture.h"

class template_fixture : public unit_fixture {
 protected:
  // The sample template of that kind and row file, with a test_unit on its root.
  test_unit* make_from_template(team in_team, int in_id, kind in_kind, const std::string& in_filename, float in_x = 0.0f,
                                int in_index = 0, bool in_reset = true) {
    const ns_unit::unit_template_data* layout = ns_unit::unit_template::find_sample(in_kind, in_filename);
    EXPECT_NE(layout, nullptr);
    if (!layout) return nullptr;
    ns_unit::unit_template::add<test_unit>(*layout);
    engine::game_object* obj = engine::templates::instantiate(ns_unit::unit_template::path(*layout));
    EXPECT_NE(obj, nullptr);
    if (!obj) return nullptr;
    auto* u = obj->get_component<test_unit>();
    u->skills = std::move(next_skills_);
    next_skills_.clear();
    auto make = std::make_shared<ns_unit::unit_make_data>(in_kind, in_id, in_index, 1, 0, in_team,
                                                          ns_unit::unit_enum::make_type::NORMAL, -1, 0.0f);
    EXPECT_TRUE(u->init(make, false));
    EXPECT_TRUE(u->set_rect());
    u->set_x(in_x);
    tag_enemy(u);
    battle_mgr::instance().dispatch_unit_add(u);
    if (in_reset) {
      EXPECT_TRUE(u->reset(true, ns_unit::unit_enum::make_type::NORMAL));
    }
    return u;
  }

  static float hp_of(const ns_unit::unit* in_unit) {
    return in_unit->hp() ? static_cast<float>(in_unit->hp()->real_value().to_double()) : -1.0f;
  }
  // A blow of that attack from one unit to another, as a projectile lands it.
  static bool hit(ns_unit::unit* in_target, ns_unit::unit* in_from, float in_attack) {
    const lib_infinity_number::infinity_number attack(in_attack);
    return ns_unit::util_hurt::instance().hurt(
        in_target, in_from, &attack, ns_unit::unit_enum::attack_type::NORMAL, ns_unit::unit_enum::damage_type::NORMAL,
        0.0f, 0.0f, ns_skill::skill_enum::index::NONE, ns_buff::buff_enum::index::NONE, true, 0.0f, 0.0f, true,
        kind::NONE, -1, nullptr, ns_bullet::bullet_enum::index::NONE, true);
  }

  // The states a unit went through, each once in a row.
  struct trail {
    std::vector<state> seen;
    void note(const ns_unit::unit* in_unit) {
      const state s = in_unit->current_state_type();
      if (seen.empty() || seen.back() != s) seen.push_back(s);
    }
  };
};
