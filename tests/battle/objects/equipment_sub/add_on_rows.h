// The sample table's add-ons loaded, with the iron ball (row 0, an attacking add-on) made from a
// plain item template, while the guard lives; it forgets the table and the shared pool when it
// goes.
#pragma once

#include "engine/render/mesh_renderer.h"
#include "engine/resources/templates.h"
#include "engine/rig/rig_animation.h"
#include "src/battle/objects/equipment_sub/equipment_sub_attack.h"
#include "src/battle/objects/equipment_sub/equipment_sub_pool.h"
#include "src/battle/objects/equipment_sub/local_data.h"
#include "src/battle/rules/ability/ability_stat_data.h"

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

 private:
  bool loaded_ = false;
  ns_ability::ability_stat_data numbers_;
};

}  // namespace tw_test
