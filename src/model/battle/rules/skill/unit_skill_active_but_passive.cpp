/*
 * Sets the owner's used-skill flag after the animation, skipping an owner without data.
 */
#include "src/model/battle/rules/skill/unit_skill_active_but_passive.h"

#include "src/model/battle/unit/unit.h"

namespace ns_unit {

bool unit_skill_active_but_passive::do_after_skill_ani() {
  if (unit* u = owner(); u && u->data()) u->set_did_use_skill(true);
  return true;
}

}  // namespace ns_unit
