// The night cat raid's battle scene as ./play runs it: the GAME scene loaded with its party, then
// its deck copied into the raid's set as the lobby copies it, then the raid entered as the raid
// model enters it (the battle manager's change to a battle scene) with the boss's hp and the raid
// keys the test gives.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/game_object.h"
#include "src/features/deck/deck_mgr.h"
#include "src/features/raid/nightcat/raid_nightcat_mgr.h"
#include "src/features/raid/scene/brain.h"
#include "src/features/raid/scene/scene_raid_nightcat.h"
#include "src/model/battle/objects/battle_mgr.h"
#include "src/model/battle/objects/team/team_abstract.h"
#include "src/model/battle/objects/team/util_team_abstract.h"
#include "src/model/battle/unit/unit.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/model/player/user_info_mgr.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/services/app/scene/ui/scene_builders.h"
#include "tests/held_requests.h"
#include "tests/model/battle/game_scene_fixture.h"

namespace tw_raid {

class raid_scene_fixture : public tw_battle::game_scene_fixture {
 protected:
  using state_type = ns_scene_raid_nightcat::enums::state_type;
  using team = ns_team::team_enum::team_type;
  using number = lib_infinity_number::infinity_number;
  using scene_index = ns_scene::scene_enum::index;

  // The GAME scene, then the raid with the boss at in_hp of in_hp_max and in_keys raid keys.
  // Without the deck copied the raid's set holds no weapon: the hero deals no damage (and the
  // allies never do).
  void enter_raid(std::int64_t in_hp, std::int64_t in_hp_max, std::int64_t in_keys, bool in_copy_deck = true,
                  std::uint64_t in_seed = 7) {
    set_up_game(in_seed);
    // The lobby copies the main stage's deck into the raid's set before the battle.
    if (in_copy_deck) {
      ASSERT_TRUE(ns_deck::deck_mgr::instance().deck_copy(scene_index::GAME, scene_index::RAID_NIGHTCAT, 0));
    }
    ns_raid_nightcat::raid_nightcat_mgr::instance().set_monster_hp(number(in_hp), number(in_hp_max));
    auto& user = ns_user::user_info_mgr::instance();
    if (user.key_raid() > 0) user.key_raid_sub(user.key_raid(), false, "test");
    if (in_keys > 0) {
      ASSERT_TRUE(user.key_raid_add(in_keys, false, "test"));
    }
    ASSERT_TRUE(battle_mgr::instance().next_battle_scene(scene_index::RAID_NIGHTCAT, true));
    ASSERT_TRUE(step_until([&] { return raid() != nullptr; }, 600));
    // The raid's requests stay held for the test to read.
    ASSERT_NE(hold_player_requests(), nullptr);
  }
  // Whether a request of that name is held.
  static bool is_sent(const char* in_name) {
    for (const held_request& r : held_requests(lib_network::http_connect_best::instance())) {
      if (r.name == in_name) return true;
    }
    return false;
  }
  static std::string damage() { return ns_raid_nightcat::raid_nightcat_mgr::instance().monster_damage().ToString(false); }

  ns_scene_raid_nightcat::scene_raid_nightcat* raid() const {
    engine::game_object* obj = app_->find(ns_scene::scene_builders::CONTROLLER_NAME);
    return obj ? obj->get_component<ns_scene_raid_nightcat::scene_raid_nightcat>() : nullptr;
  }
  state_type state() const {
    const auto* s = raid();
    const auto* b = s ? s->brain_concrete() : nullptr;
    return b ? b->current_state_type() : state_type::NONE;
  }
  scene_index current_scene() const {
    const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
    return scenes ? scenes->current_scene_index() : scene_index::NONE;
  }
  // One engine frame at the battles' fixed step.
  void step() { app_->run_frames(1, tw_battle::headless_battle::DT); }
  template <class Condition>
  bool step_until(Condition&& in_condition, int in_max_frames) {
    for (int i = 0; i < in_max_frames; ++i) {
      if (in_condition()) return true;
      step();
    }
    return in_condition();
  }
  bool step_until_state(state_type in_state, int in_max_frames = 900) {
    return step_until([&] { return state() == in_state; }, in_max_frames);
  }

  static ns_unit::unit* boss() {
    const ns_team::util_team_abstract* enemy = battle_mgr::instance().get_util_team(team::ENEMY_TEAM);
    return enemy ? enemy->get_alive_unit() : nullptr;
  }
  static ns_unit::unit* hero() { return ns_unit::unit_mgr::instance().get_hero(team::MY_TEAM); }
  static int units(team in_team) {
    const ns_team::team_abstract* side = battle_mgr::instance().get_team(in_team);
    return side ? side->get_alive_unit_count(false, false) : 0;
  }
  static std::int64_t keys() { return ns_user::user_info_mgr::instance().key_raid(); }
};

}  // namespace tw_raid
