/*
 * Sorts a list of owned items in place by a key built from level and grade.
 */
#include "src/features/equipment/util_sort.h"

#include <algorithm>
#include <tuple>

namespace ns_equipment {

bool util_sort::sort_equipment(info_list* io_list, ns_scene::scene_enum::index, ns_sort::sort_enum::type in_sort_type,
                               ns_team::team_enum::team_type) const {
  using sort = ns_sort::sort_enum::type;
  if (!io_list || io_list->empty()) return false;
  const bool by_lv = in_sort_type == sort::LV;
  if (!by_lv && in_sort_type != sort::GRADE && in_sort_type != sort::STAT_ATK && in_sort_type != sort::STAT_HP) {
    // An unsupported sort type still counts as success.
    return true;
  }
  // Higher first; an empty entry ranks above every item.
  const auto key = [by_lv](const std::shared_ptr<equipment_info>& in_info) {
    if (!in_info) return std::make_tuple(0, 0, 0);
    const int lv = in_info->lv();
    const int grade = static_cast<int>(in_info->grade());
    // Negated so that an ascending sort puts the highest first: by level, level 30 with grade
    // value 2 gives (1, -30, -2) and precedes level 10 with grade value 5, (1, -10, -5).
    return by_lv ? std::make_tuple(1, -lv, -grade) : std::make_tuple(1, -grade, -lv);
  };
  // Stable, so items equal in level and grade keep their earlier order.
  std::stable_sort(io_list->begin(), io_list->end(),
                   [&key](const auto& a, const auto& b) { return key(a) < key(b); });
  return true;
}

}  // namespace ns_equipment
