// ns_unit::hero::brain: the hero actor's brain. Its stat set, ability container, cooldown set and
// HP/MP are those of the hero's play data: the roster entry's for MY_TEAM and ENEMY_TEAM (so
// they outlast the actor), a play data of its own for the raid's third side. Without play data
// it has none of the four, so the hero reads as dead. A death drops the reference; the roster
// keeps the play data.
#pragma once

#include <memory>

#include "src/model/battle/unit/brain_abstract.h"
#include "src/model/battle/unit/hero/hero_play_data.h"

namespace ns_unit::hero {

class brain : public brain_abstract {
 public:
  static constexpr const char* TAG = "ns_unit.hero.brain";

  brain() = default;

  // False for no unit or one that is not a HERO, or a hero its side does not own; true once the
  // play data is taken.
  bool set_unit_info(unit* in_unit) override;
  bool dead(bool in_is_enable_dead_list, unit_enum::dead_reason in_reason) override;
  void dispose() override;
  unit_stat* stat() const override;
  ns_ability::ability_container* ability_data() const override;
  std::shared_ptr<ns_cooltime::cooltime> cooltime() const override;
  unit_play_stat* play_stat() const override;

  const std::shared_ptr<hero_play_data>& play_data() const { return hero_play_data_; }

 private:
  std::shared_ptr<hero_play_data> hero_play_data_;
};

}  // namespace ns_unit::hero
