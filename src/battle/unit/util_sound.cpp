/*
 * Chooses and plays the sound of a unit's attack or hit. Each play call first lets a find method
 * pick an effect, by unit kind, berserker state and worn armour, and plays it only if that method
 * returns true. Where several effects fit, one is drawn at random. The armour choices pass through
 * the member effect_list_, which is refilled on each pick and holds nothing worth keeping between
 * calls.
 */
#include "src/battle/unit/util_sound.h"

#include "src/app/sound/sound_mgr.h"
#include "src/battle/unit/unit.h"
#include "src/core/util_mgr.h"
#include "src/features/equipment/equipment_enum.h"

namespace ns_unit {

namespace {

using effect = ns_sound::sound_enum::effect_type;
using armor = ns_equipment::equipment_enum;

bool play(effect in_effect, float in_volume) {
  ns_sound::sound_mgr* sounds = ns_sound::sound_mgr::instance();
  // Without a sound manager this is false, the same answer as for a unit that has no sound.
  return sounds && sounds->play_effect(in_effect, in_volume, false);
}

}  // namespace

bool util_sound::play_attack(unit* in_unit, bool in_is_critical) {
  effect picked = effect::ATTACK_SWORD_1;
  // The starting value of picked is never heard: && runs the search first, and a true result means
  // it has been overwritten.
  return find_attack_type(in_unit, in_is_critical, picked) && play(picked, 0.2f);
}

bool util_sound::play_hit(unit* in_src_unit, unit* in_to_unit, bool in_is_critical) {
  (void)in_to_unit, (void)in_is_critical;
  effect picked = effect::ATTACK_SWORD_1;
  return find_hit_type(in_src_unit, false, false, picked) && play(picked, 0.5f);
}

bool util_sound::find_attack_type(unit* in_unit, bool in_is_critical, effect_type& out_effect) {
  (void)in_is_critical;
  if (!in_unit) return false;
  // Armour is only looked at for heroes; any other kind, such as a soldier, gets one of the five
  // sword sounds.
  if (in_unit->unit_type() != unit_enum::unit_type::HERO) {
    out_effect = find_attack_type_default();
    return true;
  }
  // A hero in berserker mode makes no attack sound, though find_hit_type does have a sound for a
  // berserker's hit.
  if (in_unit->is_berserker_mode()) return false;
  reset_effect_list();
  switch (in_unit->armor_index()) {
    case armor::INDEX_ARMOR_SLIME:
    case armor::INDEX_ARMOR_STONE_VORUN:
    case armor::INDEX_ARMOR_MUSHROOM:
      effect_list_ = {effect::ATTACK_ARMOR_SLIME_1, effect::ATTACK_ARMOR_SLIME_2, effect::ATTACK_ARMOR_SLIME_3};
      break;
    case armor::INDEX_ARMOR_DRUID: effect_list_ = {effect::ATTACK_ARMOR_DRUID_1, effect::ATTACK_ARMOR_DRUID_2}; break;
    case armor::INDEX_ARMOR_MOLOCH:
      effect_list_ = {effect::ATTACK_ARMOR_MOLUCH_1, effect::ATTACK_ARMOR_MOLUCH_2};
      break;
    // Returns directly because effect_list_ is still empty after the reset, and drawing from it
    // would give NONE. Armours with only a hit sound, DEKOO and CAT, also come here.
    default: out_effect = find_attack_type_default(); return true;
  }
  out_effect = get_random_effect(&effect_list_);
  return true;
}

util_sound::effect_type util_sound::find_attack_type_default() const {
  // Static, so the list is built once and not on every attack.
  static const std::vector<effect_type> swords{effect::ATTACK_SWORD_1, effect::ATTACK_SWORD_2, effect::ATTACK_SWORD_3,
                                               effect::ATTACK_SWORD_4, effect::ATTACK_SWORD_5};
  return get_random_effect(&swords);
}

bool util_sound::find_hit_type(unit* in_src_unit, bool in_to_unit, bool in_is_critical, effect_type& out_effect) {
  (void)in_to_unit, (void)in_is_critical;
  // The striking unit decides the sound, not the one struck. Hits by any kind but HERO are silent,
  // although those units do have an attack sound.
  if (!in_src_unit || in_src_unit->unit_type() != unit_enum::unit_type::HERO) return false;
  reset_effect_list();
  // Checked before the armour, so a berserker sounds the same whatever it wears.
  if (in_src_unit->is_berserker_unit()) {
    effect_list_ = {effect::HIT_NUKE};
  } else {
    switch (in_src_unit->armor_index()) {
      case armor::INDEX_ARMOR_SLIME:
      case armor::INDEX_ARMOR_MUSHROOM: effect_list_ = {effect::HIT_ARMOR_SLIME_1, effect::HIT_ARMOR_SLIME_2}; break;
      // STONE_VORUN has its own hit sounds here, while for attacks it shares the slime ones.
      case armor::INDEX_ARMOR_STONE_VORUN:
        effect_list_ = {effect::HIT_ARMOR_STONE_VORUN_1, effect::HIT_ARMOR_STONE_VORUN_2,
                        effect::HIT_ARMOR_STONE_VORUN_3};
        break;
      case armor::INDEX_ARMOR_DRUID:
        effect_list_ = {effect::HIT_ARMOR_DRUID_1, effect::HIT_ARMOR_DRUID_2, effect::HIT_ARMOR_DRUID_3};
        break;
      case armor::INDEX_ARMOR_MOLOCH:
        effect_list_ = {effect::HIT_ARMOR_MOLUCH_1, effect::HIT_ARMOR_MOLUCH_2, effect::HIT_ARMOR_MOLUCH_3};
        break;
      case armor::INDEX_ARMOR_DEKOO: effect_list_ = {effect::HIT_ARMOR_DEKOO}; break;
      case armor::INDEX_ARMOR_CAT: effect_list_ = {effect::HIT_ARMOR_CAT}; break;
      default: out_effect = find_hit_type_default(); return true;
    }
  }
  out_effect = get_random_effect(&effect_list_);
  return true;
}

util_sound::effect_type util_sound::find_hit_type_default() const {
  static const std::vector<effect_type> hits{effect::HIT_SWORD_1, effect::HIT_SWORD_2, effect::HIT_SWORD_3};
  return get_random_effect(&hits);
}

bool util_sound::reset_effect_list() {
  effect_list_.clear();
  return true;
}

util_sound::effect_type util_sound::get_random_effect(const std::vector<effect_type>* in_list) const {
  // NONE still reaches play, since the find methods return true after a draw, so a new armour case
  // must not leave its list empty.
  if (!in_list || in_list->empty()) return effect::NONE;
  if (in_list->size() == 1) return in_list->front();
  // The draw has to stay below the size, as the index that follows is unchecked: three effects
  // allow 0, 1 and 2.
  const int k = util_mgr::instance().random_value(0, static_cast<int>(in_list->size()), false);
  return (*in_list)[static_cast<std::size_t>(k)];
}

}  // namespace ns_unit
