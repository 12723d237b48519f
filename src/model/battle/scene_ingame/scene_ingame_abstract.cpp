/*
 * Runs the life of a battle scene: start launches the init routine, which builds the helpers, lets
 * init_internal set up the concrete scene and performs the first reset. After that do_update
 * advances the camera, the hero speed ramp and the brain's state, while update_game steps the two
 * teams. reset returns the fight to its intro and can stamp a start time, from which wait_delay
 * works out how long the loading screen still has to stay. dispose tears down the controller, the
 * shared pools and the helpers once.
 */
#include "src/model/battle/scene_ingame/scene_ingame_abstract.h"

#include "engine/core/app.h"
#include "src/services/app/loading/loading_mgr.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/services/app/shell/camera_mgr.h"
#include "src/framework/widget/ui_raycast_mgr.h"
#include "src/model/battle/objects/battle_mgr.h"
#include "src/model/battle/objects/buff/buff_pool.h"
#include "src/model/battle/objects/bullet/bullet_mgr.h"
#include "src/model/battle/objects/effect/effect_mgr.h"
#include "src/model/battle/objects/equipment_sub/equipment_sub_pool.h"
#include "src/model/battle/objects/particle/particle_mgr.h"
#include "src/model/battle/objects/team/team_abstract.h"
#include "src/model/battle/scene_ingame/brain_abstract.h"
#include "src/model/battle/scene_ingame/camera_move.h"
#include "src/model/battle/scene_ingame/controller_abstract.h"
#include "src/model/battle/scene_ingame/hero_vel_accel.h"
#include "src/model/battle/stage/stage_mgr.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/model/battle/unit/unit_pool.h"
#include "src/services/game/game_event_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/game_mgr.h"
#include "src/services/net/session.h"

