// ns_bullet::bullet_mgr: the bullet services the unit side uses so far: the rows of the
// bullet-unit table. Making and flying bullets join it with the projectiles. Plain process-wide
// manager, main thread only.
#pragma once

#include <memory>

#include "src/battle/objects/bullet/bullet_unit_data.h"

namespace ns_bullet {

class bullet_mgr {
 public:
  static constexpr const char* TAG = "ns_bullet.bullet_mgr";

  static bullet_mgr& instance();

  // The bullet-unit row at that position; null for none (or before the table is loaded).
  std::shared_ptr<bullet_unit_data> get_bullet_unit_data(int in_index) const;

 private:
  bullet_mgr() = default;
};

}  // namespace ns_bullet
