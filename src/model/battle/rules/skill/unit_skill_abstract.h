// ns_unit::unit_skill_abstract: the object of one skill slot of a unit, and the plain slot of a
// skill that needs no targets: which skill it fires, whether it can be used now, and what follows
// its animation. The slot kinds (active, passive-like, bleeding, revival, summoning, transform)
// derive from it; the brain makes them once (util_skill_make), keeps them by slot and disposes
// them with the unit.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "src/model/battle/objects/skill/skill_effect_data.h"
#include "src/model/battle/objects/skill_enum.h"
#include "src/model/battle/rules/property_enum.h"
#include "src/framework/core/disposable_interface.h"

namespace ns_unit {

class unit;

class unit_skill_abstract : public disposable_interface {
 public:
  static constexpr const char* TAG = "ns_unit.unit_skill_abstract";

  unit_skill_abstract(unit* in_owner, ns_skill::skill_enum::index in_skill_index,
                      ns_property::property_enum::index in_property);
  ~unit_skill_abstract() override = default;

  ns_skill::skill_enum::index skill_index() const { return skill_index_; }
  ns_property::property_enum::index property() const { return property_; }
  unit* owner() const { return owner_.get(); }

  // Fires: the skill's object for those targets; false without effect or owner.
  virtual bool use_skill(const std::vector<unit*>& in_target_list, bool in_need_notice,
                         const std::shared_ptr<ns_skill::skill_effect_data>& in_effect,
                         ns_skill::skill_enum::target_type in_target_type);
  // Finds the skill's targets anew (the plain slot has none); true.
  virtual bool refresh_target() { return true; }
  // Back to its resting state (targets dropped); true.
  virtual bool reset() { return true; }
  // What the slot does once the skill animation ended; true.
  virtual bool do_after_skill_ani() { return true; }
  // No skill, no owner.
  void dispose() override;
  // The owner has a brain and record whose entry of this skill and element still has uses left.
  virtual bool is_enable_use() const;

 private:
  engine::ref<unit> owner_;
  ns_skill::skill_enum::index skill_index_;
  ns_property::property_enum::index property_;
};

}  // namespace ns_unit
