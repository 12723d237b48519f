/*
 * Runs one raid attempt as a chain of scene states: enter does a state's one-time work, execute is
 * polled with the elapsed time, and change_state moves the scene on. The three making states share
 * util_make, which spreads unit creation over updates and tells them when to go on. CLEAR and FAIL
 * store the damage in the raid model and RESULT reads it back from there, so one of them must run
 * first. Timers and flags live in the state objects and outlast a visit, which is why enter sets
 * them back before execute relies on them.
 */
#include "src/features/raid/scene/states.h"

#include "engine/core/app.h"
#include "src/features/raid/nightcat/raid_nightcat_mgr.h"
#include "src/features/raid/scene/controller.h"
#include "src/features/raid/scene/scene_raid_nightcat.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/battle/objects/battle_mgr.h"
#include "src/model/battle/objects/global_buff/global_buff_mgr.h"
#include "src/model/battle/objects/team/team_abstract.h"
#include "src/model/battle/objects/team/util_team_abstract.h"
#include "src/model/battle/scene_ingame/scene_leave.h"
#include "src/model/battle/unit/soldier/soldier_mgr.h"
#include "src/model/battle/unit/unit.h"
#include "src/model/player/user_info_mgr.h"
#include "src/services/app/loading/loading_mgr.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/services/app/shell/camera_mgr.h"
#include "src/services/game/game_event_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/game_mgr.h"
#include "src/services/net/session.h"

