// ns_buff::buff_shield: the shield icon; a hit on the shielded unit plays its "damaged" reaction,
// after which it returns to "normal".
#pragma once

#include "src/model/battle/objects/buff/buff_abstract.h"

namespace ns_buff {

class buff_shield : public buff_abstract {
 public:
  static constexpr const char* ANI_HURT = "damaged";

  // Plays "damaged" once; false without a model.
  bool hurt_ani() { return play_ani(ANI_HURT, false); }
};

}  // namespace ns_buff
