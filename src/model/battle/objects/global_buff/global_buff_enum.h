// ns_global_buff::global_buff_enum: the parts of the team-wide buff store, one per source that
// publishes into it, in the order they are asked for.
#pragma once

namespace ns_global_buff {

class global_buff_enum {
 public:
  enum class part : int {
    NONE = -1,
    HERO = 0,
    SOLDIER = 1,
    EQUIPMENT = 2,
    SKILL_HERO = 3,
    TROPHY = 4,
    COLLECTION = 5,
    AWAKENING_ABILITY = 6,
    BERSERKER = 7,
    BUFF_BLESS = 8,
    END = 9,
  };
};

}  // namespace ns_global_buff
