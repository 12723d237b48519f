// ns_equipment::util_sort: the orderings of owned-item lists: by level (then grade) or by grade
// (then level), highest first, empty entries first. Stateless, owned by equipment_mgr.
#pragma once

#include <memory>
#include <vector>

#include "src/services/game/scene_enum.h"
#include "src/services/game/sort_enum.h"
#include "src/services/game/team_enum.h"
#include "src/features/equipment/equipment_info.h"

namespace ns_equipment {

class util_sort {
 public:
  static constexpr const char* TAG = "ns_equipment.util_sort";
  using info_list = std::vector<std::shared_ptr<equipment_info>>;

  // LV: level, then grade; GRADE, STAT_ATK, STAT_HP: grade, then level; any other type leaves the
  // list as it is. False for a null or empty list. The scene and side do not change the order.
  bool sort_equipment(info_list* io_list, ns_scene::scene_enum::index in_scene_index,
                      ns_sort::sort_enum::type in_sort_type, ns_team::team_enum::team_type in_team) const;
};

}  // namespace ns_equipment
