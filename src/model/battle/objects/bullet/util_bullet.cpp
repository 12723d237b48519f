/*
 * Classifies a blow by attack type and by damage type for the unit that deals it. The skill flag
 * decides both before the unit is looked at; otherwise converter managers map the unit's index,
 * and NONE from them becomes NORMAL, so callers never receive NONE. No state is kept between
 * calls.
 */
#include "src/model/battle/objects/bullet/util_bullet.h"

#include "src/model/battle/unit/converter_game_obj_damage_mgr.h"
#include "src/model/battle/unit/converter_hero_damage_mgr.h"
#include "src/model/battle/unit/converter_monster_attack_type_mgr.h"
#include "src/model/battle/unit/converter_monster_damage_mgr.h"
#include "src/model/battle/unit/converter_soldier_damage_mgr.h"
#include "src/model/battle/unit/unit.h"

namespace ns_bullet {

namespace {

using attack_type = ns_unit::unit_enum::attack_type;
using damage_type = ns_unit::unit_enum::damage_type;
using kind = ns_unit::unit_enum::unit_type;

// A plain cast without a range check: the caller must pick the enum that matches the unit's kind.
template <class T>
T as(int in_index) {
  return static_cast<T>(in_index);
}

}  // namespace

attack_type util_bullet::get_attack_type(const ns_unit::unit* in_unit, bool in_is_skill_attack,
                                         bool in_is_sub_attack) const {
  // The order sets the priority: a blow flagged both skill and sub is SKILL, and either flag wins
  // over a monster's own mapping. Both work without a unit.
  if (in_is_skill_attack) return attack_type::SKILL;
  if (in_is_sub_attack) return attack_type::SUB;
  if (in_unit && in_unit->unit_type() == kind::MONSTER) {
    const attack_type mapped = converter_monster_attack_type_mgr::instance().get_attack_type(
        as<ns_unit::monster::monster_enum::index>(in_unit->index()));
    // A monster the converter maps to NONE attacks as NORMAL.
    return mapped == attack_type::NONE ? attack_type::NORMAL : mapped;
  }
  return attack_type::NORMAL;
}

damage_type util_bullet::get_damage_type(const ns_unit::unit* in_unit, bool in_is_skill_attack) const {
  // Tested before the null check, so a skill blow without a unit is still SKILL.
  if (in_is_skill_attack) return damage_type::SKILL;
  if (!in_unit) return damage_type::NORMAL;
  // Stays NONE for a kind the switch does not list, which the last line turns into NORMAL.
  damage_type mapped = damage_type::NONE;
  const int index = in_unit->index();
  // Each kind has its own index enum and converter, so index 2 of a hero and index 2 of a soldier
  // are looked up separately.
  switch (in_unit->unit_type()) {
    case kind::HERO:
      mapped = converter_hero_damage_mgr::instance().get_damage_type(as<ns_unit::hero::hero_enum::index>(index));
      break;
    case kind::SOLDIER:
      mapped =
          converter_soldier_damage_mgr::instance().get_damage_type(as<ns_unit::soldier::soldier_enum::index>(index));
      break;
    case kind::GAME_OBJ:
      mapped = converter_game_obj_damage_mgr::instance().get_damage_type(
          as<ns_unit::game_obj::game_obj_enum::index>(index));
      break;
    case kind::MONSTER:
      mapped =
          converter_monster_damage_mgr::instance().get_damage_type(as<ns_unit::monster::monster_enum::index>(index));
      break;
    default: break;
  }
  return mapped == damage_type::NONE ? damage_type::NORMAL : mapped;
}

}  // namespace ns_bullet
