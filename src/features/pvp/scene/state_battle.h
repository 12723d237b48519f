// ns_scene_pvp_basic::state_battle: the 30-second fight. Each frame of game time the clock counts
// down first: at zero the time-up rule decides and nothing else happens that frame; else the
// 5-second end check runs, then both sides fight. At time-up the player's hero down loses, then
// the opponent's hero down wins, else the health ratios decide (an equal ratio wins). The ratios
// are the big numbers' own: hit points beyond the float range still compare.
#pragma once

#include "src/features/pvp/scene/states.h"
#include "src/framework/core/infinity_number.h"
#include "src/model/battle/scene_ingame/util_battle_time.h"
#include "src/model/battle/scene_ingame/util_game_end_checker.h"

namespace ns_unit {
class unit;
}  // namespace ns_unit

namespace ns_scene_pvp_basic {

class state_battle : public state_pvp_basic {
 public:
  using number = lib_infinity_number::infinity_number;

  // What the time-up rule reads of one hero.
  struct hero_side {
    bool is_alive = false;
    const number* hp = nullptr;
    const number* max_hp = nullptr;
  };
  static hero_side side_of(const ns_unit::unit* in_hero);
  // hp / max hp; 0 when either is missing or the max is below 1.
  static float hp_ratio(const number* in_hp, const number* in_max_hp);
  // True when the player wins at time-up.
  static bool is_time_up_clear(const hero_side& in_my, const hero_side& in_enemy);

  void enter(scene_pvp_basic* in_scene) override;
  void execute(scene_pvp_basic* in_scene, float in_time_elapsed) override;
  void exit(scene_pvp_basic* in_scene) override;

  const ns_scene_ingame::util_battle_time& battle_time() const { return battle_time_; }

 private:
  ns_scene_ingame::util_battle_time battle_time_;
  ns_scene_ingame::util_game_end_checker end_checker_;
};

}  // namespace ns_scene_pvp_basic
