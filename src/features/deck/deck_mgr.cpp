/*
 * Gathers what a team brings into play, its armour, weapon, accessory, form and skills, from the
 * managers that own each part. The methods that take a team read its current equipment, while
 * those that take an index look up a given item whoever wears it. Nothing is stored by these
 * methods, so each call reflects the managers at that moment. Armour and skills depend on the
 * scene being played, so the same question can get another answer after a scene change.
 */
#include "src/features/deck/deck_mgr.h"

#include "src/services/app/scene/scene_mgr.h"
#include "src/features/berserker/berserker_info_mgr.h"
#include "src/features/berserker/berserker_mgr.h"
#include "src/features/berserker_equip/berserker_equip_info_mgr.h"
#include "src/features/equipment/equipment_mgr.h"
#include "src/features/equipment_equip/equipment_equip_info_mgr.h"
#include "src/features/equipment_equip/equipment_equip_mgr.h"
#include "src/features/skill_equip/skill_equip_info_mgr.h"
#include "src/features/skill_hero/skill_hero_info_mgr.h"
#include "src/features/skill_hero/skill_hero_mgr.h"

namespace ns_deck {

namespace {

using equipment_type = ns_equipment::equipment_enum::type;

// The scene being played; NONE without a scene manager.
ns_scene::scene_enum::index current_scene() {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes ? scenes->current_scene_index() : ns_scene::scene_enum::index::NONE;
}

// An armour's or a form's row (both carry the hero's look under the same names).
template <class Row>
ns_unit::hero::hero_kit::look look_of(const Row* in_row) {
  // A missing row gives a default look; the leading true marks one that was filled from a row.
  if (!in_row) return {};
  return {true, in_row->filename, in_row->bullet_index, in_row->dir, in_row->range_offset};
}

}  // namespace

// Nullopt means the team has no equipment store, while -1 means the store has no set for this
// scene. Callers have to tell the two apart.
std::optional<int> deck_mgr::armor_index(team_type in_team) const {
  const auto* store = ns_equipment_equip::equipment_equip_info_mgr::get_info_mgr(in_team);
  if (!store) return std::nullopt;
  const auto* set = store->get_equip_info(current_scene(), -1);
  return set ? set->get_equipment_index(equipment_type::ARMOR) : -1;
}

std::string deck_mgr::weapon_attachment(team_type in_team) const {
  return ns_equipment::equipment_mgr::instance().get_weapon_attachment_name(in_team);
}

deck_mgr::property_index deck_mgr::weapon_property(team_type in_team) const {
  return ns_equipment_equip::equipment_equip_mgr::instance().get_property(in_team, equipment_type::WEAPON);
}

deck_mgr::property_index deck_mgr::accessory_property(team_type in_team) const {
  return ns_equipment_equip::equipment_equip_mgr::instance().get_property(in_team, equipment_type::ACCESSORY);
}

deck_mgr::berserker_index_type deck_mgr::berserker_index(team_type in_team) const {
  // Unlike armour and skills, the form is asked for with scene NONE, not with current_scene.
  return ns_berserker_equip::berserker_equip_info_mgr::get_berserker_index(in_team, scene_index::NONE, -1);
}

// Gives nullopt both when no form is equipped and when the equipped one is not among the team's
// owned forms.
std::optional<deck_mgr::form_numbers> deck_mgr::berserker_numbers(team_type in_team) const {
  const berserker_index_type form = berserker_index(in_team);
  if (form == berserker_index_type::NONE) return std::nullopt;
  const auto owned = ns_berserker::berserker_info_mgr::get_item(in_team, form);
  if (!owned) return std::nullopt;
  // The values are matched by position, so their order here has to follow that of form_numbers.
  return form_numbers{owned->duration(), owned->charge_speed(), owned->attack_ratio(), owned->attack_speed_ratio(),
                      owned->move_speed_ratio()};
}

std::optional<deck_mgr::skill_list> deck_mgr::skills(team_type in_team) const {
  const auto* store = ns_skill_equip::skill_equip_info_mgr::get_info_mgr(in_team);
  const auto* set = store ? store->get_equip_info(current_scene(), -1) : nullptr;
  // No set at all gives nullopt, which differs from a set whose slots are all empty: that gives a
  // full-length list of default entries.
  if (!set) return std::nullopt;
  skill_list slots(static_cast<std::size_t>(ns_skill_equip::skill_equip_info::MAX_SLOT_COUNT));
  for (std::size_t slot = 0; slot < slots.size(); ++slot) {
    const skill_hero_index skill = set->get_skill_hero_index(static_cast<int>(slot));
    // The position in the list is the slot number, so empty slots are passed over and not removed.
    // With skills in slots 0 and 2, entry 1 keeps its default value, and so does the entry of a
    // skill the team does not own.
    if (skill == skill_hero_index::NONE) continue;
    if (const auto owned = ns_skill_hero::skill_hero_info_mgr::get_item(in_team, skill)) {
      slots[slot] = owned->make_unit_skill_data();
    }
  }
  return slots;
}

bool deck_mgr::is_skill_usable(team_type in_team, skill_hero_index in_index) const {
  return ns_skill_hero::skill_hero_mgr::instance().is_proper(in_team, in_index, true);
}

deck_mgr::look deck_mgr::armor_look(int in_armor_index) const {
  // The object returned by get_armor_data lives until this statement ends, so look_of may read the
  // row but must not keep the pointer.
  return look_of(ns_equipment::equipment_mgr::instance().get_armor_data(in_armor_index).get());
}

deck_mgr::look deck_mgr::berserker_look(berserker_index_type in_index) const {
  return look_of(ns_berserker::berserker_mgr::instance().get_data(in_index).get());
}

std::string deck_mgr::weapon_attachment_of(int in_weapon_index) const {
  // The argument's type picks the lookup: a weapon's index here, a team in weapon_attachment.
  return ns_equipment::equipment_mgr::instance().get_weapon_attachment_name(in_weapon_index);
}

// The result is an armour index of the kind armor_look takes; random_weapon_index pairs with
// weapon_attachment_of in the same way.
int deck_mgr::random_armor_index() const {
  return ns_equipment::equipment_mgr::instance().random_index(equipment_type::ARMOR);
}

int deck_mgr::random_weapon_index() const {
  return ns_equipment::equipment_mgr::instance().random_index(equipment_type::WEAPON);
}

}  // namespace ns_deck
