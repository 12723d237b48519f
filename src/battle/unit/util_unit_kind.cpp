/*
 * Fills a unit from its table row.
 */
#include "src/battle/unit/util_unit_kind.h"

#include "src/battle/unit/unit.h"
#include "src/battle/unit/unit_local_data.h"

namespace ns_unit {

bool util_unit_kind::init_from_row(unit* in_unit, const unit_local_data* in_row, int in_unit_sub_type) {
  // All checks come before the first change, so a refused call leaves the unit unsubscribed and
  // its record as it was.
  if (!in_unit || !in_row || !in_row->base_stat() || !in_unit->data()) return false;
  in_unit->add_event();
  in_unit->data()->set_name_info(in_row->name(), in_row->name_sub_type());
  in_unit->data()->set_base_stat_info(in_row->base_stat().get(), in_unit_sub_type);
  in_unit->set_rect();
  return in_unit->init_after();
}

}  // namespace ns_unit
