/*
 * Adds hiding on entry and a search by kind and row to the base pool, which holds the list.
 */
#include "src/model/battle/unit/unit_pool.h"

#include "src/model/battle/unit/unit.h"

namespace ns_unit {

bool unit_pool::push(unit* in_unit) {
  // The base decides first, so a refused unit is left as it was.
  if (!in_unit || !pool_abstract::push(in_unit)) return false;
  in_unit->hide(false);
  return true;
}

bool unit_pool::push(const std::vector<unit*>& in_units) {
  if (in_units.empty() || !has_items()) return false;
  for (unit* u : in_units) push(u);
  return true;
}

unit* unit_pool::pop(unit_enum::unit_type in_unit_type, int in_unit_index) {
  // Searched from the end: with matches at 1 and 4, the unit at 4 leaves.
  for (int i = count() - 1; i >= 0; --i) {
    auto* u = dynamic_cast<unit*>(get_item(i));
    if (u && u->unit_type() == in_unit_type && u->index() == in_unit_index) return dynamic_cast<unit*>(pop_at(i));
  }
  return nullptr;
}

}  // namespace ns_unit
