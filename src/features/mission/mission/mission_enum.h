// ns_mission::mission::mission_enum: the repeatable missions that the progression rules report to
// (the rest join with the mission table).
#pragma once

namespace ns_mission::mission {

class mission_enum {
 public:
  enum class index : int {
    NONE = -1,
    LEVELUP_HERO = 6,
    LEVELUP_SOLDIER = 7,
    LEVELUP_EQUIPMENT = 8,
  };
};

}  // namespace ns_mission::mission
