// ns_unit::unit_skill_abstract: the object of one skill slot of a unit: which skill it fires,
// whether it can be used now, its targets, and what follows its animation. The slot kinds
// (active, passive, bleeding, summon, revival, transform) derive from it and join it with the
// skill slots; the brain makes them once (util_skill_make) and keeps them by slot.
#pragma once

#include "engine/core/ref.h"
#include "src/battle/objects/skill_enum.h"
#include "src/battle/rules/property_enum.h"
#include "src/core/disposable_interface.h"

namespace ns_unit {

class unit;

class unit_skill_abstract : public disposable_interface {
 public:
  static constexpr const char* TAG = "ns_unit.unit_skill_abstract";

  ~unit_skill_abstract() override = default;

  ns_skill::skill_enum::index skill_index() const { return skill_index_; }
  ns_property::property_enum::index property() const { return property_; }
  unit* owner() const { return owner_.get(); }

  // Finds the skill's targets anew.
  virtual bool refresh_target() = 0;
  // The skill can fire now (targets found, conditions met).
  virtual bool is_enable_use() const = 0;
  // Back to its resting state (targets dropped).
  virtual bool reset() = 0;
  // What the slot does once the skill animation ended.
  virtual bool do_after_skill_ani() { return false; }
  void dispose() override { owner_.reset(); }

 protected:
  unit_skill_abstract(unit* in_owner, ns_skill::skill_enum::index in_skill_index,
                      ns_property::property_enum::index in_property);

 private:
  engine::ref<unit> owner_;
  ns_skill::skill_enum::index skill_index_;
  ns_property::property_enum::index property_;
};

}  // namespace ns_unit
