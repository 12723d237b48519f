// ns_deck::deck_mgr: the deck, what a side takes from scene to scene: the party, the equipment, the
// hero skills and the berserker form of each battle scene's sets. The dungeon, raid and PvP deck
// panels copy the main stage's deck into one of their sets through it (util_copy), and the battle
// reads the hero's part of a side's deck through it: it is the hero_kit the composition root
// installs (the current sets of the scene being played, and what their pieces make of the hero,
// as the equipment, berserker and hero skill folders answer). No state of its own. Plain
// process-wide manager, main thread only.
#pragma once

#include <memory>

#include "src/model/battle/unit/hero/hero_kit.h"
#include "src/features/deck/util_copy.h"

namespace ns_deck {

class deck_mgr : public ns_unit::hero::hero_kit {
 public:
  static constexpr const char* TAG = "ns_deck.deck_mgr";
  using scene_index = ns_scene::scene_enum::index;

  static deck_mgr& instance() {
    static deck_mgr mgr;
    return mgr;
  }
  // A fresh utility object.
  void init() { util_copy_ = std::make_unique<util_copy>(); }

  // util_copy::copy; false without the utility object.
  bool deck_copy(scene_index in_from, scene_index in_to, int in_set_index) {
    return util_copy_ ? util_copy_->copy(in_from, in_to, in_set_index) : false;
  }

  // --- the hero's kit ---
  std::optional<int> armor_index(team_type in_team) const override;
  std::string weapon_attachment(team_type in_team) const override;
  property_index weapon_property(team_type in_team) const override;
  property_index accessory_property(team_type in_team) const override;
  berserker_index_type berserker_index(team_type in_team) const override;
  std::optional<form_numbers> berserker_numbers(team_type in_team) const override;
  std::optional<skill_list> skills(team_type in_team) const override;
  bool is_skill_usable(team_type in_team, skill_hero_index in_index) const override;
  look armor_look(int in_armor_index) const override;
  look berserker_look(berserker_index_type in_index) const override;
  std::string weapon_attachment_of(int in_weapon_index) const override;
  int random_armor_index() const override;
  int random_weapon_index() const override;

 private:
  deck_mgr() { init(); }

  std::unique_ptr<util_copy> util_copy_;
};

}  // namespace ns_deck
