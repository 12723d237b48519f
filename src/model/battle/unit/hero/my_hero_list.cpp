/*
 * Gives a fallen hero a new record: unusable revival data is refused first, then make_data's
 * record goes to revival_internal, which decides the result.
 */
#include "src/model/battle/unit/hero/my_hero_list.h"

#include "src/model/battle/unit/unit_revival_data.h"

namespace ns_unit::hero {

bool my_hero_list::revival(const unit_revival_data* in_revival_data) {
  if (!in_revival_data || in_revival_data->hp_ratio() <= 0.0f || in_revival_data->unit_index() == -1) return false;
  const auto record = make_data(static_cast<hero_enum::index>(in_revival_data->unit_index()), false, -1);
  return record && revival_internal(record, in_revival_data);
}

}  // namespace ns_unit::hero
