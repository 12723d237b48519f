/*
 * Makes a monster in three lookups: record to row, row to template path, path to instance. The
 * first step that fails logs its reason and ends the call with null.
 */
#include "src/model/battle/unit/monster/monster_factory.h"

#include "src/model/battle/unit/monster/monster.h"
#include "src/model/battle/unit/monster/monster_mgr.h"
#include "src/model/battle/unit/unit_mgr.h"

namespace ns_unit::monster {

unit* monster_factory::make(const std::shared_ptr<unit_make_data>& in_make_data) {
  // The comma operator logs first and then yields the null that is returned.
  if (!in_make_data) return set_fail_log("in_make_data null"), nullptr;
  const std::shared_ptr<monster_data> row = monster_mgr::instance().get_data(in_make_data->index());
  if (!row) return set_fail_log("unit_data null"), nullptr;
  const std::string path = unit_mgr::instance().get_file_path(unit_enum::unit_type::MONSTER, row->filename());
  if (path.empty()) return set_fail_log("file path null"), nullptr;
  return make_kind_from_template<monster>(path, in_make_data);
}

}  // namespace ns_unit::monster
