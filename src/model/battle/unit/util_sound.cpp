/*
 * Chooses a sound for a unit's attack or hit and plays it at a volume looked up for that sound.
 * Heroes get sounds by armour or berserker form, drawn at random from a list refilled on each
 * choice; other units share the default attack sounds and make no hit sound. Attack and hit
 * choices use the same member list, so a pick must follow its own fill directly.
 */
#include "src/model/battle/unit/util_sound.h"

#include "src/services/app/sound/sound_mgr.h"
#include "src/model/battle/unit/unit.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/player/equipment_enum.h"

namespace ns_unit {

using ns_equipment::equipment_enum;

namespace {

bool play(util_sound::effect_type in_type, float in_volume) {
  ns_sound::sound_mgr* sound = ns_sound::sound_mgr::instance();
  // Without a sound manager nothing plays and the caller gets false.
  return sound && sound->play_effect(in_type, in_volume, false);
}

}  // namespace

bool util_sound::play_attack(const unit* in_unit, bool in_is_critical) {
  effect_type effect = effect_type::ATTACK_SWORD_1;
  // The starting value of effect is never heard: it is replaced whenever the search returns true,
  // and false ends the call here.
  if (!find_attack_type(in_unit, false, effect)) return false;
  (void)in_is_critical;
  return play(effect, get_volume(effect, VOLUME_ATTACK));
}

bool util_sound::play_hit(const unit* in_src_unit, const unit* in_to_unit, bool in_is_critical) {
  effect_type effect = effect_type::ATTACK_SWORD_1;
  // The sound depends on who strikes, not on who is struck, so the target isn't passed on.
  if (!find_hit_type(in_src_unit, nullptr, false, effect)) return false;
  (void)in_to_unit;
  (void)in_is_critical;
  return play(effect, get_volume(effect, VOLUME_HIT));
}

void util_sound::fill(std::initializer_list<effect_type> in_list) {
  // Also creates the list on first use, which makes the dereference below valid.
  reset_effect_list();
  effect_list_->assign(in_list);
}

bool util_sound::find_attack_type(const unit* in_unit, bool in_is_critical, effect_type& out_effect) {
  (void)in_is_critical;
  if (!in_unit) return false;
  if (in_unit->unit_type() != unit_enum::unit_type::HERO) {
    out_effect = find_attack_type_default();
    return true;
  }
  // A hero in berserker mode has no attack sound; its hits are still heard through
  // find_hit_type().
  if (in_unit->is_berserker_mode()) return false;
  switch (in_unit->armor_index()) {
    case equipment_enum::INDEX_ARMOR_SLIME:
    case equipment_enum::INDEX_ARMOR_STONE_VORUN:
    case equipment_enum::INDEX_ARMOR_MUSHROOM:
      fill({effect_type::ATTACK_ARMOR_SLIME_1, effect_type::ATTACK_ARMOR_SLIME_2, effect_type::ATTACK_ARMOR_SLIME_3});
      break;
    case equipment_enum::INDEX_ARMOR_DRUID:
      fill({effect_type::ATTACK_ARMOR_DRUID_1, effect_type::ATTACK_ARMOR_DRUID_2});
      break;
    case equipment_enum::INDEX_ARMOR_MOLOCH:
      fill({effect_type::ATTACK_ARMOR_MOLUCH_1, effect_type::ATTACK_ARMOR_MOLUCH_2});
      break;
    // Armours with hit sounds only, such as INDEX_ARMOR_DEKOO and INDEX_ARMOR_CAT, land here and
    // swing with the sword sounds.
    default:
      out_effect = find_attack_type_default();
      return true;
  }
  out_effect = get_random_effect(effect_list_.get());
  return true;
}

util_sound::effect_type util_sound::find_attack_type_default() const {
  // Built once and shared by all instances; it is separate from effect_list_, so a default pick
  // leaves that list untouched.
  static const std::vector<effect_type> list = {effect_type::ATTACK_SWORD_1, effect_type::ATTACK_SWORD_2,
                                                effect_type::ATTACK_SWORD_3, effect_type::ATTACK_SWORD_4,
                                                effect_type::ATTACK_SWORD_5};
  return get_random_effect(&list);
}

bool util_sound::find_hit_type(const unit* in_src_unit, const unit* in_to_unit, bool in_is_critical,
                               effect_type& out_effect) {
  (void)in_to_unit;
  (void)in_is_critical;
  if (!in_src_unit || in_src_unit->unit_type() != unit_enum::unit_type::HERO) return false;
  reset_effect_list();
  // Berserker form is tested before armour, so the armour worn has no influence on its hit sound.
  if (in_src_unit->is_berserker_unit()) {
    fill({effect_type::HIT_NUKE});
  } else {
    switch (in_src_unit->armor_index()) {
      case equipment_enum::INDEX_ARMOR_SLIME:
      case equipment_enum::INDEX_ARMOR_MUSHROOM:
        fill({effect_type::HIT_ARMOR_SLIME_1, effect_type::HIT_ARMOR_SLIME_2});
        break;
      // Shares the slime sounds when attacking but has its own set for hits, so the two switches
      // group armours differently.
      case equipment_enum::INDEX_ARMOR_STONE_VORUN:
        fill({effect_type::HIT_ARMOR_STONE_VORUN_1, effect_type::HIT_ARMOR_STONE_VORUN_2,
              effect_type::HIT_ARMOR_STONE_VORUN_3});
        break;
      case equipment_enum::INDEX_ARMOR_DRUID:
        fill({effect_type::HIT_ARMOR_DRUID_1, effect_type::HIT_ARMOR_DRUID_2, effect_type::HIT_ARMOR_DRUID_3});
        break;
      case equipment_enum::INDEX_ARMOR_MOLOCH:
        fill({effect_type::HIT_ARMOR_MOLUCH_1, effect_type::HIT_ARMOR_MOLUCH_2, effect_type::HIT_ARMOR_MOLUCH_3});
        break;
      case equipment_enum::INDEX_ARMOR_DEKOO:
        fill({effect_type::HIT_ARMOR_DEKOO});
        break;
      case equipment_enum::INDEX_ARMOR_CAT:
        fill({effect_type::HIT_ARMOR_CAT});
        break;
      default:
        // Returns directly because effect_list_ was just emptied; picking from it would give NONE.
        out_effect = find_hit_type_default();
        return true;
    }
  }
  out_effect = get_random_effect(effect_list_.get());
  return true;
}

util_sound::effect_type util_sound::find_hit_type_default() const {
  static const std::vector<effect_type> list = {effect_type::HIT_SWORD_1, effect_type::HIT_SWORD_2,
                                                effect_type::HIT_SWORD_3};
  return get_random_effect(&list);
}

bool util_sound::reset_effect_list() {
  if (!effect_list_) {
    effect_list_ = std::make_unique<std::vector<effect_type>>();
  } else {
    // Clearing instead of recreating lets later fills reuse the vector's storage.
    effect_list_->clear();
  }
  return true;
}

util_sound::effect_type util_sound::get_random_effect(const std::vector<effect_type>* in_list) const {
  if (!in_list || in_list->empty()) return effect_type::NONE;
  const int count = static_cast<int>(in_list->size());
  // A single entry, such as HIT_NUKE, needs no random draw.
  if (count == 1) return in_list->front();
  // The index must stay below count: for three entries the valid ones are 0 to 2.
  return (*in_list)[static_cast<std::size_t>(util_mgr::instance().random_value(0, count, false))];
}

}  // namespace ns_unit
