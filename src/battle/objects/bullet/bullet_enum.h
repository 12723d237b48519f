// ns_bullet::bullet_enum: the projectile vocabulary. Bullet indices are plain ints from the tables
// (any index of 0 or more is valid; only MOLOCH has a name); -1 makes no projectile.
#pragma once

namespace ns_bullet {

class bullet_enum {
 public:
  // The base speed of every projectile, in world units per second.
  static constexpr float DEFAULT_VEL = 30.0f;

  enum class index : int { NONE = -1, MOLOCH = 0, END = 1 };
};

}  // namespace ns_bullet
