// ns_unit::unit_attack_abstract: a unit's attack object: the targets of the attack in progress
// and whether it started firing. The unit names a target (attack_ready), the model's hit frame
// starts the firing (attack_start), the attack state's end clears the targets. Made once per
// unit brain (util_attack_make) and kept for the unit's life, pooled units included.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "src/model/battle/objects/skill_enum.h"
#include "src/model/battle/unit/unit_model_abstract.h"
#include "src/model/battle/unit/unit_target_data.h"
#include "src/framework/core/disposable_interface.h"

namespace ns_unit {

class unit;

class unit_attack_abstract : public disposable_interface {
 public:
  static constexpr const char* TAG = "ns_unit.unit_attack_abstract";
  using pos_list = unit_model_abstract::pos_list;

  ~unit_attack_abstract() override = default;

  // Takes the target and starts the attack (its animation, or the firing at once).
  virtual bool attack_ready(unit* in_target, bool in_is_multi_enable) = 0;
  // Replaces the targets by this one.
  virtual bool attack_target_add(unit* in_target, bool in_is_multi_enable) = 0;
  // Fires a skill at these targets; refused by kinds that do not carry skills.
  virtual bool attack_using_skill(ns_skill::skill_enum::index in_skill_index, const std::vector<unit*>& in_targets,
                                  const pos_list& in_bullet_pos_list) {
    (void)in_skill_index, (void)in_targets, (void)in_bullet_pos_list;
    return false;
  }
  // Fires at the targets.
  virtual bool attack_start(bool in_need_remove_target, ns_skill::skill_enum::index in_skill_index,
                            const pos_list& in_bullet_pos_list, bool in_is_critical) = 0;
  // The targets emptied; true.
  virtual bool reset() {
    if (attack_target_list_) attack_target_list_->clear();
    return true;
  }
  // Appends a target; the base refuses.
  virtual bool target_add(unit* in_unit) {
    (void)in_unit;
    return false;
  }
  virtual bool target_add(const std::vector<unit*>& in_units) {
    (void)in_units;
    return false;
  }
  // This kind makes units rather than striking (the unit-making attack); the idle state asks
  // it of every unit in every frame, so it is answered without a cast.
  virtual bool makes_units() const { return false; }
  // Drops the owner and the targets.
  void dispose() override {
    owner_.reset();
    attack_target_list_.reset();
  }

  // A new empty target list.
  void init() { attack_target_list_ = std::make_unique<std::vector<unit_target_data>>(); }
  // The targets emptied; false without a list.
  bool attack_target_reset() {
    if (!attack_target_list_) return false;
    attack_target_list_->clear();
    return true;
  }
  // Firing of the current attack has started.
  bool is_attack() const { return is_attack_; }
  void set_is_attack(bool in_value) { is_attack_ = in_value; }
  const std::vector<unit_target_data>* attack_target_list() const { return attack_target_list_.get(); }
  unit* owner() const { return owner_.get(); }

 protected:
  explicit unit_attack_abstract(unit* in_owner);

  std::vector<unit_target_data>* targets() { return attack_target_list_.get(); }

 private:
  engine::ref<unit> owner_;
  std::unique_ptr<std::vector<unit_target_data>> attack_target_list_;
  bool is_attack_ = false;
};

}  // namespace ns_unit
