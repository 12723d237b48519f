// The object templates of the sample unit rows as an editor sets them up (the kind's component on
// the root, a model child on the plain test rig, a 1 x 2 body box, and a health bar where asked),
// and a kind's side list installed in its side's team.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "engine/core/box_collider_2d.h"
#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"
#include "engine/resources/templates.h"
#include "engine/rig/rig_animation.h"
#include "src/model/battle/objects/battle_mgr.h"
#include "src/model/battle/objects/team/team_abstract.h"
#include "src/model/battle/unit/hp_gauge.h"
#include "src/model/battle/unit/unit_model_obj.h"

template <class Unit>
void add_unit_template(const std::string& in_path, bool in_has_hp_gauge, const std::string& in_rig = "test_unit_plain") {
  engine::templates::add(in_path, [in_has_hp_gauge, in_rig](engine::game_object& root) {
    auto* model = engine::game_object::create("model", &root);
    model->add_component<engine::mesh_renderer>();
    model->add_component<engine::rig_animation>(in_rig);
    auto* u = root.add_component<Unit>();
    u->set_model_obj(model->add_component<ns_unit::unit_model_obj>());
    if (in_has_hp_gauge) {
      u->set_hp_gauge(engine::game_object::create("hp_gauge", &root)->add_component<ns_unit::hp_gauge>());
    }
    engine::game_object::create("rect", &root)
        ->add_component<engine::box_collider_2d>(engine::vec2{0.0f, 1.0f}, engine::vec2{1.0f, 2.0f});
  });
}

// A side list of that kind made and handed to its side's team, which owns it.
template <class List, class... Args>
List* install_unit_list(Args&&... in_args) {
  auto list = ns_unit::unit_list_abstract::make<List>(std::forward<Args>(in_args)...);
  List* raw = list.get();
  EXPECT_TRUE(battle_mgr::instance().get_team(raw->team())->set_unit_list(std::move(list)));
  return raw;
}
