// ns_bullet::bullet_templates: the object templates of the sample projectiles, "prefab/bullet/{0}"
// by bullet index: 0, 1 and 2 image bullets (each flies as its table row says), 3 a skeleton
// playing "attack" (rig "sample_bullet"), 4 a particle system. The composition root registers
// them.
#pragma once

namespace ns_bullet {

class bullet_templates {
 public:
  static constexpr const char* TAG = "ns_bullet.bullet_templates";
  static constexpr const char* RIG = "sample_bullet";

  // Registers (or re-registers) every template above.
  static void register_all();
};

}  // namespace ns_bullet
