// ns_unit::hero::hero_kit: what a side's hero takes into the scene being played (the current set of
// each of the side's equip stores in the current scene: armour, weapon, accessory, berserker form,
// hero skills) and what those pieces make of the hero actor (looks, projectiles, range, numbers).
// The hero, its factory, the hero manager and the berserker mode ask it; the deck, which holds the
// sets a side takes from scene to scene, answers it (its registration names it, the composition
// root installs it into hero_mgr). Equipment indices are plain ints (-1 for none). Lives for the
// process; main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "src/model/battle/objects/berserker/berserker_enum.h"
#include "src/model/battle/rules/property_enum.h"
#include "src/model/battle/unit/hero/skill_hero_enum.h"
#include "src/services/game/team_enum.h"

namespace ns_unit {
class unit_skill_data;
}  // namespace ns_unit

namespace ns_unit::hero {

class hero_kit {
 public:
  using team_type = ns_team::team_enum::team_type;
  using property_index = ns_property::property_enum::index;
  using berserker_index_type = ns_berserker::berserker_enum::index;
  using skill_hero_index = ns_skill_hero::skill_hero_enum::index;
  // By slot; null where the slot holds no skill the side owns.
  using skill_list = std::vector<std::shared_ptr<unit_skill_data>>;

  // What an armour or a berserker form makes of the hero actor: its template file, projectile
  // row, facing (a unit_enum::dir) and range; without a row, found is false and the rest as here.
  struct look {
    bool found = false;
    std::string filename;
    int bullet_index = -1;
    int dir = 0;
    float range = 0.0f;
  };
  // A side's equipped berserker form at the level the side owns it: the seconds it lasts, the
  // gauge points a blow adds, and the attack, attack speed and move speed ratios it gives.
  struct form_numbers {
    float duration = 0.0f;
    float charge_speed = 0.0f;
    float attack_ratio = 0.0f;
    float attack_speed_ratio = 0.0f;
    float move_speed_ratio = 0.0f;
  };

  virtual ~hero_kit() = default;

  // --- what a side has on in the current set of the scene being played ---
  // The armour; -1 without one or without the set; nullopt when the side keeps no equipment sets.
  virtual std::optional<int> armor_index(team_type in_team) const = 0;
  // The skin of the weapon (bare hands without the scene, set or weapon); "" when the side keeps
  // no equipment sets.
  virtual std::string weapon_attachment(team_type in_team) const = 0;
  // The element of the weapon (the hero's attack) and of the accessory (its defence); NONE
  // without the item or the side's stores.
  virtual property_index weapon_property(team_type in_team) const = 0;
  virtual property_index accessory_property(team_type in_team) const = 0;
  // The berserker form of the set; NONE without the set. A side other than the opponent's reads the
  // player's sets and forms.
  virtual berserker_index_type berserker_index(team_type in_team) const = 0;
  // The numbers of that form when the side owns it; nullopt otherwise.
  virtual std::optional<form_numbers> berserker_numbers(team_type in_team) const = 0;
  // The skills of the set's slots that the side owns; nullopt without the side's slot store or set.
  virtual std::optional<skill_list> skills(team_type in_team) const = 0;
  // Whether the side may use that hero skill now: never one without a row; one bound to a berserker
  // form only while the set holds that form and the side's berserker mode runs.
  virtual bool is_skill_usable(team_type in_team, skill_hero_index in_index) const = 0;

  // --- the pieces ---
  virtual look armor_look(int in_armor_index) const = 0;
  virtual look berserker_look(berserker_index_type in_index) const = 0;
  // A weapon's skin: bare hands for a negative index or one without a row.
  virtual std::string weapon_attachment_of(int in_weapon_index) const = 0;
  // An armour or a weapon drawn uniformly in table order (-1 when there is none), from the game's
  // random source: what the raid's third side wears.
  virtual int random_armor_index() const = 0;
  virtual int random_weapon_index() const = 0;

 protected:
  hero_kit() = default;
  hero_kit(const hero_kit&) = delete;
  hero_kit& operator=(const hero_kit&) = delete;
};

}  // namespace ns_unit::hero
