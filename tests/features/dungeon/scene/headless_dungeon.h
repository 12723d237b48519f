// A dungeon's battle scene run without a screen, as ./play runs it: the starter party with the
// campaign deck copied into the dungeon's set, a level unlocked and selected with keys in the
// wallet, the dungeon's scene loaded through the scene manager and stepped frame by frame (fixed
// 1/30 s frames). It records each state the brain shows after a frame. Shared by the dungeon
// scene tests and the battle benchmark; needs a running app whose composition root has
// registered its content and built its services.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "src/features/deck/deck_mgr.h"
#include "src/features/dungeon/dungeon_mgr.h"
#include "src/features/dungeon/dwarf/dungeon_dwarf_info_mgr.h"
#include "src/features/dungeon/flame/dungeon_flame_info_mgr.h"
#include "src/features/dungeon/gate/dungeon_gate_info_mgr.h"
#include "src/features/dungeon/scene/brain_dungeon.h"
#include "src/features/dungeon/scene/dwarf/brain.h"
#include "src/features/dungeon/scene/dwarf/controller.h"
#include "src/features/dungeon/scene/dwarf/scene_dungeon_dwarf.h"
#include "src/features/dungeon/scene/flame/brain.h"
#include "src/features/dungeon/scene/flame/controller.h"
#include "src/features/dungeon/scene/flame/scene_dungeon_flame.h"
#include "src/features/dungeon/scene/gate/brain.h"
#include "src/features/dungeon/scene/gate/controller.h"
#include "src/features/dungeon/scene/gate/scene_dungeon_gate.h"
#include "src/features/dungeon/scene/vorun/brain.h"
#include "src/features/dungeon/scene/vorun/controller.h"
#include "src/features/dungeon/scene/vorun/scene_dungeon_vorun.h"
#include "src/features/dungeon/vorun/dungeon_vorun_info_mgr.h"
#include "src/features/quest/quest_info_mgr.h"
#include "src/framework/core/game_random.h"
#include "src/framework/core/serializer.h"
#include "src/model/battle/stage/stage_info_mgr.h"
#include "src/model/battle/unit/hero/hero_levelup_info_mgr.h"
#include "src/model/player/user_info_mgr.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/services/app/scene/ui/scene_builders.h"
#include "src/services/game/game_mgr.h"
#include "tests/model/battle/headless_battle.h"

namespace tw_dungeon_scene {

using state = ns_scene_dungeon::enums::state_type;
using dungeon = ns_dungeon::dungeon_enum::index;
using scene_index = ns_scene::scene_enum::index;

class headless_dungeon {
 public:
  static constexpr float DT = 1.0f / 30.0f;

  explicit headless_dungeon(engine::app& in_app) : app_ref_(&in_app) {}

  // The tables, the starter party, the level unlocked and selected with in_keys keys, then the
  // dungeon's scene until its first reset ran; false when a step fails.
  bool enter(dungeon in_dungeon, int in_lv, std::int64_t in_keys = 5, int in_attack_lv = 300, std::uint64_t in_seed = 7) {
    if (!game_mgr::instance().did_load_json_data() && !game_mgr::instance().load_json_data()) return false;
    auto& place = ns_stage::stage_info_mgr::instance();
    if (!place.get_item(1)) place.add_item(1);
    tw_battle::headless_battle::starter_party();
    // A hero strong enough to clear the shipped first levels inside their limits.
    ns_unit::hero::hero_levelup_info_mgr_my::instance().add_item(ns_unit::hero::hero_enum::levelup_index::ATTACK,
                                                                 in_attack_lv);
    // The player's campaign deck, copied into the dungeon's set as the overview's deck panel does
    // (without an armour the hero fires nothing).
    ns_deck::deck_mgr::instance().deck_copy(scene_index::GAME, scene_of(in_dungeon), -1);
    game_random::instance().seed(in_seed);
    for (int lv = 1; lv <= in_lv; ++lv) unlock(in_dungeon, lv);
    select(in_dungeon, in_lv);
    const auto key = ns_dungeon::dungeon_mgr::instance().get_key_index(in_dungeon);
    if (in_keys > 0 && !ns_user::user_info_mgr::instance().add_goods(key, in_keys, false, "test")) return false;
    dungeon_ = in_dungeon;
    ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
    if (!scenes || !scenes->change_scene(scene_of(in_dungeon), false, false, false, false)) return false;
    for (int i = 0; i < 600 && !(scene() && scene()->is_ready()); ++i) step();
    return scene() && scene()->is_ready();
  }

