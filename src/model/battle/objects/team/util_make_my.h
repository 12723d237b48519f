// ns_team::util_make_my: the unit maker of MY_TEAM (see util_make_abstract).
#pragma once

#include "src/model/battle/objects/team/util_make_abstract.h"

namespace ns_team {

class util_make_my : public util_make_abstract {
 public:
  static constexpr const char* TAG = "ns_team.util_make_my";
};

}  // namespace ns_team
