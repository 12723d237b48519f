// A main-stage battle run without a screen, as the battle scene's states drive it: my side's
// hero and party soldiers and the enemy's wave are queued by the sides' fillers, made from the
// sample unit templates the composition root registers, placed, then each frame both sides step
// (my side first) before the engine's frame advances rigs and timers. The party falls with its
// hero (soldiers are never targets; the battle fails once the hero is dead, as the main stage
// decides). The campaign's enemies stand in IDLE_COOLTIME and no kind starts a normal attack on
// its cooldown yet, so the wave would never strike back: every two seconds the wave's first living
// unit lands a blow of its own attack on my hero through the hurt rules, standing in for that. In endless mode (for long runs) a cleared wave brings the next wave of the stage and
// a fallen party comes back. The game's random source is seeded, so a run repeats exactly.
// Shared by the battle tests and the battle benchmark; needs a running app whose composition
// root has registered its content and built its services.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "tests/battle/battle_camera.h"
#include "src/app/scene/scene_empty.h"
#include "src/app/scene/scene_mgr.h"
#include "src/app/scene/ui/scene_builders.h"
#include "src/battle/objects/battle_mgr.h"
#include "src/battle/objects/team/team_abstract.h"
#include "src/battle/objects/team/util_team_abstract.h"
#include "src/battle/rules/hurt/util_hurt.h"
#include "src/battle/rules/stat/stat_item_infinity_abstract.h"
#include "src/battle/rules/stat/unit_stat.h"
#include "src/battle/stage/stage_info_mgr.h"
#include "src/battle/unit/hero/hero_info_mgr.h"
#include "src/battle/unit/soldier/soldier_info_mgr.h"
#include "src/battle/unit/unit.h"
#include "src/battle/unit/unit_dead_data.h"
#include "src/battle/unit/unit_mgr.h"
#include "src/core/game/game_info_mgr.h"
#include "src/core/game/game_mgr.h"
#include "src/core/game_random.h"
#include "src/features/party/party_info_mgr.h"

namespace tw_battle {

class headless_battle {
 public:
  using team = ns_team::team_enum::team_type;
  static constexpr float DT = 1.0f / 30.0f;
  // The wave strikes my hero once every this many frames.
  static constexpr int ENEMY_BLOW_FRAMES = 60;

  // One death as announced: frame, side, id.
  struct death {
    std::int64_t frame;
    team side;
    int id;
    bool operator==(const death&) const = default;
  };

  explicit headless_battle(engine::app& in_app) : app_(in_app) {}
  ~headless_battle() { battle_mgr::instance().event_unit_dead.remove(this, &headless_battle::onUnitDead); }
  headless_battle(const headless_battle&) = delete;
  headless_battle& operator=(const headless_battle&) = delete;

  // The game's tables, the GAME scene (started) with its sides and a camera, the player's hero and its
  // soldiers in the party; false when a step fails.
  bool set_up() {
    if (!game_mgr::instance().did_load_json_data() && !game_mgr::instance().load_json_data()) return false;
    ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
    if (!scenes || !scenes->change_scene(ns_scene::scene_enum::index::GAME, false, false, false, false)) return false;
    for (int i = 0; i < 300 && scenes->current_scene_index() != ns_scene::scene_enum::index::GAME; ++i) {
      app_.run_frames(1, DT);
    }
    // The scene's start resets the rosters' play data: the hero comes after it.
    for (int i = 0; i < 600 && !is_scene_ready(); ++i) app_.run_frames(1, DT);
    if (!is_scene_ready()) return false;
    make_camera();
    if (!ns_unit::hero::hero_info_mgr_my::instance().get_item(ns_unit::hero::hero_enum::index::DEVO) &&
        !ns_unit::hero::hero_info_mgr_my::instance().add_item(ns_unit::hero::hero_enum::index::DEVO)) {
      return false;
    }
    auto& roster = ns_unit::soldier::soldier_info_mgr_my::instance();
    auto* parties = ns_party::party_info_mgr::get_info_mgr(team::MY_TEAM);
    using sidx = ns_unit::soldier::soldier_enum::index;
    int slot = 0;
    for (sidx s : {sidx::LENA, sidx::MOMO}) {
      if (!roster.get_item(s) && !roster.add_item(s)) return false;
      if (!parties || !parties->party_set(ns_scene::scene_enum::index::GAME, -1, slot++, s)) return false;
    }
    battle_mgr::instance().event_unit_dead.add(this, &headless_battle::onUnitDead);
    return true;
  }

  // A new battle at the stage position: fresh sides, seeded draws, both sides queued, made and
  // started. False when a side queued nothing.
  bool start(std::uint64_t in_seed, int in_chapter, bool in_is_endless) {
    is_endless_ = in_is_endless;
    deaths.clear();
    frame_ = 0;
    waves = 0;
    parties = 0;
    game_random::instance().seed(in_seed);
    battle_mgr::instance().dispose_team();
    if (!battle_mgr::instance().init_team()) return false;
    game_info_mgr::instance().battle_start();
    auto& place = ns_stage::stage_info_mgr::instance();
    place.init();
    place.set_current_chapter(in_chapter);
    return make_my_team() && make_enemy_team();
  }