  static scene_index scene_of(dungeon in_dungeon) {
    switch (in_dungeon) {
      case dungeon::DWARF: return scene_index::DUNGEON_DWARF;
      case dungeon::FLAME: return scene_index::DUNGEON_FLAME;
      case dungeon::GATE: return scene_index::DUNGEON_GATE;
      case dungeon::VORUN: return scene_index::DUNGEON_VORUN;
      default: return scene_index::NONE;
    }
  }
  static void unlock(dungeon in_dungeon, int in_lv) {
    switch (in_dungeon) {
      case dungeon::DWARF: ns_dungeon::dwarf::dungeon_dwarf_info_mgr::instance().add_item(in_lv); break;
      case dungeon::FLAME: ns_dungeon::flame::dungeon_flame_info_mgr::instance().add_item(in_lv); break;
      case dungeon::GATE: ns_dungeon::gate::dungeon_gate_info_mgr::instance().add_item(in_lv); break;
      case dungeon::VORUN: ns_dungeon::vorun::dungeon_vorun_info_mgr::instance().add_item(in_lv); break;
      default: break;
    }
  }
  static void select(dungeon in_dungeon, int in_lv) {
    switch (in_dungeon) {
      case dungeon::DWARF: ns_dungeon::dwarf::dungeon_dwarf_info_mgr::instance().set_select_lv(in_lv); break;
      case dungeon::FLAME: ns_dungeon::flame::dungeon_flame_info_mgr::instance().set_select_lv(in_lv); break;
      case dungeon::GATE: ns_dungeon::gate::dungeon_gate_info_mgr::instance().set_select_lv(in_lv); break;
      case dungeon::VORUN: ns_dungeon::vorun::dungeon_vorun_info_mgr::instance().set_select_lv(in_lv); break;
      default: break;
    }
  }
  std::int64_t keys() const {
    return ns_user::user_info_mgr::instance().get_goods(ns_dungeon::dungeon_mgr::instance().get_key_index(dungeon_));
  }

  // The dungeon scene on the controller object, whatever the dungeon.
  ns_scene_dungeon::scene_dungeon* scene() const {
    engine::game_object* obj = app_ref_ ? app_ref_->find(ns_scene::scene_builders::CONTROLLER_NAME) : nullptr;
    return obj ? obj->get_component<ns_scene_dungeon::scene_dungeon>() : nullptr;
  }
  template <class Scene>
  Scene* scene_as() const {
    return dynamic_cast<Scene*>(scene());
  }
  ns_scene_dungeon::controller_dungeon* controller() const { return scene() ? scene()->controller_dungeon() : nullptr; }
  // Calls in_do with the scene as its own dungeon class; in_none when it is none of them.
  template <class Do, class R>
  R with_scene(Do&& in_do, R in_none) const {
    ns_scene_dungeon::scene_dungeon* s = scene();
    if (auto* d = dynamic_cast<ns_scene_dungeon_dwarf::scene_dungeon_dwarf*>(s)) return in_do(*d);
    if (auto* f = dynamic_cast<ns_scene_dungeon_flame::scene_dungeon_flame*>(s)) return in_do(*f);
    if (auto* g = dynamic_cast<ns_scene_dungeon_gate::scene_dungeon_gate*>(s)) return in_do(*g);
    if (auto* v = dynamic_cast<ns_scene_dungeon_vorun::scene_dungeon_vorun*>(s)) return in_do(*v);
    return in_none;
  }
  state current() const {
    return with_scene(
        [](auto& in_scene) {
          const auto* b = in_scene.brain_concrete();
          return b ? b->current_state_type() : state::NONE;
        },
        state::NONE);
  }
  bool change(state in_type, state in_check) const {
    return with_scene([&](auto& in_scene) { return in_scene.change_state(in_type, in_check); }, false);
  }

  // One engine frame of in_dt seconds; the state it ends in is recorded when it changed.
  void step(float in_dt = DT) {
    ++frame_;
    app_ref_->run_frames(1, in_dt);
    const state now = current();
    if (seen.empty() || seen.back() != now) seen.push_back(now);
  }
  template <class Condition>
  bool run_until(Condition&& in_condition, int in_max_frames, float in_dt = DT) {
    for (int i = 0; i < in_max_frames; ++i) {
      step(in_dt);
      if (in_condition()) return true;
    }
    return false;
  }
  static int alive_enemies() { return tw_battle::headless_battle::alive(ns_team::team_enum::team_type::ENEMY_TEAM); }

  // The quest chain past the quest that opens the dwarf dungeon (its entry asks for it).
  static bool open_dwarf() {
    ns_quest::quest_info_mgr_saved_data at;
    at.current_index = static_cast<ns_quest::quest_enum::index>(ns_dungeon::dungeon_enum::QUEST_INDEX_DWARF + 1);
    return ns_quest::quest_info_mgr::instance().load_from_data(serializer::ObjectToByteArraySerialize(at));
  }

  std::vector<state> seen;
  dungeon dungeon_ = dungeon::NONE;
  std::int64_t frame_ = 0;

 private:
  engine::app* app_ref_;
};

}  // namespace tw_dungeon_scene
