/*
 * Builds the record of one projectile; unit.h is included because the header only forward-declares
 * the attacker's type.
 */
#include "src/model/battle/objects/bullet/bullet_obj_data.h"

#include <utility>

#include "src/model/battle/unit/unit.h"

namespace ns_bullet {

// hit_rect_ starts empty and is filled later through set_hit_rect.
bullet_obj_data::bullet_obj_data(ns_unit::unit* in_src_unit, const ns_unit::unit_target_data& in_target_data,
                                 std::shared_ptr<number> in_attack, const values& in_values)
    : src_unit_(in_src_unit), target_data_(in_target_data), attack_(std::move(in_attack)), values_(in_values) {}

}  // namespace ns_bullet
