#include "src/model/battle/unit/state/state_appear.h"

#include "src/model/battle/unit/unit.h"

namespace ns_unit {

void state_appear::on_enter(unit& in_unit) {
  if (in_unit.is_dead()) {
    in_unit.dead(true, false, false, unit_enum::dead_reason::NORMAL);
    return;
  }
  if (!in_unit.ani_appear()) in_unit.set_basic_state();
}

}  // namespace ns_unit
