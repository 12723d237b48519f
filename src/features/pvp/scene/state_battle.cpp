/*
 * Runs the fight from the start of the clock to the verdict. enter starts both teams, the clock
 * and the end checker; execute asks the clock, then the checker, and moves the units if neither
 * has ended the frame. A time-up verdict goes through the controller, which changes the state.
 */
#include "src/features/pvp/scene/state_battle.h"

#include "src/features/pvp/scene/controller.h"
#include "src/features/pvp/scene/scene_pvp_basic.h"
#include "src/framework/core/util_infinity_number.h"
#include "src/model/battle/objects/battle_mgr.h"
#include "src/model/battle/objects/team/util_team_abstract.h"
#include "src/model/battle/unit/unit.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/services/game/game_info_mgr.h"

namespace ns_scene_pvp_basic {

namespace {
using team = ns_team::team_enum::team_type;
}  // namespace

// The result holds the pointers from hp and max_hp, not copies, so it is meant to be used at once,
// as execute does. A missing hero gives a side that is not alive.
state_battle::hero_side state_battle::side_of(const ns_unit::unit* in_hero) {
  if (!in_hero) return {};
  return {!in_hero->is_dead(), in_hero->hp(), in_hero->max_hp()};
}

float state_battle::hp_ratio(const number* in_hp, const number* in_max_hp) {
  if (!in_hp || !in_max_hp) return 0.0f;
  const auto& u = lib_infinity_number::util_infinity_number::instance();
  const number one(1);
  // Keeps a maximum of zero from becoming the divisor.
  if (u.compare(in_max_hp, &one) == lib_infinity_number::infinity_number_enum::SMALL) return 0.0f;
  return u.calc_ratio(in_hp, in_max_hp);
}

bool state_battle::is_time_up_clear(const hero_side& in_my, const hero_side& in_enemy) {
  if (!in_my.is_alive) return false;
  if (!in_enemy.is_alive) return true;
  // Written as "not less" so that a tie goes to the player: 0.4 against 0.4 wins, 0.3 against 0.4
  // loses.
  return !(hp_ratio(in_my.hp, in_my.max_hp) < hp_ratio(in_enemy.hp, in_enemy.max_hp));
}

void state_battle::enter(scene_pvp_basic* in_scene) {
  if (!in_scene || !in_scene->controller_concrete()) return;
  game_info_mgr::instance().battle_start();
  battle_mgr& battle = battle_mgr::instance();
  if (auto* mine = battle.get_util_team(team::MY_TEAM)) mine->battle_start();
  if (auto* enemy = battle.get_util_team(team::ENEMY_TEAM)) enemy->battle_start();
  // Clock and checker start anew on each entry, so nothing counted in an earlier battle carries
  // over.
  battle_time_.reset(false, enums::TIME);
  end_checker_.reset();
}

void state_battle::execute(scene_pvp_basic* in_scene, float in_time_elapsed) {
  controller* c = in_scene ? in_scene->controller_concrete() : nullptr;
  if (!c) return;
  if (battle_time_.update(in_time_elapsed)) {
    const auto& units = ns_unit::unit_mgr::instance();
    if (is_time_up_clear(side_of(units.get_hero(team::MY_TEAM)), side_of(units.get_hero(team::ENEMY_TEAM)))) {
      c->set_clear();
    } else {
      c->set_fail();
    }
    return;
  }
  // A true answer ends the frame here, before the units are moved.
  if (end_checker_.update(in_time_elapsed, c)) return;
  in_scene->update_game(in_time_elapsed, true);
}

void state_battle::exit(scene_pvp_basic* in_scene) {
  if (in_scene) game_info_mgr::instance().battle_end();
}

}  // namespace ns_scene_pvp_basic
