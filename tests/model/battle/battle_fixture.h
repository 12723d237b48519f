// A running app with the persistent services, the battle's managers back at a clean state, the
// sample buff table loaded, and helpers that make units and register the object templates of
// buff icons, particles and effects as an editor would have set them up.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/box_collider_2d.h"
#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "engine/resources/resources.h"
#include "engine/resources/templates.h"
#include "engine/rig/rig_animation.h"
#include "engine/rig/rig_data.h"
#include "src/model/battle/objects/battle_mgr.h"
#include "src/model/battle/objects/buff/buff_abstract.h"
#include "src/model/battle/objects/buff/buff_pool.h"
#include "src/model/battle/objects/buff/local_data.h"
#include "src/model/battle/objects/effect/effect_mgr.h"
#include "src/model/battle/objects/effect/ui/effect_rig.h"
#include "src/model/battle/objects/particle/particle_mgr.h"
#include "src/model/battle/objects/particle/ui/particle_item.h"
#include "src/model/battle/objects/particle/ui/particle_sub_item.h"
#include "src/model/battle/unit/hp_gauge.h"
#include "src/model/battle/unit/unit.h"
#include "src/model/battle/unit/unit_model_obj.h"
#include "src/framework/core/tag_enum.h"
#include "tests/services/app/app_fixture.h"
#include "tests/model/battle/test_unit.h"

class battle_fixture : public app_fixture {
 protected:
  // Icons: show, normal, hide and the shield's damaged; the plain icon has normal only.
  static constexpr const char* ICON_RIG = "test_icon";
  static constexpr const char* PLAIN_ICON_RIG = "test_icon_plain";
  // Effects: normal only, or an opening animation before normal.
  static constexpr const char* EFFECT_RIG = "test_effect";
  static constexpr const char* INTRO_EFFECT_RIG = "test_effect_intro";

