// ns_bullet::bullet_mgr: the bullet services the unit side uses so far: the rows of the
// bullet-unit table, and the launch of an attack's projectile records after their frame delay
// (BULLET timer). This form lands each record on its target when it is launched, as an instant
// hit; the projectile objects and their flight join it with the projectiles. Plain process-wide
// manager, main thread only.
#pragma once

#include <memory>

#include "src/battle/objects/bullet/bullet_obj_data.h"
#include "src/battle/objects/bullet/bullet_unit_data.h"
#include "src/core/enums.h"

namespace ns_bullet {

class bullet_mgr {
 public:
  static constexpr const char* TAG = "ns_bullet.bullet_mgr";

  static bullet_mgr& instance();

  // The bullet-unit row at that position; null for none (or before the table is loaded).
  std::shared_ptr<bullet_unit_data> get_bullet_unit_data(int in_index) const;

  // Launches the record after that many frames (at once below 1); refused for no record, no
  // attack or without the timer. An instant hit (index NONE) takes its hit box from the
  // target's snapshot.
  bool make_bullet(const std::shared_ptr<bullet_obj_data>& in_data, int in_delay_frame);
  // The timer's call: the record lands on its target (util_hurt); false when it is gone.
  bool onBulletLaunch(const obj_list& in_obj_list);

 private:
  bullet_mgr() = default;
};

}  // namespace ns_bullet
