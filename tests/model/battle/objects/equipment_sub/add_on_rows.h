// The sample table's add-ons loaded, with the iron ball (row 0, an attacking add-on) made from a
// plain item template, while the guard lives; it forgets the table and the shared pool when it
// goes. It also checks that a unit kind's stat reset sends the add-ons it carried to the pool.
#pragma once

#include <gtest/gtest.h>

#include "engine/render/mesh_renderer.h"
#include "engine/resources/templates.h"
#include "engine/rig/rig_animation.h"
#include "src/model/battle/objects/equipment_sub/equipment_sub_attack.h"
#include "src/model/battle/objects/equipment_sub/equipment_sub_list.h"
#include "src/model/battle/objects/equipment_sub/equipment_sub_pool.h"
#include "src/model/battle/objects/equipment_sub/local_data.h"
#include "src/model/battle/rules/ability/ability_stat_data.h"
#include "src/model/battle/unit/unit.h"

namespace tw_test {

class sample_add_ons {
 public:
  sample_add_ons() {
    engine::templates::add("prefab/equipment_sub/ironball", [](engine::game_object& root) {
      root.add_component<engine::mesh_renderer>();
      root.add_component<engine::rig_animation>("sub_default");
      root.add_component<ns_equipment_sub::equipment_sub_attack>();
    });
    loaded_ = ns_equipment_sub::local_data::instance().load_data();
    numbers_.set_ratio(1.3f);
    numbers_.set_target_type(ns_skill::skill_enum::target_type::ONE);
  }
  ~sample_add_ons() {
    ns_equipment_sub::local_data::instance().dispose();
    ns_equipment_sub::equipment_sub_pool::instance().dispose();
    ns_equipment_sub::equipment_sub_pool::instance().init();
  }
  sample_add_ons(const sample_add_ons&) = delete;
  sample_add_ons& operator=(const sample_add_ons&) = delete;

  bool loaded() const { return loaded_; }
  // Ability numbers that grant an add-on: ratio 1.3, one target.
  const ns_ability::ability_stat_data* numbers() const { return &numbers_; }

  // Gives the unit the iron ball, resets its stats and expects the ball hidden in the pool and
  // the unit without add-ons (no ability links to one, so none comes back).
  void expect_stat_reset_pools_ironball(ns_unit::unit* in_unit) const {
    using sub = ns_equipment_sub::equipment_sub_enum::index;
    ASSERT_NE(in_unit, nullptr);
    ASSERT_TRUE(in_unit->refresh_equipment_sub(sub::IRONBALL, numbers()));
    ns_equipment_sub::equipment_sub_item* ball = in_unit->equipment_sub_list()->get_item(sub::IRONBALL);
    ASSERT_NE(ball, nullptr);
    ASSERT_TRUE(in_unit->reset_stat());
    EXPECT_FALSE(in_unit->equipment_sub_list()->is_exist());
    EXPECT_FALSE(ball->game_obj().active_self());
    EXPECT_EQ(ns_equipment_sub::equipment_sub_pool::instance().count(), 1);
  }

 private:
  bool loaded_ = false;
  ns_ability::ability_stat_data numbers_;
};

}  // namespace tw_test
