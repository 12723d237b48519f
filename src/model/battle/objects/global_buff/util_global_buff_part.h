// ns_global_buff::util_global_buff_part: the builder a source of team-wide buffs owns for its part:
// the per-scene built flag of lib_util_buff::util_buff_abstract, and the rebuild every source
// does: empty its part for (side, scene), publish its current abilities (maker unit -1) and mark
// the unit stats stale. Main thread only.
#pragma once

#include "src/model/battle/objects/global_buff/global_buff_mgr.h"
#include "src/model/battle/rules/util_buff/util_buff_abstract.h"

namespace ns_global_buff {

class util_global_buff_part : public lib_util_buff::util_buff_abstract {
 public:
  static constexpr const char* TAG = "ns_global_buff.util_global_buff_part";

  explicit util_global_buff_part(global_buff_enum::part in_part) : part_(in_part) {}

  global_buff_enum::part part() const { return part_; }
  // False (store untouched) for scene or side NONE, or when not forced and the scene was built
  // before; otherwise the rebuild as above and true.
  bool rebuild(global_buff_mgr::scene in_scene, global_buff_mgr::team in_team, bool in_is_force,
               const global_buff_mgr::ability_list& in_abilities);

 private:
  global_buff_enum::part part_;
};

}  // namespace ns_global_buff
