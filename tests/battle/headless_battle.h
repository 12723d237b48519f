// A main-stage battle run without a screen, as the battle scene's states drive it: my side's
// party soldiers and the enemy's wave are queued by the sides' fillers, made and placed, then
// each frame both sides step (my side first) before the engine's frame advances rigs and timers.
// In endless mode (for long runs) a cleared wave brings the next wave of the stage and a fallen
// party comes back. Soldiers are never targets, so a side of soldiers only cannot fall: the hero
// actor is not part of this battle yet. The game's random source is seeded, so a run repeats exactly.
// Shared by the battle tests and the battle benchmark; needs a running app whose composition
// root has built its services.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/app.h"
#include "engine/core/box_collider_2d.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/resources/resources.h"
#include "engine/resources/templates.h"
#include "engine/rig/rig_animation.h"
#include "src/app/scene/scene_mgr.h"
#include "src/battle/objects/battle_mgr.h"
#include "src/battle/objects/buff/local_data.h"
#include "src/battle/objects/team/team_abstract.h"
#include "src/battle/objects/team/util_make_reserved_my.h"
#include "src/battle/objects/team/util_team_abstract.h"
#include "src/battle/rules/ability/local_data.h"
#include "src/battle/stage/stage_info_mgr.h"
#include "src/battle/unit/hero/local_data.h"
#include "src/battle/unit/hp_gauge.h"
#include "src/battle/unit/monster/local_data.h"
#include "src/battle/unit/monster/monster.h"
#include "src/battle/unit/soldier/local_data.h"
#include "src/battle/unit/soldier/soldier.h"
#include "src/battle/unit/soldier/soldier_info_mgr.h"
#include "src/battle/unit/unit_dead_data.h"
#include "src/battle/unit/unit_model_obj.h"
#include "src/core/game/game_info_mgr.h"
#include "src/core/game_random.h"
#include "src/core/tag_enum.h"
#include "src/features/party/party_info_mgr.h"

namespace tw_battle {

class headless_battle {
 public:
  using team = ns_team::team_enum::team_type;
  static constexpr float DT = 1.0f / 30.0f;
  static constexpr const char* RIG = "headless_unit";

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

