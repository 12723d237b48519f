// ns_unit::hero::hero_play_data: the battle state of a hero that outlasts one hero actor within a
// scene: its cooldown set, stat set, ability container and run-time HP and MP. The hero actor's
// brain serves its own from here, so a hero made anew (a transform, a new formation) carries on
// where the last one stood. Owned by its roster entry (hero_info); every scene start resets it.
#pragma once

#include <memory>

#include "src/model/battle/objects/cooltime/cooltime.h"
#include "src/model/battle/rules/ability/ability_container.h"
#include "src/model/battle/rules/stat/unit_play_stat.h"
#include "src/model/battle/rules/stat/unit_stat.h"

namespace ns_unit::hero {

class hero_play_data {
 public:
  static constexpr const char* TAG = "ns_unit.hero.hero_play_data";

  hero_play_data() { init(); }
  hero_play_data(const hero_play_data&) = delete;
  hero_play_data& operator=(const hero_play_data&) = delete;

  // New members.
  void init();
  // True.
  bool reset() { return true; }
  // Each member's own reset (the play stats as a fresh start); false without the member.
  bool reset_cooltime() { return cooltime_ && cooltime_->reset(); }
  bool reset_stat() { return stat_ && stat_->reset(); }
  bool reset_ability_data() { return ability_data_ && ability_data_->init(); }
  bool reset_play_stat() { return play_stat_ && play_stat_->reset(true); }

  // Shared, so that a brain stepping the set keeps it alive whatever its listeners do.
  const std::shared_ptr<ns_cooltime::cooltime>& cooltime() const { return cooltime_; }
  unit_stat* stat() const { return stat_.get(); }
  ns_ability::ability_container* ability_data() const { return ability_data_.get(); }
  unit_play_stat* play_stat() const { return play_stat_.get(); }

 private:
  std::shared_ptr<ns_cooltime::cooltime> cooltime_;
  std::unique_ptr<unit_stat> stat_;
  std::unique_ptr<ns_ability::ability_container> ability_data_;
  std::unique_ptr<unit_play_stat> play_stat_;
};

}  // namespace ns_unit::hero
