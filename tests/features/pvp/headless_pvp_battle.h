// The PvP battle run without a screen, as ./play runs it once the opponent is loaded: the starter
// party, the main stage passed far enough and PvP keys held, the player's own save loaded into the
// opponent stores as the opponent (with a server record), then the PVP_BASIC scene loaded and
// stepped frame by frame by the engine (fixed 1/30 s frames) with the game's random source
// seeded. Another battle in the same scene starts as the game starts it: the opponent loaded
// again and the game-reset event. Records the states the frames saw. Shared by the PvP scene's
// tests and the battle benchmark; needs a running app whose composition root has registered its
// content and built its services and player data, and a game server address (the requests wait
// in the client's queue).
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "src/features/pvp/pvp_basic_mgr.h"
#include "src/features/pvp/scene/scene_pvp_basic.h"
#include "src/framework/core/game_random.h"
#include "src/model/battle/stage/stage_info_mgr.h"
#include "src/model/player/user_info_mgr.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/services/app/scene/ui/scene_builders.h"
#include "src/services/game/game_event_mgr.h"
#include "src/services/game/game_mgr.h"
#include "src/services/save/save_data_enum.h"
#include "src/services/save/save_data_interface.h"
#include "src/services/save/save_data_mgr.h"
#include "src/services/save/util_server.h"
#include "tests/model/battle/headless_battle.h"

namespace tw_pvp {

class headless_pvp_battle {
 public:
  using pvp_state = ns_scene_pvp_basic::enums::state_type;
  static constexpr float DT = 1.0f / 30.0f;
  static constexpr int KEYS = 1000;

  explicit headless_pvp_battle(engine::app& in_app) : app_(in_app) {}

  // The player, the opponent and the scene until its first reset; false when a step fails.
  bool set_up(std::uint64_t in_seed) {
    if (!game_mgr::instance().did_load_json_data() && !game_mgr::instance().load_json_data()) return false;
    tw_battle::headless_battle::starter_party();
    auto& place = ns_stage::stage_info_mgr::instance();
    if (!place.get_item(1)) place.add_item(1);
    place.get_item(1)->chapter = 3;  // PvP opens past chapter 2
    place.get_item(1)->stage = 1;
    ns_user::user_info_mgr::instance().add_goods(ns_goods::goods_enum::goods_type::KEY_PVP_BASIC, KEYS, false, "t");
    if (!load_mirror_opponent()) return false;
    game_random::instance().seed(in_seed);
    ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
    if (!scenes || !scenes->change_scene(ns_scene::scene_enum::index::PVP_BASIC, false, false, false, false)) return false;
    for (int i = 0; i < 600 && !(scene() && scene()->is_ready()); ++i) step();
    std::erase(seen, pvp_state::NONE);  // the frames before the scene's first reset
    return scene() && scene()->is_ready();
  }

  // The opponent: the player's own save through the opponent stores, with a server record.
  static bool load_mirror_opponent() {
    ns_save_data::save_data_mgr* saves = ns_save_data::save_data_mgr::instance();
    if (!saves) return false;
    ns_save_data::util_server::blob_table table;
    for (auto kind : ns_save_data::save_data_enum::enemy_order()) {
      if (ns_save_data::save_data_interface* mine = saves->get_item(kind)) table.add(kind, mine->save_to_data());
    }
    if (!saves->load_all_enemy(ns_save_data::util_server::make_save_text(table))) return false;
    auto& enemy = ns_pvp_basic::pvp_basic_mgr::instance().enemy_info();
    enemy.uid = "opponent-1";
    enemy.name = "Rival";
    return true;
  }

  // Another battle in this scene: the opponent loaded again, then the game reset.
  bool next_battle() {
    if (!load_mirror_opponent()) return false;
    seen.clear();
    return game_event_mgr::instance().dispatch_game_reset();
  }

  void step() {
    ++frame_;
    app_.run_frames(1, DT);
    const pvp_state now = state();
    if (seen.empty() || seen.back() != now) seen.push_back(now);
  }
  template <class Condition>
  bool run_until(Condition&& in_condition, int in_max_frames) {
    for (int i = 0; i < in_max_frames; ++i) {
      step();
      if (in_condition()) return true;
    }
    return false;
  }
  // Steps until the battle's result is handed over; false when it is not within a minute.
  bool run_to_result() {
    return run_until([this] { return is_result(state()); }, static_cast<int>(60.0f / DT));
  }
  static bool is_result(pvp_state in_state) {
    return in_state == pvp_state::CLEAR_RESULT || in_state == pvp_state::FAIL_RESULT;
  }
  bool saw(pvp_state in_state) const { return std::find(seen.begin(), seen.end(), in_state) != seen.end(); }

  ns_scene_pvp_basic::scene_pvp_basic* scene() const {
    engine::game_object* obj = app_.find(ns_scene::scene_builders::CONTROLLER_NAME);
    return obj ? obj->get_component<ns_scene_pvp_basic::scene_pvp_basic>() : nullptr;
  }
  pvp_state state() const {
    const auto* s = scene();
    const auto* b = s ? s->brain_concrete() : nullptr;
    return b ? b->current_state_type() : pvp_state::NONE;
  }
  std::int64_t frame() const { return frame_; }

  // The states the frames saw since the scene's first reset (or the last next_battle), each once
  // per stretch.
  std::vector<pvp_state> seen;

 private:
  engine::app& app_;
  std::int64_t frame_ = 0;
};

}  // namespace tw_pvp
