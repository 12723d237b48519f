// ns_bullet::bullet_move_curve: an arc to the destination through a control point one unit above
// the higher end, halfway along; the per-frame call lets the bullet turn along the path.
#pragma once

#include "src/model/battle/objects/bullet/ui/bullet_move_abstract.h"

namespace ns_bullet {

class bullet_move_curve : public bullet_move_abstract {
 public:
  static constexpr const char* TAG = "ns_bullet.bullet_move_curve";

  // The arc's control point.
  engine::vec3 control_point() const;
  // False for no object.
  bool start_move(engine::game_object* in_obj, callback in_on_complete, callback in_on_update) override;
};

}  // namespace ns_bullet
