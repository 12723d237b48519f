// ns_unit::util_buff_restore: undoes exactly one buff instance on a unit when its cooldown entry
// ends or the status is cured: its damage-over-time record, its stat buff laid under the entry's
// id, or, for a status that held the unit (stun, dazzle, time stop, flattening, shock), the
// unit's return to its basic state once no entry of that kind is left. Stateless, shared.
#pragma once

#include "src/model/battle/objects/buff/buff_enum.h"
#include "src/model/battle/objects/cooltime/cooltime_enum.h"

namespace ns_unit {

class unit;

class util_buff_restore {
 public:
  static constexpr const char* TAG = "ns_unit.util_buff_restore";

  static util_buff_restore& instance();

  // False for NONE, no unit, or a unit without stats or record, and for buffs with nothing to
  // undo (shield, defence and the rest); the berserker buff ends the unit's berserker mode.
  bool status_restore(unit* in_unit, ns_buff::buff_enum::index in_buff_index,
                      ns_cooltime::cooltime_enum::type in_cooltime_type, int in_cooltime_id) const;

 private:
  util_buff_restore() = default;
};

}  // namespace ns_unit
