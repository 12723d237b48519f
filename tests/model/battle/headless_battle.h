// The main stage run without a screen, as ./play runs it: the starter party repaired, the game's
// random source seeded, the GAME scene loaded and its main stage stepped frame by frame by the
// engine (fixed 1/30 s frames), so its states make the waves, fight them with the real rules,
// pay the rewards and advance the campaign. Counts deaths, cleared and failed waves as they
// happen, and hashes the battle's state, so a seeded run can be shown to repeat exactly.
// Shared by the battle tests and the battle benchmark; needs a running app whose composition
// root has registered its content and built its services.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/services/app/scene/ui/scene_builders.h"
#include "src/model/battle/objects/battle_mgr.h"
#include "src/model/battle/objects/team/team_abstract.h"
#include "src/model/battle/scene_game/brain.h"
#include "src/model/battle/scene_game/scene_game.h"
#include "src/model/battle/stage/stage_info_mgr.h"
#include "src/model/battle/unit/unit.h"
#include "src/model/battle/unit/unit_dead_data.h"
#include "src/services/game/game_mgr.h"
#include "src/framework/core/game_random.h"
#include "src/model/battle/unit/hero/hero_info_mgr.h"
#include "src/model/battle/unit/hero/hero_levelup_info_mgr.h"
#include "src/model/battle/unit/soldier/soldier_info_mgr.h"
#include "src/model/battle/party/party_info_mgr.h"
#include "src/features/login/state_enter_game.h"
#include "src/model/player/goods_enum.h"
#include "src/model/player/goods_mgr.h"

namespace tw_battle {

class headless_battle {
 public:
  using team = ns_team::team_enum::team_type;
  using state_type = ns_scene_game::enums::state_type;
  static constexpr float DT = 1.0f / 30.0f;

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

  // The tables, the starter party, the seed, then the GAME scene until its main stage has made
  // its first reset; false when a step fails.
  bool set_up(std::uint64_t in_seed) {
    if (!game_mgr::instance().did_load_json_data() && !game_mgr::instance().load_json_data()) return false;
    auto& place = ns_stage::stage_info_mgr::instance();
    if (!place.get_item(1)) place.add_item(1);
    starter_party();
    game_random::instance().seed(in_seed);
    ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
    if (!scenes || !scenes->change_scene(ns_scene::scene_enum::index::GAME, false, false, false, false)) return false;
    battle_mgr::instance().event_unit_dead.remove(this, &headless_battle::onUnitDead);
    battle_mgr::instance().event_unit_dead.add(this, &headless_battle::onUnitDead);
    for (int i = 0; i < 600 && !(scene() && scene()->is_ready()); ++i) app_.run_frames(1, DT);
    return scene() && scene()->is_ready();
  }

  // The party these battles are measured with: the hero DEVO, LENA and MOMO for a player who has
  // no soldier, and the first two soldiers owned in the GAME scene's party.
  static void starter_party() {
    using sidx = ns_unit::soldier::soldier_enum::index;
    auto& heroes = ns_unit::hero::hero_info_mgr_my::instance();
    if (!heroes.get_item(ns_unit::hero::hero_enum::index::DEVO)) heroes.add_item(ns_unit::hero::hero_enum::index::DEVO);
    auto& levelups = ns_unit::hero::hero_levelup_info_mgr_my::instance();
    if (!levelups.get_item(ns_unit::hero::hero_enum::levelup_index::ATTACK))
      levelups.add_item(ns_unit::hero::hero_enum::levelup_index::ATTACK, 1);
    ns_scene_login::state_enter_game::check_add_armor();
    auto& soldiers = ns_unit::soldier::soldier_info_mgr_my::instance();
    if (soldiers.count() == 0) {
      for (sidx s : {sidx::LENA, sidx::MOMO}) soldiers.add_item(s);
    }
    ns_party::party_info_mgr* party = ns_party::party_info_mgr::get_info_mgr(ns_team::team_enum::team_type::MY_TEAM);
    if (!party) return;
    // A soldier already in its slot stays (placing it there again is refused): the same party
    // however often this runs on a kept store.
    const ns_party::party_info* current = party->get_party_info(ns_scene::scene_enum::index::GAME, -1);
    int slot = 0;
    for (sidx index : soldiers.index_list()) {
      if (slot >= 2) break;
      const bool seated = current && current->get_party_soldier_index(slot) == index;
      if (seated || party->party_set(ns_scene::scene_enum::index::GAME, -1, slot, index)) ++slot;
    }
  }

  // One engine frame; a CLEAR or FAIL entered during it is counted.
  void step() {
    ++frame_;
    app_.run_frames(1, DT);
    const state_type now = state();
    if (now != last_state_) {
      if (now == state_type::CLEAR) ++clears;
      if (now == state_type::FAIL) ++fails;
      last_state_ = now;
    }
  }
  // Steps until the condition holds (true) or in_max_frames passed (false).
  template <class Condition>
  bool run_until(Condition&& in_condition, int in_max_frames) {
    for (int i = 0; i < in_max_frames; ++i) {
      step();
      if (in_condition()) return true;
    }
    return false;
  }

  ns_scene_game::scene_game* scene() const {
    engine::game_object* obj = app_.find(ns_scene::scene_builders::CONTROLLER_NAME);
    return obj ? obj->get_component<ns_scene_game::scene_game>() : nullptr;
  }
  state_type state() const {
    const ns_scene_game::scene_game* s = scene();
    const ns_scene_game::brain* b = s ? s->brain_concrete() : nullptr;
    return b ? b->current_state_type() : state_type::NONE;
  }
  static std::string gold() {
    const auto* g = ns_goods::goods_mgr::instance().get_value_infinity(
        ns_reward::reward_enum::type::GOODS, static_cast<int>(ns_goods::goods_enum::goods_type::GOLD));
    return g ? g->ToString() : "0";
  }
  static int alive(team in_team) {
    const ns_team::team_abstract* side = battle_mgr::instance().get_team(in_team);
    return side ? side->get_alive_unit_count(false, false) : 0;
  }
  // The campaign position, the gold and every unit's id, position and health, folded (FNV-1a).
  static std::uint64_t state_hash() {
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](const std::string& in_text) {
      for (unsigned char c : in_text) h = (h ^ c) * 1099511628211ull;
      h = (h ^ 0xffu) * 1099511628211ull;
    };
    const auto& place = ns_stage::stage_info_mgr::instance();
    mix(std::to_string(place.current_chapter()) + "-" + std::to_string(place.current_stage()) + "-" +
        std::to_string(place.current_wave()));
    mix(gold());
    for (team side : {team::MY_TEAM, team::ENEMY_TEAM}) {
      const ns_team::team_abstract* t = battle_mgr::instance().get_team(side);
      if (!t) continue;
      for (int id : t->unit_index_list()) {
        const ns_unit::unit* u = t->get_unit(id);
        if (!u) continue;
        char line[96];
        std::snprintf(line, sizeof line, "%d %.4f %.4f %d", id, u->x(), u->y(), static_cast<int>(u->current_state_type()));
        mix(line);
        mix(u->hp() ? u->hp()->ToString() : "-");
      }
    }
    return h;
  }
  std::int64_t frame() const { return frame_; }

  bool onUnitDead(const ns_unit::unit_dead_data* in_data) {
    deaths.push_back({frame_, in_data->team(), in_data->unit_id()});
    return true;
  }

  std::vector<death> deaths;
  int clears = 0;
  int fails = 0;

 private:
  engine::app& app_;
  std::int64_t frame_ = 0;
  state_type last_state_ = state_type::NONE;
};

}  // namespace tw_battle
