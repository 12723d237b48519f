// ns_team::util_make_other: the unit maker of OTHER_TEAM, the raid's third side (see util_make_abstract).
#pragma once

#include "src/model/battle/objects/team/util_make_abstract.h"

namespace ns_team {

class util_make_other : public util_make_abstract {
 public:
  static constexpr const char* TAG = "ns_team.util_make_other";
};

}  // namespace ns_team
