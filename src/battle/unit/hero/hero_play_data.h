// ns_unit::hero::hero_play_data: the battle state of a hero that outlasts one hero actor within a
// scene: its cooldowns, stats, abilities and hit points, which come with the hero actor. Every
// scene start resets it. Owned by its roster entry (hero_info).
#pragma once

namespace ns_unit::hero {

class hero_play_data {
 public:
  static constexpr const char* TAG = "ns_unit.hero.hero_play_data";

  // Back to a fresh start; true.
  bool reset() { return true; }
};

}  // namespace ns_unit::hero