namespace ns_scene_ingame {

scene_ingame_abstract::scene_ingame_abstract() = default;
scene_ingame_abstract::~scene_ingame_abstract() = default;

// Null without a brain, which reset_basic_info treats as a failed reset.
game_data_abstract* scene_ingame_abstract::game_data() const { return brain_ ? brain_->game_data() : nullptr; }

// Remaining part of the minimum reset time: a reset stamped at 100 and queried at 100.4 leaves
// MIN_RESET_TIME - 0.4. The result can be negative, meaning no wait is left. Reading it clears the
// stamp, so the remainder can be fetched only once per reset.
float scene_ingame_abstract::wait_delay() {
  const float now = static_cast<float>(app().unscaled_time());
  const float left = reset_start_time_ - now + MIN_RESET_TIME;
  reset_start_time_ = 0.0f;
  return left;
}

void scene_ingame_abstract::start() { start_routine(init()); }

engine::routine scene_ingame_abstract::init() {
  if (ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance()) {
    const float delay = scenes->wait_delay();
    if (delay > 0.0f) co_await engine::wait_seconds_unscaled{delay};
  }
  camera_move_ = ns_custom::callback::CustomCallback::make<camera_move>(true);
  camera_move_->add_event();
  hero_vel_accel_ = ns_custom::callback::CustomCallback::make<hero_vel_accel>(true);
  hero_vel_accel_->add_event();
  co_await engine::next_frame{};
  loading_mgr::instance().refresh_camera();
  ns_raycast::ui_raycast_mgr::instance().reset();
  ns_camera::camera_mgr::instance().re_init();
  // do_update does nothing while the error flag is set, so a flag left over from earlier would
  // keep this scene frozen.
  game_info_mgr::instance().set_is_error(false);
  co_await engine::next_frame{};
  check_exception();
  init_internal();
  // Has to follow init_internal, because reset gives up when there is no controller. Passing false
  // skips the loading screen and the time stamp.
  reset(false);
  is_ready_ = true;
}

bool scene_ingame_abstract::do_update() {
  if (!brain_ || !controller_) return false;
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  game_info_mgr& info = game_info_mgr::instance();
  // These cases leave the camera alone, whereas the plain pause below also stops its tween.
  if ((scenes && scenes->is_changing()) || info.is_pause_but_time_passed() || info.is_error()) return false;
  if (info.is_pause()) {
    ns_camera::camera_mgr::instance().stop_tween();
    return false;
  }
  const float elapsed = game_mgr::instance().time_elapsed();
  // Written as a negated comparison so that a NaN is rejected along with zero and negative times.
  if (!(elapsed > 0.0f)) return false;
  // Camera and walking speed advance before the brain, so its state works with this frame's
  // values.
  update_camera_move(elapsed);
  update_hero_vel_accel(elapsed);
  brain_->update_state(elapsed);
  return true;
}

// My team is stepped before the enemy's. A missing team is skipped and the result is still true;
// only a missing controller gives false.
bool scene_ingame_abstract::update_game(float in_time_elapsed, bool in_need_update_cooltime) {
  if (!controller_) return false;
  battle_mgr& battle = battle_mgr::instance();
  if (ns_team::team_abstract* mine = battle.my_team()) update_team(mine, in_time_elapsed, in_need_update_cooltime);
  if (ns_team::team_abstract* enemy = battle.enemy_team()) update_team(enemy, in_time_elapsed, in_need_update_cooltime);
  return true;
}

bool scene_ingame_abstract::update_team(ns_team::team_abstract* in_team, float in_time_elapsed,
                                        bool in_need_update_cooltime) const {
  return in_team && in_team->update(in_time_elapsed, in_need_update_cooltime);
}

bool scene_ingame_abstract::update_camera_move(float in_time_elapsed) const {
  return camera_move_ && camera_move_->update(in_time_elapsed);
}

bool scene_ingame_abstract::update_hero_vel_accel(float in_time_elapsed) const {
  return hero_vel_accel_ && hero_vel_accel_->update(in_time_elapsed);
}

bool scene_ingame_abstract::reset(bool in_use_reset_time) {
  if (!controller_) return false;
  // Checked before anything is touched: when a new login is due, the current fight is left as it
  // is and the relogin takes over.
  if (ns_network::session::instance().need_relogin()) {
    game_mgr::instance().relogin(false);
    return false;
  }
  // The data and controller are reset before the events below go out; if the brain, controller or
  // game data is missing, none of them is sent.
  if (!reset_basic_info(true)) return false;
  game_event_mgr& hub = game_event_mgr::instance();
  hub.dispatch_goods_visible(true, false);
  hub.dispatch_game_state_set(game_enum::state::INTRO);
  ns_bullet::bullet_mgr::instance().dispatch_reset();
  ns_particle::particle_mgr::instance().dispatch_reset(-1);
  ns_effect::effect_mgr::instance().dispatch_remove(ns_effect::effect_enum::type::NONE);
  ns_effect::effect_mgr::instance().dispatch_reset_damage_string();
  if (in_use_reset_time) {
    // Starts the minimum display time that wait_delay measures; unscaled time keeps it independent
    // of the game speed.
    reset_start_time_ = static_cast<float>(app().unscaled_time());
    loading_mgr::instance().show_loading(true, RESET_LOADING_DELAY);
    loading_mgr::instance().show_indicator();
  } else {
    reset_start_time_ = 0.0f;
  }
  refresh_sound();
  // Comes last, so the state chosen here starts after the bullets, particles and effects have been
  // told to reset.
  set_state_after_reset(in_use_reset_time);
  return true;
}

// With false the game data keeps its numbers and only the controller and the ingame info are
// reset. reset_count_ rises only when the reset goes through, not on the early return.
bool scene_ingame_abstract::reset_basic_info(bool in_is_reset_all) {
  game_data_abstract* data = game_data();
  if (!controller_ || !brain_ || !data) return false;
  if (in_is_reset_all) data->reset();
  controller_->reset();
  ns_unit::unit_mgr::instance().set_need_check_tuto_after_attack(true);
  game_event_mgr::instance().dispatch_reset_ingame_info();
  ++reset_count_;
  return true;
}

void scene_ingame_abstract::dispose() {
  if (did_dispose_) return;
  // Set before the teardown begins, so a second call, even one made from within it, returns at
  // once.
  did_dispose_ = true;
  scene_abstract::dispose();
  // The controller goes before the pools are emptied. Once it is null, do_update, update_game and
  // reset all return false, so late calls do not reach a half-dismantled scene.
  if (controller_) {
    controller_->dispose();
    controller_.reset();
  }
  ns_unit::unit_mgr::instance().set_parent_transform(nullptr);
  battle_mgr::instance().set_is_sleep_mode(false);
  ns_camera::camera_mgr::instance().reset();
  ns_stage::stage_mgr::instance().try_cooltime_stop();
  ns_buff::buff_pool::instance().dispose();
  ns_equipment_sub::equipment_sub_pool::instance().dispose();
  ns_unit::unit_pool::instance().dispose();
  game_info_mgr::instance().battle_end();
  // Null if dispose comes before init has got past its opening wait; update_camera_move and
  // update_hero_vel_accel test for the same case.
  if (camera_move_) {
    camera_move_->dispose();
    camera_move_.reset();
  }
  if (hero_vel_accel_) {
    hero_vel_accel_->dispose();
    hero_vel_accel_.reset();
  }
}

}  // namespace ns_scene_ingame
