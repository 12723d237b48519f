/*
 * Chooses and shows the effect of a hit that has no projectile. set_effect_bullet_none() reads
 * attacker, position and critical state from the record, asks the get_attack_effect_data functions
 * for a type and scale, then passes the choice to the effect or particle manager according to its
 * object type. The choice depends on the attacker alone, not on the target.
 */
#include "src/model/battle/objects/bullet/util_attack_effect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "src/model/battle/objects/effect/effect_mgr.h"
#include "src/model/battle/objects/particle/particle_mgr.h"
#include "src/model/battle/unit/unit.h"

namespace ns_bullet {

namespace {

using obj_type = ns_effect::effect_enum::obj_type;
using particle = ns_particle::particle_enum::type;

constexpr float SCALE_SLIME = 1.0f;
constexpr float SCALE_ASMO = 1.5f;
constexpr float SCALE_NORMAL = 5.0f;
constexpr float SCALE_CRITICAL = 10.0f;

// The tolerance is relative to the value itself, so in practice only zero passes: 0.001 is
// compared with 0.000000001 and fails, while 0 is below the tiny fixed floor and succeeds.
bool approximately_zero(float in_value) {
  return std::fabs(in_value) <
         std::max(0.000001f * std::fabs(in_value), 8.0f * std::numeric_limits<float>::denorm_min());
}

// The particle type travels as a plain int beside its object type, and the offset is zero, so the
// particle appears exactly at the hit point.
std::unique_ptr<attack_effect_data> make_particle(particle in_type, float in_scale) {
  return std::make_unique<attack_effect_data>(obj_type::PARTICLE, static_cast<int>(in_type), in_scale,
                                              engine::vec2{});
}

}  // namespace

bool util_attack_effect::set_effect_bullet_none(const bullet_obj_data* in_data) const {
  if (!in_data) return false;
  ns_unit::unit* from = in_data->src_unit();
  if (!from || from->team() == ns_team::team_enum::team_type::OTHER_TEAM) return false;
  const engine::vec2 p = from->get_hit_pos();
  // Both coordinates at zero stand for no hit point; a point such as (0, 3) is still used.
  if (approximately_zero(p.x) && approximately_zero(p.y)) return false;
  // Any ratio above 0 counts as critical; its size does not change the effect.
  const std::unique_ptr<attack_effect_data> choice = get_attack_effect_data(from, in_data->critical_ratio() > 0.0f);
  if (!choice) return false;
  const float x = p.x + choice->pos_offset().x;
  const float y = p.y + choice->pos_offset().y;
  // effect_index() is a number in one of two enums, and obj_type() tells which, so the cast must
  // follow this switch.
  switch (choice->obj_type()) {
    case obj_type::RIG:
      // The single scale is used for both axes.
      return ns_effect::effect_mgr::instance().dispatch_make(
          static_cast<ns_effect::effect_enum::type>(choice->effect_index()), x, y, from->width_half(),
          from->height_half(), 0.0f, engine::vec2{choice->scale(), choice->scale()}, nullptr, false);
    case obj_type::PARTICLE:
      return ns_particle::particle_mgr::instance().show_particle(static_cast<particle>(choice->effect_index()), x, y,
                                                                 0.0f, choice->scale());
    default:
      return false;
  }
}

std::unique_ptr<attack_effect_data> util_attack_effect::get_attack_effect_data(const ns_unit::unit* in_unit,
                                                                               bool in_is_critical) const {
  if (!in_unit) return nullptr;
  // The index is numbered per kind of unit, so it may be read as a monster index only after this
  // check; the same number on a hero means something else.
  if (in_unit->unit_type() == ns_unit::unit_enum::unit_type::MONSTER) {
    return get_attack_effect_data_monster(static_cast<ns_unit::monster::monster_enum::index>(in_unit->index()),
                                          in_is_critical);
  }
  return get_attack_effect_data_default(in_is_critical);
}

std::unique_ptr<attack_effect_data> util_attack_effect::get_attack_effect_data_monster(
    ns_unit::monster::monster_enum::index in_index, bool in_is_critical) const {
  using monster = ns_unit::monster::monster_enum::index;
  // The two bosses keep their particle and scale on a critical hit too; other monsters fall
  // through to the default.
  if (in_index == monster::BOSS_SLIME_BIG) return make_particle(particle::HIT_SLAM_1, SCALE_SLIME);
  if (in_index == monster::BOSS_ASMO) return make_particle(particle::HIT_SLAM_1, SCALE_ASMO);
  return get_attack_effect_data_default(in_is_critical);
}

// The index is left unnamed because the hero makes no difference to the effect.
std::unique_ptr<attack_effect_data> util_attack_effect::get_attack_effect_data_hero(ns_unit::hero::hero_enum::index,
                                                                                    bool in_is_critical) const {
  return get_attack_effect_data_default(in_is_critical);
}

// As with heroes, only the critical flag counts.
std::unique_ptr<attack_effect_data> util_attack_effect::get_attack_effect_data_soldier(
    ns_unit::soldier::soldier_enum::index, bool in_is_critical) const {
  return get_attack_effect_data_default(in_is_critical);
}

// A critical ratio of 0.5 leads to the red particle at scale 10, a ratio of 0 to the plain one at
// scale 5.
std::unique_ptr<attack_effect_data> util_attack_effect::get_attack_effect_data_default(bool in_is_critical) const {
  return in_is_critical ? make_particle(particle::HIT_NORMAL_1_RED, SCALE_CRITICAL)
                        : make_particle(particle::HIT_NORMAL_1, SCALE_NORMAL);
}

}  // namespace ns_bullet
