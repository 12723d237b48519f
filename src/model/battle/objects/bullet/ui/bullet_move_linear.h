// ns_bullet::bullet_move_linear: a straight flight at constant speed to the destination; the bullet
// is not turned on the way.
#pragma once

#include "src/model/battle/objects/bullet/ui/bullet_move_abstract.h"

namespace ns_bullet {

class bullet_move_linear : public bullet_move_abstract {
 public:
  static constexpr const char* TAG = "ns_bullet.bullet_move_linear";

  // False for no object; the per-frame call is not used.
  bool start_move(engine::game_object* in_obj, callback in_on_complete, callback in_on_update) override;
};

}  // namespace ns_bullet
