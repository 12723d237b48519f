// ns_unit::unit_pool: the process-wide pool of unit objects that left a battle and wait to be
// made again. A unit goes in hidden; the most recently pooled unit of the same kind and row is
// reused first. A battle scene's disposal drops the list (the objects go with the scene); the
// next single push starts a new one. Main thread only.
#pragma once

#include <vector>

#include "src/model/battle/unit/unit_enum.h"
#include "src/framework/core/pool_abstract.h"

namespace ns_unit {

class unit;

class unit_pool : public ns_pool::pool_abstract {
 public:
  static constexpr const char* TAG = "ns_unit.unit_pool";

  static unit_pool& instance() {
    static unit_pool pool;
    return pool;
  }

  // Refused for none or a unit already pooled; an accepted unit is hidden (no tween). Makes the
  // list when it was dropped.
  bool push(unit* in_unit);
  // False for an empty list or when the pool's list was dropped; else each unit as above.
  bool push(const std::vector<unit*>& in_units);
  // The latest pooled unit of that kind and row, taken out; none when none matches.
  unit* pop(unit_enum::unit_type in_unit_type, int in_unit_index);

 private:
  unit_pool() = default;
};

}  // namespace ns_unit