  void SetUp() override {
    app_fixture::SetUp();
    reset_battle();
    engine::resources::add_text(std::string("rig/") + ICON_RIG, R"({"animations": {
      "show": {"length": 0.2}, "normal": {"length": 1.0}, "hide": {"length": 0.2}, "damaged": {"length": 0.1}}})");
    engine::resources::add_text(std::string("rig/") + PLAIN_ICON_RIG, R"({"animations": {"normal": {"length": 1.0}}})");
    engine::resources::add_text(std::string("rig/") + EFFECT_RIG, R"({"animations": {"normal": {"length": 0.5}}})");
    engine::resources::add_text(std::string("rig/") + INTRO_EFFECT_RIG,
                                R"({"animations": {"intro": {"length": 0.2}, "normal": {"length": 0.5}}})");
    ASSERT_TRUE(ns_buff::local_data::instance().load_data());
  }
  void TearDown() override {
    app_.reset();
    reset_battle();
    app_fixture::TearDown();
  }
  static void reset_battle() {
    battle_mgr::instance().reset_for_test();
    ns_particle::particle_mgr::instance().reset_for_test();
    ns_effect::effect_mgr::instance().reset_for_test();
    ns_buff::buff_pool::instance().dispose();
    ns_buff::local_data::instance().dispose();
    engine::rig_data::clear_cache();
  }

  // A unit's template as an editor sets it up: the unit component on the root, a model child
  // carrying the unit's rig (the default rig unless res/rig/<model> says otherwise), and for
  // monsters a health bar child.
  template <class Unit = test_unit>
  static Unit* make_unit_object(const std::string& in_name, ns_unit::unit_enum::unit_type in_type,
                                const std::string& in_model = "test_unit") {
    auto* obj = engine::game_object::create(in_name);
    auto* model = engine::game_object::create("model", obj);
    model->add_component<engine::mesh_renderer>();
    model->add_component<engine::rig_animation>(in_model);
    auto* model_obj = model->add_component<ns_unit::unit_model_obj>();
    auto* u = obj->add_component<Unit>();
    u->set_model_obj(model_obj);
    if (in_type == ns_unit::unit_enum::unit_type::MONSTER) {
      u->set_hp_gauge(engine::game_object::create("hp_gauge", obj)->add_component<ns_unit::hp_gauge>());
    }
    return u;
  }

  // An enemy unit carries the tag "monster" as the monsters' templates do: the enemy side compares
  // its registry with the live tagged objects after each removal and reset.
  static void tag_enemy(ns_unit::unit* in_unit) {
    if (in_unit && in_unit->team() == ns_team::team_enum::team_type::ENEMY_TEAM) {
      in_unit->game_obj().set_tag(tag_enum::MONSTER);
    }
  }

  // A unit of that side and id standing at (x, y), with a body box of that size on its feet.
  template <class Unit = test_unit>
  Unit* make_unit(ns_team::team_enum::team_type in_team, int in_id, float in_width = 1.0f, float in_height = 2.0f,
                  float in_x = 0.0f, float in_y = 0.0f,
                  ns_unit::unit_enum::unit_type in_type = ns_unit::unit_enum::unit_type::SOLDIER) {
    Unit* u = make_unit_object<Unit>("unit_" + std::to_string(in_id), in_type);
    auto* marker = engine::game_object::create("rect", &u->game_obj());
    marker->template add_component<engine::box_collider_2d>(engine::vec2{0.0f, in_height * 0.5f},
                                                   engine::vec2{in_width, in_height});
    auto data = std::make_shared<ns_unit::unit_make_data>(in_type, in_id, 0, 1, 0, in_team,
                                                          ns_unit::unit_enum::make_type::NORMAL, -1, 0.0f);
    EXPECT_TRUE(u->init(data, false));
    EXPECT_TRUE(u->set_rect());
    u->set_x(in_x);
    u->set_y(in_y);
    return u;
  }

  // An icon template at "prefab/buff/<file>": the icon component on the root, a model child and
  // a marker box of 0.4 x 0.4 centred at (0, 0.5).
  template <class Icon = ns_buff::buff_abstract>
  static void add_icon_template(const std::string& in_file, const char* in_rig = ICON_RIG) {
    const std::string rig = in_rig;
    engine::templates::add("prefab/buff/" + in_file, [rig](engine::game_object& root) {
      auto* icon = root.add_component<Icon>();
      auto* model = engine::game_object::create("model", &root);
      model->add_component<engine::mesh_renderer>();
      model->add_component<engine::rig_animation>(rig);
      auto* box = engine::game_object::create("rect", &root);
      icon->set_model_obj(model);
      icon->set_rect_collider(box->add_component<engine::box_collider_2d>(engine::vec2{0.0f, 0.5f},
                                                                          engine::vec2{0.4f, 0.4f}));
    });
  }

  // A particle template at "prefab/particle/<file>": a root system of 0.5 s (particles living
  // 0.5 s) whose object follows the scale, and a child whose start size (0.2 .. 0.4) does.
  static void add_particle_template(const std::string& in_file, bool in_loop = false) {
    engine::templates::add("prefab/particle/" + in_file, [in_loop](engine::game_object& root) {
      auto* system = root.add_component<engine::particle_system>();
      system->set_duration(0.5f);
      system->set_loop(in_loop);
      system->set_start_lifetime(0.5f);
      auto* item = root.add_component<ns_particle::particle_item>();
      auto* whole = root.add_component<ns_particle::particle_sub_item>();
      whole->set_scale_type(ns_particle::particle_sub_item::scale_type::SCALE);
      auto* child = engine::game_object::create("sparks", &root);
      auto* child_system = child->add_component<engine::particle_system>();
      child_system->set_duration(0.5f);
      child_system->set_loop(in_loop);
      child_system->set_start_lifetime(0.5f);
      child_system->set_start_size(0.2f, 0.4f);
      auto* sparks = child->add_component<ns_particle::particle_sub_item>();
      sparks->set_scale_type(ns_particle::particle_sub_item::scale_type::START_SIZE);
      item->add_sub_item(whole);
      item->add_sub_item(sparks);
    });
  }

  // An effect template at "prefab/effect/<file>": the effect component, a model child and a
  // marker box of 1 x 2 centred at (0, 0).
  static void add_effect_template(const std::string& in_file, const char* in_rig = EFFECT_RIG) {
    const std::string rig = in_rig;
    engine::templates::add("prefab/effect/" + in_file, [rig](engine::game_object& root) {
      auto* effect = root.add_component<ns_effect::effect_rig>();
      auto* model = engine::game_object::create("model", &root);
      model->add_component<engine::mesh_renderer>();
      model->add_component<engine::rig_animation>(rig);
      auto* box = engine::game_object::create("rect", &root);
      effect->set_model_obj(model);
      effect->set_rect_collider(box->add_component<engine::box_collider_2d>(engine::vec2{0.0f, 0.0f},
                                                                            engine::vec2{1.0f, 2.0f}));
    });
  }
};