  // Tables, the units' rig and object templates (monsters tagged "monster"), the GAME scene with
  // its sides and a camera, the player's soldiers in the party; false when a step fails.
  bool set_up() {
    engine::resources::add_text(std::string("rig/") + RIG, R"({"events": {"attack": {"int": 0}}, "animations": {
      "idle": {"length": 1.0}, "move": {"length": 0.8},
      "attack": {"length": 0.6, "events": [{"name": "attack", "time": 0.3}]},
      "damage": {"length": 0.3}, "death": {"length": 0.5}}})");
    if (!ns_buff::local_data::instance().load_data() || !ns_ability::local_data::instance().load_data() ||
        !ns_unit::monster::local_data::instance().load_data() || !ns_unit::soldier::local_data::instance().load_data() ||
        !ns_unit::hero::local_data::instance().load_data()) {
      return false;
    }
    add_template<ns_unit::monster::monster>("prefab/unit/monster/normal/sample_monster", true);
    for (const char* file : {"sample_hero", "sample_monster"}) {
      add_template<ns_unit::soldier::soldier>(std::string("prefab/unit/soldier/normal/") + file, false);
    }
    ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
    if (!scenes || !scenes->change_scene(ns_scene::scene_enum::index::GAME, false, false, false, false)) return false;
    for (int i = 0; i < 300 && scenes->current_scene_index() != ns_scene::scene_enum::index::GAME; ++i) {
      app_.run_frames(1, DT);
    }
    app_.run_frames(2, DT);
    if (scenes->current_scene_index() != ns_scene::scene_enum::index::GAME) return false;
    make_camera();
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
    game_random::instance().seed(in_seed);
    battle_mgr::instance().dispose_team();
    if (!battle_mgr::instance().init_team()) return false;
    game_info_mgr::instance().battle_start();
    auto& place = ns_stage::stage_info_mgr::instance();
    place.init();
    place.set_current_chapter(in_chapter);
    return make_my_team() && make_enemy_team();
  }

  // One frame: my side, then the enemy, then the engine's frame; a cleared wave brings the next
  // one, and in endless mode a fallen party comes back.
  void step() {
    ++frame_;
    if (auto* mine = battle_mgr::instance().my_team()) mine->update(DT, true);
    if (auto* enemy = battle_mgr::instance().enemy_team()) enemy->update(DT, true);
    app_.run_frames(1, DT);
    if (!is_endless_) return;
    // The wave's dead have left (announced) once the enemy registry is empty.
    if (registered(team::ENEMY_TEAM) == 0) {
      auto& place = ns_stage::stage_info_mgr::instance();
      place.set_current_wave(place.current_wave() % 10 + 1);
      make_enemy_team();
    }
    if (alive(team::MY_TEAM) == 0) make_my_team();
  }

  // Steps until a side's units have all died and left its registry (false when in_max_frames
  // pass first).
  bool run_until_a_side_falls(int in_max_frames) {
    for (int i = 0; i < in_max_frames; ++i) {
      step();
      if (registered(team::MY_TEAM) == 0 || registered(team::ENEMY_TEAM) == 0) return true;
    }
    return false;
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

 private:
  template <class Unit>
  static void add_template(const std::string& in_path, bool in_is_monster) {
    engine::templates::add(in_path, [in_is_monster](engine::game_object& root) {
      if (in_is_monster) root.set_tag(tag_enum::MONSTER);
      auto* model = engine::game_object::create("model", &root);
      model->add_component<engine::mesh_renderer>();
      model->add_component<engine::rig_animation>(RIG);
      auto* u = root.add_component<Unit>();
      u->set_model_obj(model->add_component<ns_unit::unit_model_obj>());
      if (in_is_monster) {
        u->set_hp_gauge(engine::game_object::create("hp_gauge", &root)->add_component<ns_unit::hp_gauge>());
      }
      engine::game_object::create("rect", &root)
          ->add_component<engine::box_collider_2d>(engine::vec2{0.0f, 1.0f}, engine::vec2{1.0f, 2.0f});
    });
  }
  static void make_camera() {
    engine::camera* cam = engine::camera::main();
    if (!cam) {
      auto* obj = engine::game_object::create("main_camera");
      obj->set_tag(engine::camera::main_camera_tag);
      cam = obj->add_component<engine::camera>();
    }
    cam->set_orthographic_size(5.0f);
    cam->set_aspect(2.0f);
    cam->transform().set_local_position({0.0f, 0.0f, -10.0f});
  }
  // The side's queue made unit by unit, then its units reset and started, as the make states do.
  // My side places every unit on its party line; the enemy lines each one up after the first.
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
  // The hero actor is not part of this battle: my side is the party's soldiers.
  bool make_my_team() {
    ns_team::team_abstract* mine = battle_mgr::instance().my_team();
    if (!mine) return false;
    mine->reset();
    ns_team::util_make_reserved_my filler;
    return filler.make_soldier(mine) && make_queued(mine);
  }
  bool make_enemy_team() {
    ns_team::team_abstract* enemy = battle_mgr::instance().enemy_team();
    if (!enemy || !enemy->make_reserved_items(true)) return false;
    ++waves;
    if (!make_queued(enemy)) return false;
    // No camera scrolls here to walk my side up to the wave: the wave stands at my front line.
    ns_team::util_team_abstract* mine = battle_mgr::instance().get_util_team(team::MY_TEAM);
    const float front = mine ? mine->get_unit_best_right(nullptr, false) : 0.0f;
    for (int id : enemy->unit_index_list()) {
      if (ns_unit::unit* u = enemy->get_unit(id)) u->set_x(front + 1.0f + u->width_left());
    }
    return true;
  }

  engine::app& app_;
  std::int64_t frame_ = 0;
  bool is_endless_ = false;
};

}  // namespace tw_battle
