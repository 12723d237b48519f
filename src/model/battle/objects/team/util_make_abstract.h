// ns_team::util_make_abstract: a side's unit maker: makes one unit from one make record through
// the unit list of its kind (a pooled unit or a new one, announced so that the side registers
// it), places it through the side's query object and sets its scale for the current scene. The
// sides' makers (util_make_my, util_make_enemy, util_make_other) differ only in their tag.
// Owned by its team container; main thread only.
#pragma once

#include <memory>

#include "src/model/battle/unit/unit_enum.h"
#include "src/model/battle/unit/unit_make_data.h"

namespace ns_unit {
class unit;
class unit_list_abstract;
}  // namespace ns_unit

namespace ns_team {

class team_abstract;

class util_make_abstract {
 public:
  static constexpr const char* TAG = "ns_team.util_make_abstract";

  virtual ~util_make_abstract() = default;

  // Null without container, list or record, when the container has no query object, or when
  // nothing was made.
  ns_unit::unit* make_unit(team_abstract* in_team, ns_unit::unit_list_abstract* in_list,
                           const std::shared_ptr<ns_unit::unit_make_data>& in_data, bool in_need_reset_detail,
                           bool in_is_first, float in_x, ns_unit::unit_enum::make_type in_make_type) const;
  // In a dungeon 0.9 for MY_TEAM and 1.0 for the other sides, in PvP 0.9, elsewhere 1.0; in the
  // raid the scale stays as made and the answer is false; false for none.
  static bool set_unit_scale(ns_unit::unit* in_unit);

 protected:
  util_make_abstract() = default;
};

}  // namespace ns_team
