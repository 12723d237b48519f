// ns_bullet::bullet_enum: the projectile vocabulary. Bullet indices are plain ints from the tables
// (any index of 0 or more is valid; only MOLOCH has a name); -1 makes no projectile.
#pragma once

namespace ns_bullet {

class bullet_enum {
 public:
  // The base speed of every projectile, in world units per second; a row adds its offset.
  static constexpr float DEFAULT_VEL = 30.0f;

  enum class index : int { NONE = -1, MOLOCH = 0, END = 1 };
  // The kind of a projectile object, fixed by the component on its template.
  enum class item_type : int { NONE = 0, IMG = 1, PARTICLE = 2, RIG = 3 };
  // Any value but CURVE flies straight.
  enum class move_type : int { LINEAR = 0, CURVE = 1 };
  enum class shape : int { CIRCLE = 0, ETC = 1 };
  enum class obj_type : int { IMG = 0, RIG = 1, SPRITE = 2, ETC = 3 };
};

}  // namespace ns_bullet
