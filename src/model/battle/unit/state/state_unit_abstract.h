// ns_unit::state_unit_abstract: the base of the 17 unit states. A state is stepped by its unit's
// brain and acts on its owner, a weak handle to the unit: an owner that is gone makes every call
// do nothing. Each state knows its own type, so a step can stop once something it called (a
// cooldown's end, a hit, a death) has moved the unit to another state. Each brain makes its own
// state objects, so a state's fields belong to one unit.
#pragma once

#include "engine/core/ref.h"
#include "src/model/battle/unit/unit_enum.h"
#include "src/framework/core/state.h"

namespace ns_unit {

class unit;

class state_unit_abstract : public state<engine::ref<unit>> {
 public:
  using owner_ref = engine::ref<unit>;

  void enter(owner_ref in_owner) final {
    if (unit* u = in_owner.get()) on_enter(*u);
  }
  void execute(owner_ref in_owner, float in_elapsed) final {
    if (unit* u = in_owner.get()) on_execute(*u, in_elapsed);
  }
  void exit(owner_ref in_owner) final {
    if (unit* u = in_owner.get()) on_exit(*u);
  }
  void dispose() override {}

  unit_enum::state_type type() const { return type_; }

 protected:
  explicit state_unit_abstract(unit_enum::state_type in_type) : type_(in_type) {}

  virtual void on_enter(unit& in_unit) { (void)in_unit; }
  virtual void on_execute(unit& in_unit, float in_elapsed) { (void)in_unit, (void)in_elapsed; }
  virtual void on_exit(unit& in_unit) { (void)in_unit; }

  // The unit is still alive as an object and still in this state.
  bool is_current(const owner_ref& in_owner) const;

 private:
  unit_enum::state_type type_;
};

}  // namespace ns_unit
