// ns_skill_obj::skill_obj_kenji: UNIQUE_HERO_KENJI's timed object: one large visual on the
// targets' area and, while battle effects are on, a blue screen flash.
#pragma once

#include "src/model/battle/objects/skill_obj/skill_obj_normal_all.h"

namespace ns_skill_obj {

class skill_obj_kenji : public skill_obj_normal_all {
 public:
  static constexpr const char* TAG = "ns_skill_obj.skill_obj_kenji";
  static constexpr float DELAY_SEC = 0.3f;
  static constexpr float SCALE = 4.0f;
  static constexpr float BLINK_SEC = 0.7f;

  skill_obj_kenji() = default;

  // False without data, presentation row or target area.
  bool play() override;
};

}  // namespace ns_skill_obj