namespace ns_scene_raid_nightcat {

namespace {

using team = ns_team::team_enum::team_type;
using number = lib_infinity_number::infinity_number;

// Null stands both for no scene and for a scene without a controller, so one test in a caller
// covers the two cases.
controller* controller_of(const scene_raid_nightcat* in_scene) {
  return in_scene ? in_scene->controller_concrete() : nullptr;
}

const ns_team::util_team_abstract* util_team(team in_team) { return battle_mgr::instance().get_util_team(in_team); }

// False when the side has no helper object. The making states ignore the answer, so a missing side
// does not hold up the chain.
bool reset_units(team in_team) {
  const ns_team::util_team_abstract* util = util_team(in_team);
  return util && util->reset_units();
}

// The loading screens taken down as a battle scene shows itself.
void hide_loading() {
  const loading_mgr& loading = loading_mgr::instance();
  loading.hide_loading(true);
  loading.hide_transition_tween(0.5f);
  loading.hide_indicator();
}

// The container's reservations made afresh; a refusal sends the player back to the main game.
void reserve(ns_team::team_abstract* in_team) {
  // A missing team is skipped quietly; only a refused reservation leaves the raid.
  if (in_team && !in_team->make_reserved_items(true)) game_mgr::instance().enter_game();
}

// The attempt's damage into the raid model; a damage that cannot be told is kept as none (0).
void write_damage(const std::optional<number>& in_damage) {
  // Written even when the damage is unknown, so that a figure left by an earlier attempt cannot be
  // reported by state_result.
  ns_raid_nightcat::raid_nightcat_mgr::instance().set_monster_damage(in_damage ? *in_damage : number());
}

}  // namespace

// The budget counts frame durations, not the time really spent making units: delta is read once
// and added after each unit. At 0.2 s a frame the sum runs 0.2, 0.4, 0.6, so three units are made
// before it passes 0.5; at 0.6 s a frame only one is. Without a current app delta is 0, the budget
// is never passed, and the loop runs until no unit can be made.
bool util_make::make_item(ns_team::team_abstract* in_team, bool in_is_first, float* io_pos_x) {
  if (!in_team) return false;
  const engine::app* a = engine::app::current();
  const float delta = a ? a->delta_time() : 0.0f;
  float sum = 0.0f;
  while (true) {
    const float x = io_pos_x ? *io_pos_x : 0.0f;
    // Used-up reservations and a failed unit give the same false, and the callers take both as the
    // end of the making.
    if (!in_team->make_reserved_item(false, in_is_first, x)) return false;
    // Cleared through the pointer, so the units made in later updates also get 0, not only those
    // in this call.
    if (io_pos_x) *io_pos_x = 0.0f;
    sum += delta;
    if (sum > FRAME_BUDGET) return true;
  }
}

// --- BRIDGE ---

void state_bridge::enter(scene_raid_nightcat* in_scene) {
  if (!in_scene) return;
  total_time_ = 0.0f;
  // The time and the target must be set before the state is entered, since they are judged here. A
  // time of zero or less hops at once, without waiting for an update.
  if (next_state_ == enums::state_type::NONE || time_ <= 0.0f) go_next_state(in_scene);
}

void state_bridge::execute(scene_raid_nightcat* in_scene, float in_time_elapsed) {
  if (!in_scene) return;
  // The step is added before the test: with a time of 1.0 and steps of 0.4 the hop comes on the
  // third update, at 1.2.
  total_time_ += use_origin_time_ ? game_mgr::instance().time_elapsed_origin() : in_time_elapsed;
  if (total_time_ >= time_) go_next_state(in_scene);
}

void state_bridge::exit(scene_raid_nightcat* in_scene) {
  if (!in_scene) return;
  // Both settings serve one hop only, so a later visit cannot reuse an old target. The choice of
  // clock is not cleared and carries over.
  time_ = 0.0f;
  next_state_ = enums::state_type::NONE;
}

bool state_bridge::go_next_state(scene_raid_nightcat* in_scene) const {
  return in_scene && in_scene->change_state(next_state_, enums::state_type::NONE);
}

// --- SETTING ---

void state_setting::enter(scene_raid_nightcat* in_scene) {
  const controller* c = controller_of(in_scene);
  if (!c) return;
  c->reset_team(team::ENEMY_TEAM);
  for (team side : {team::MY_TEAM, team::ENEMY_TEAM}) {
    // Outside PvP the enemy side is refused: its team-wide buffs are cleared instead.
    if (!c->refresh_global_buff(side)) ns_global_buff::global_buff_mgr::instance().reset(side);
  }
  // Has to follow the loop, because the recomputed game data must take in the buffs just refreshed
  // or cleared.
  c->refresh_game_data_after_global_buff_setting();
  in_scene->change_state(enums::state_type::MAKE_MY_TEAM, enums::state_type::SETTING);
}

// --- MAKE_MY_TEAM ---

void state_make_my_team::enter(scene_raid_nightcat* in_scene) {
  if (!in_scene) return;
  game_info_mgr& info = game_info_mgr::instance();
  // From the second battle on, an unchanged party keeps its standing units: nothing is reserved,
  // and the state is left from within enter.
  if (!in_scene->is_first_game_in_this_session() && !info.need_change_ingame()) {
    if (const ns_team::util_team_abstract* util = util_team(team::MY_TEAM)) util->reset_units_stat();
    in_scene->change_state(enums::state_type::MAKE_OTHER_TEAM, enums::state_type::MAKE_MY_TEAM);
    return;
  }
  // Cleared only on the path that rebuilds the party, so the request is used up by the rebuild it
  // asked for and the next attempt can take the short path.
  info.set_need_change_ingame(false);
  reserve(battle_mgr::instance().my_team());
}

void state_make_my_team::execute(scene_raid_nightcat* in_scene, float in_time_elapsed) {
  (void)in_time_elapsed;
  if (!in_scene) return;
  if (util_make::make_item(battle_mgr::instance().my_team(), true)) return;
  // Reached only when no unit is left to make, so the reset covers the whole party and the soldier
  // list event is not sent for a half-made one.
  reset_units(team::MY_TEAM);
  ns_unit::soldier::soldier_mgr::instance().dispatch_ingame_list_make(team::MY_TEAM);
  in_scene->change_state(enums::state_type::MAKE_OTHER_TEAM, enums::state_type::MAKE_MY_TEAM);
}

// --- MAKE_OTHER_TEAM ---

void state_make_other_team::enter(scene_raid_nightcat* in_scene) {
  if (!controller_of(in_scene)) return;
  ns_team::team_abstract* other = battle_mgr::instance().other_team();
  // With no allied container nothing is reserved; make_item then returns false on the first update
  // and execute goes straight on to the enemy team.
  if (!other) return;
  did_error_ = false;
  reserve(other);
}

void state_make_other_team::execute(scene_raid_nightcat* in_scene, float in_time_elapsed) {
  (void)in_time_elapsed;
  if (!in_scene || did_error_) return;
  if (util_make::make_item(battle_mgr::instance().other_team(), true)) return;
  reset_units(team::OTHER_TEAM);
  in_scene->change_state(enums::state_type::MAKE_ENEMY_TEAM, enums::state_type::MAKE_OTHER_TEAM);
}

// --- MAKE_ENEMY_TEAM ---

void state_make_enemy_team::enter(scene_raid_nightcat* in_scene) {
  if (!controller_of(in_scene)) return;
  reserve(battle_mgr::instance().enemy_team());
  const ns_camera::camera_mgr& cameras = ns_camera::camera_mgr::instance();
  // The position is worked out once, on entry, and kept in pos_x_ until the first unit takes it.
  // Without a camera view it is 0.
  const auto rect = cameras.camera_rect();
  if (!rect) {
    pos_x_ = 0.0f;
  } else if (in_scene->is_first_game_in_this_session()) {
    pos_x_ = util_mgr::instance().interpolate(rect->left(), rect->right(), enums::MONSTER_POS_RATIO);
  } else {
    // Five units beyond the right edge: with a view from -10 to 10 the boss is made at x 15, out
    // of sight until the camera moves.
    pos_x_ = rect->right() + 5.0f;
  }
}

void state_make_enemy_team::execute(scene_raid_nightcat* in_scene, float in_time_elapsed) {
  (void)in_time_elapsed;
  if (!in_scene) return;
  // The member itself is passed, so make_item's clearing lasts between updates; once the first
  // unit is made, pos_x() reads 0.
  if (util_make::make_item(battle_mgr::instance().enemy_team(), in_scene->is_first_game_in_this_session(), &pos_x_)) {
    return;
  }
  reset_units(team::ENEMY_TEAM);
  in_scene->change_state(enums::state_type::MAKE_ETC, enums::state_type::MAKE_ENEMY_TEAM);
}

void state_make_enemy_team::exit(scene_raid_nightcat* in_scene) {
  const controller* c = controller_of(in_scene);
  // The pan belongs to later battles only, where the boss was placed outside the view. On the
  // first one it already stands inside.
  if (c && !in_scene->is_first_game_in_this_session()) c->camera_move();
}

// --- MAKE_ETC ---

void state_make_etc::enter(scene_raid_nightcat* in_scene) {
  if (!controller_of(in_scene)) return;
  hide_loading();
  in_scene->change_state(enums::state_type::READY, enums::state_type::MAKE_ETC);
}

// --- READY ---

void state_ready::enter(scene_raid_nightcat* in_scene) {
  if (!in_scene) return;
  did_next_scene_ = false;
  time_ = 0.0f;
  if (!ns_user::user_info_mgr::instance().key_raid_sub(1, true, "battle")) {
    // The wallet has shown its shortage popup; nothing was spent.
    did_next_scene_ = true;
    game_mgr::instance().enter_game();
    return;
  }
  game_event_mgr& hub = game_event_mgr::instance();
  hub.dispatch_skill_control_refresh();
  hub.dispatch_game_state_set(game_enum::state::BATTLE);
  hub.dispatch_text_show(game_enum::text_type::START);
  hide_loading();
}

void state_ready::execute(scene_raid_nightcat* in_scene, float in_time_elapsed) {
  (void)in_time_elapsed;
  if (!in_scene || did_next_scene_) return;
  time_ += game_mgr::instance().time_elapsed_origin();
  // With TOTAL_TIME at 0 the first update already passes this test, even with a step of 0, so the
  // battle starts one update after entry and not inside enter.
  if (time_ < TOTAL_TIME) return;
  did_next_scene_ = true;
  in_scene->change_state(enums::state_type::BATTLE, enums::state_type::READY);
}

// --- BATTLE ---

void state_battle::enter(scene_raid_nightcat* in_scene) {
  if (!controller_of(in_scene)) return;
  game_info_mgr::instance().battle_start();
  for (team side : {team::MY_TEAM, team::ENEMY_TEAM, team::OTHER_TEAM}) {
    if (const ns_team::util_team_abstract* util = util_team(side)) util->battle_start();
  }
  // The clock and the end checker are members that outlive the battle; without these resets a new
  // attempt would carry on from the last one.
  util_battle_time_.reset(false, enums::TIME);
  util_game_end_checker_.reset();
}

void state_battle::execute(scene_raid_nightcat* in_scene, float in_time_elapsed) {
  controller* c = controller_of(in_scene);
  if (!c) return;
  // Time is tested before the end checker, so a boss that falls just as time runs out still counts
  // as a fail. state_fail then finds no living boss and reports its full hp.
  if (util_battle_time_.update(in_time_elapsed)) {
    // Time-up always loses; the damage dealt is still reported.
    c->set_fail();
    return;
  }
  // Once the checker reports an end, the scene is not advanced any further in this update.
  if (util_game_end_checker_.update(in_time_elapsed, c)) return;
  in_scene->update_game(in_time_elapsed, true);
}

void state_battle::exit(scene_raid_nightcat* in_scene) {
  if (in_scene) game_info_mgr::instance().battle_end();
}

// --- CLEAR, FAIL ---

void state_end_abstract::enter(scene_raid_nightcat* in_scene) {
  if (!in_scene) return;
  did_next_scene_ = false;
  did_error_ = false;
  time_ = 0.0f;
  // Tested before anything is written: on an error the raid model keeps the damage it held, no
  // caption is sent, and did_error_ keeps execute from asking for RESULT.
  if (game_info_mgr::instance().is_error()) {
    did_error_ = true;
    ns_network::session::instance().server_error(error_reason());
    return;
  }
  // The damage is taken before the units are reset, because state_fail works it out from the boss
  // still standing and its current hp.
  write_damage(damage());
  battle_mgr::instance().reset_units_state();
  game_event_mgr::instance().dispatch_text_show(caption());
}

void state_end_abstract::execute(scene_raid_nightcat* in_scene, float in_time_elapsed) {
  (void)in_time_elapsed;
  if (!in_scene || did_next_scene_ || did_error_) return;
  time_ += game_mgr::instance().time_elapsed_origin();
  if (time_ < TARGET_TIME) return;
  // Set before the change so that RESULT is asked for once, even if another update reaches this
  // state.
  did_next_scene_ = true;
  in_scene->change_state(enums::state_type::RESULT, own_type());
}

std::optional<number> state_clear::damage() const {
  const number* start = ns_raid_nightcat::raid_nightcat_mgr::instance().monster_hp();
  // Without a known starting hp there is no figure, and write_damage stores an empty one.
  if (!start) return std::nullopt;
  return *start;
}

std::optional<number> state_fail::damage() const {
  const number* start = ns_raid_nightcat::raid_nightcat_mgr::instance().monster_hp();
  if (!start) return std::nullopt;
  // A copy, because sub works in place and the model's starting hp must stay as it is.
  number left = *start;
  const ns_team::util_team_abstract* enemy = util_team(team::ENEMY_TEAM);
  const ns_unit::unit* boss = enemy ? enemy->get_alive_unit() : nullptr;
  // No boss standing: the allies finished it after the hero fell, so all of its hp was dealt.
  if (!boss) return left;
  // A boss that stands but has no readable hp gives no figure, unlike a fallen one, which counts
  // in full.
  if (!boss->hp()) return std::nullopt;
  // Starting hp of 1000 with 350 left on the boss gives 650.
  left.sub(boss->hp(), false, true);
  return left;
}

// --- RESULT ---

void state_result::enter(scene_raid_nightcat* in_scene) {
  if (!in_scene || !in_scene->game_data()) return;
  ns_raid_nightcat::raid_nightcat_mgr& raid = ns_raid_nightcat::raid_nightcat_mgr::instance();
  // No damage, nothing to report: the boss's hp is not even asked for.
  if (raid.monster_damage().is_empty()) return;
  // The pointer leads to the figure held in the raid model, the one CLEAR or FAIL wrote, not to a
  // local copy.
  raid.set_result(&raid.monster_damage());
}

// --- SCENE_CHANGE ---

void state_scene_change::enter(scene_raid_nightcat* in_scene) {
  if (in_scene) time_ = 0.0f;
}

void state_scene_change::execute(scene_raid_nightcat* in_scene, float in_time_elapsed) {
  // The shared step does the leaving; this state only keeps the clock between updates and supplies
  // the 5-second cap.
  if (in_scene) ns_scene_ingame::scene_leave::step(*in_scene, time_, in_time_elapsed, MAX_TIME);
}

}  // namespace ns_scene_raid_nightcat