  // One frame: my side, then the enemy, then the engine's frame; in endless mode a cleared wave
  // brings the next one and a fallen party comes back.
  void step() {
    ++frame_;
    if (auto* mine = battle_mgr::instance().my_team()) mine->update(DT, true);
    if (auto* enemy = battle_mgr::instance().enemy_team()) enemy->update(DT, true);
    if (frame_ % ENEMY_BLOW_FRAMES == 0) enemy_strikes_back();
    app_.run_frames(1, DT);
    if (!is_endless_) return;
    // The wave's dead have left (announced) once the enemy registry is empty.
    if (registered(team::ENEMY_TEAM) == 0) {
      auto& place = ns_stage::stage_info_mgr::instance();
      place.set_current_wave(place.current_wave() % 10 + 1);
      make_enemy_team();
    }
    if (is_party_fallen()) {
      ++parties;
      make_my_team();
    }
  }

  // Steps until the wave's units have all died and left the enemy registry, or my party has
  // fallen (false when in_max_frames pass first).
  bool run_until_a_side_falls(int in_max_frames) {
    for (int i = 0; i < in_max_frames; ++i) {
      step();
      if (is_party_fallen() || registered(team::ENEMY_TEAM) == 0) return true;
    }
    return false;
  }
  // My hero has died and left the registry (its death announced), or my side has none.
  static bool is_party_fallen() {
    const ns_team::team_abstract* mine = battle_mgr::instance().my_team();
    if (!mine) return true;
    for (int id : mine->unit_index_list()) {
      const ns_unit::unit* u = mine->get_unit(id);
      if (u && u->unit_type() == ns_unit::unit_enum::unit_type::HERO) return false;
    }
    return true;
  }
  static int registered(team in_team) {
    const ns_team::team_abstract* side = battle_mgr::instance().get_team(in_team);
    return side ? side->unit_count() : 0;
  }

  static int alive(team in_team) {
    const ns_team::team_abstract* side = battle_mgr::instance().get_team(in_team);
    return side ? side->get_alive_unit_count(false, false) : 0;
  }
  std::int64_t frame() const { return frame_; }

  bool onUnitDead(const ns_unit::unit_dead_data* in_data) {
    deaths.push_back({frame_, in_data->team(), in_data->unit_id()});
    return true;
  }

  std::vector<death> deaths;
  int waves = 0;
  // Parties brought back after a fall (endless mode).
  int parties = 0;

 private:
  // The wave's first living unit hits my living hero with its attack.
  static void enemy_strikes_back() {
    const ns_team::team_abstract* enemy = battle_mgr::instance().enemy_team();
    ns_unit::unit* hero = ns_unit::unit_mgr::instance().get_hero(team::MY_TEAM);
    if (!enemy || !hero || hero->is_dead()) return;
    for (int id : enemy->unit_index_list()) {
      ns_unit::unit* u = enemy->get_unit(id);
      if (!u || u->is_dead() || !u->stat()) continue;
      const auto* attack = u->stat()->get_infinity_stat(ns_unit::stat_enum::index::ATTACK);
      if (!attack || !attack->value()) return;
      ns_unit::util_hurt::instance().hurt(hero, u, attack->value().get(), ns_unit::unit_enum::attack_type::NORMAL,
                                          ns_unit::unit_enum::damage_type::NORMAL, 0.0f, 0.0f,
                                          ns_skill::skill_enum::index::NONE, ns_buff::buff_enum::index::NONE, true, 0.0f,
                                          0.0f, true, ns_unit::unit_enum::unit_type::NONE, -1, nullptr,
                                          ns_bullet::bullet_enum::index::NONE, true);
      return;
    }
  }
  bool is_scene_ready() const {
    engine::game_object* obj = app_.find(ns_scene::scene_builders::CONTROLLER_NAME);
    const auto* controller = obj ? obj->get_component<ns_scene::scene_empty>() : nullptr;
    return controller && controller->is_ready();
  }
  static void make_camera() { tw_battle::make_battle_camera({0.0f, 0.0f, -10.0f}); }
  // The side's queue made unit by unit, then its units reset and started, as the make states do.
  // My side places every unit on its line; the enemy lines each one up after the first.
  static bool make_queued(ns_team::team_abstract* in_side) {
    bool is_first = true;
    int made = 0;
    while (in_side->make_reserved_count() > 0) {
      if (in_side->make_reserved_item(true, is_first, 0.0f)) ++made;
      is_first = in_side->team() == team::MY_TEAM;
    }
    if (ns_team::util_team_abstract* util = in_side->util_team()) {
      util->reset_units();
      util->battle_start();
    }
    return made > 0;
  }
  // My side's queue (the hero, then the party) after the side's reset, as the fail state leaves
  // it; the hero starts afresh, as after a load of the scene.
  static bool make_my_team() {
    ns_team::team_abstract* mine = battle_mgr::instance().my_team();
    ns_unit::hero::hero_info_mgr_my::instance().reset_play_data();
    return mine && mine->make_reserved_items(true) && make_queued(mine);
  }
  bool make_enemy_team() {
    ns_team::team_abstract* enemy = battle_mgr::instance().enemy_team();
    if (!enemy || !enemy->make_reserved_items(true)) return false;
    ++waves;
    if (!make_queued(enemy)) return false;
    // No camera scrolls here to walk my side up to the wave: the wave stands against my front
    // line, within reach of a melee monster.
    ns_team::util_team_abstract* mine = battle_mgr::instance().get_util_team(team::MY_TEAM);
    const float front = mine ? mine->get_unit_best_right(nullptr, false) : 0.0f;
    for (int id : enemy->unit_index_list()) {
      if (ns_unit::unit* u = enemy->get_unit(id)) u->set_x(front + u->width_left());
    }
    return true;
  }

  engine::app& app_;
  std::int64_t frame_ = 0;
  bool is_endless_ = false;
};

}  // namespace tw_battle
