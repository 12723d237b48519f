// ns_unit::unit_bullet_info: one bullet of a normal attack (lists of them make a unit's bullets,
// the table stats' bullets and the bullet-unit rows). A plain value.
#pragma once

#include "src/model/battle/objects/bullet/bullet_enum.h"

namespace ns_unit {

class unit_bullet_info {
 public:
  unit_bullet_info() = default;
  explicit unit_bullet_info(ns_bullet::bullet_enum::index in_bullet_index) : bullet_index_(in_bullet_index) {}

  ns_bullet::bullet_enum::index bullet_index() const { return bullet_index_; }
  void set_bullet_index(ns_bullet::bullet_enum::index in_value) { bullet_index_ = in_value; }

 private:
  ns_bullet::bullet_enum::index bullet_index_ = ns_bullet::bullet_enum::index::NONE;
};

}  // namespace ns_unit
