/*
 * Fills a row from its table record; the facing comes last because it is written into the base
 * stat.
 */
#include "src/model/battle/unit/game_obj/game_obj_data.h"

namespace ns_unit::game_obj {

bool game_obj_data::load(const json_data* in_data) {
  if (!in_data) return false;
  set_base_info(in_data);
  set_base_stat(in_data);
  set_stat_ratio(in_data);
  if (base_stat()) base_stat()->set_default_dir(static_cast<unit_enum::dir>(in_data->d_d));
  return true;
}

}  // namespace ns_unit::game_obj
