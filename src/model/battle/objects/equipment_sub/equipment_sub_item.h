// ns_equipment_sub::equipment_sub_item: one add-on carried by a unit, the component on the
// add-on's object template ("prefab/equipment_sub/{0}"), a child of its owner's object. It holds
// the granting ability's numbers and its row, plays "normal" looping, and readies its skill by
// playing "skill" once (using it at the animation's "skill" event). Items that do not attack only
// show. Hidden items wait in equipment_sub_pool for reuse.
#pragma once

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/vec2.h"
#include "src/model/battle/objects/equipment_sub/equipment_sub_data.h"
#include "src/model/battle/objects/equipment_sub/equipment_sub_model.h"
#include "src/model/battle/objects/skill_enum.h"
#include "src/framework/core/component_custom_callback.h"
#include "src/framework/core/pool_item.h"

namespace ns_unit {
class unit;
}  // namespace ns_unit

namespace ns_equipment_sub {

class equipment_sub_item : public ns_custom::callback::ComponentCustomCallback, public ns_pool::pool_item {
 public:
  static constexpr const char* TAG = "ns_equipment_sub.equipment_sub_item";
  static constexpr const char* ANI_NORMAL = "normal";
  static constexpr const char* ANI_SKILL = "skill";
  static constexpr const char* EVENT_SKILL = "skill";
  using target_type = ns_skill::skill_enum::target_type;

  // Refused without a unit; the model is made the first time only.
  bool init(ns_unit::unit* in_unit, float in_ratio, float in_range, float in_range_circle, target_type in_target_type,
            std::shared_ptr<equipment_sub_data> in_data);
  // Visible, reset and started.
  bool show();
  // Model frozen, invisible.
  bool hide();
  // Resumes the model and plays "normal" looping (the component hook owns the name start).
  bool start_ani();
  bool stop();
  // False when it finds no target; else "skill" once (used at its event), or used at once.
  bool ready_skill();
  bool ani_normal() { return model_ && model_->ani_normal(); }
  bool ani_skill() { return model_ && model_->ani_skill(); }
  void onSkill(int in_value);
  void onSkillAniEnd();

  virtual bool reset() { return true; }
  virtual bool find_target() { return true; }
  virtual bool use_skill() { return false; }

  // -1 without a row.
  int equipment_sub_index() const;
  std::unique_ptr<std::vector<engine::vec2>> bullet_pos_list() const;
  ns_unit::unit* unit() const;
  equipment_sub_model* model() const { return model_.get(); }
  float ratio() const { return ratio_; }
  float range() const { return range_; }
  float range_circle() const { return range_circle_; }
  target_type get_target_type() const { return target_type_; }
  const std::shared_ptr<equipment_sub_data>& equipment_sub_data_ptr() const { return equipment_sub_data_; }

  bool is_same_index(int in_index) const override { return equipment_sub_index() == in_index; }
  engine::game_object* get_game_obj() override { return &game_obj(); }

  bool add_event() override;
  bool remove_event() override;
  void dispose() override;

 protected:
  engine::ref<ns_unit::unit> unit_;
  std::unique_ptr<equipment_sub_model> model_;
  float ratio_ = 0.0f;
  float range_ = 0.0f;
  float range_circle_ = 0.0f;
  target_type target_type_ = target_type::NONE;
  std::shared_ptr<equipment_sub_data> equipment_sub_data_;
};

}  // namespace ns_equipment_sub
