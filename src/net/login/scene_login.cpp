/*
 * Drives the login as a state machine whose steps are requests to the shared session. start()
 * subscribes to the session's events and then runs init(), which resets the session and enters
 * IP_GET. From there enter() sends the step's request, the session raises an event, and the
 * handler calls change_state(), usually naming the state it expects so that a late answer moves
 * nothing. The save-data step goes on through a callback instead of an event, and update() times
 * the address and version steps.
 */
#include "src/net/login/scene_login.h"

#include "engine/core/app.h"
#include "src/app/loading/loading_mgr.h"
#include "src/app/popup/popup_mgr.h"
#include "src/app/scene/scene_mgr.h"
#include "src/core/game/game_event_mgr.h"
#include "src/core/game/game_info_mgr.h"
#include "src/net/game_connect_mgr.h"
#include "src/net/session.h"

namespace ns_scene_login {

void scene_login::start() {
  // Subscribes before init() sends the first request, so that its answer finds a listener.
  add_event();
  start_routine(init());
}

engine::routine scene_login::init() {
  // The rest runs a frame later; until then state_ is NONE and update() counts nothing.
  co_await engine::next_frame{};
  loading_mgr& loading = loading_mgr::instance();
  loading.refresh_camera();
  loading.hide_loading(false);
  loading.hide_transition();
  game_event_mgr::instance().dispatch_loading_progress(1);
  ns_network::session& session = ns_network::session::instance();
  // Must come before the first request: after a server error the packet client refuses requests
  // until this reset takes it out of its error state.
  session.reset();
  session.check_add_event();
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  // Runs only when another scene came before this one, as after a relogin; on a first start the
  // previous index is NONE.
  if (scenes && scenes->prev_scene_index() != ns_scene::scene_enum::index::NONE) check_exception();
  change_state(state_type::IP_GET, state_type::NONE);
}

bool scene_login::add_event() {
  if (!scene_abstract::add_event()) return false;
  ns_network::session& s = ns_network::session::instance();
  s.event_ip_get_succ.add(this, &scene_login::onIpGetSucc);
  s.event_version_get_succ.add(this, &scene_login::onVersionGetSucc);
  s.event_maintenance_check_succ.add(this, &scene_login::onMaintenanceCheckSucc);
  s.event_account_make.add(this, &scene_login::onAccountMake);
  s.event_account_make_succ.add(this, &scene_login::onAccountMakeSucc);
  s.event_login_succ.add(this, &scene_login::onLoginSucc);
  s.event_basic_info_get_succ.add(this, &scene_login::onBasicInfoGetSucc);
  return true;
}

// The session is process-wide and outlives the scene, so each handler added in add_event() is
// taken off here. A new event needs a line in both.
bool scene_login::remove_event() {
  if (!scene_abstract::remove_event()) return false;
  ns_network::session& s = ns_network::session::instance();
  s.event_ip_get_succ.remove(this, &scene_login::onIpGetSucc);
  s.event_version_get_succ.remove(this, &scene_login::onVersionGetSucc);
  s.event_maintenance_check_succ.remove(this, &scene_login::onMaintenanceCheckSucc);
  s.event_account_make.remove(this, &scene_login::onAccountMake);
  s.event_account_make_succ.remove(this, &scene_login::onAccountMakeSucc);
  s.event_login_succ.remove(this, &scene_login::onLoginSucc);
  s.event_basic_info_get_succ.remove(this, &scene_login::onBasicInfoGetSucc);
  return true;
}

// Refuses NONE, the current state and a mismatch with the expected state. For example, a second
// version answer during MAINTENANCE_CHECK expects VERSION_GET, gets false and sends no second
// maintenance request.
bool scene_login::change_state(state_type in_type, state_type in_check_current_type) {
  if (in_type == state_type::NONE || in_type == state_) return false;
  if (in_check_current_type != state_type::NONE && in_check_current_type != state_) return false;
  // Set before enter(), so that an event raised while the request is being sent is checked against
  // the new state.
  state_ = in_type;
  enter(in_type);
  return true;
}

void scene_login::enter(state_type in_type) {
  ns_network::session& s = ns_network::session::instance();
  game_event_mgr& events = game_event_mgr::instance();
  // Each state starts its own clock: after 4 s in IP_GET, VERSION_GET still has its full 10 s.
  time_ = 0.0f;
  did_error_ = false;
  switch (in_type) {
    case state_type::IP_GET:
      events.dispatch_loading_progress(35);
      s.ip_get();
      break;
    case state_type::VERSION_GET:
      events.dispatch_loading_progress(38);
      s.version_get();
      break;
    case state_type::MAINTENANCE_CHECK:
      events.dispatch_loading_progress(40);
      s.maintenance_get();
      break;
    case state_type::LOGIN:
      events.dispatch_loading_progress(70);
      s.login();
      break;
    case state_type::ACCOUNT_MAKE:
      events.dispatch_loading_progress(73);
      game_info_mgr::instance().set_nickname("");
      s.account_register();
      break;
    case state_type::REGISTER:
      events.dispatch_loading_progress(75);
      s.register_account();
      break;
    case state_type::SERVER_SAVE_DATA_LOAD: {
      events.dispatch_loading_progress(78);
      // least form: the server-state check alone; its pass is this step's success.
      const engine::ref<scene_login> self(this);
      // The session keeps the callback until the answer arrives, and the scene may be gone by
      // then, so it holds a ref and tests it before use.
      s.check_exception(
          [self](const obj_list&) {
            if (scene_login* login = self.get())
              login->change_state(state_type::BASIC_INFO_GET, state_type::SERVER_SAVE_DATA_LOAD);
          },
          nullptr, false);
      break;
    }
    case state_type::BASIC_INFO_GET:
      game_info_mgr::instance().set_login_count(game_info_mgr::instance().login_count_from_server());
      events.dispatch_loading_progress(85);
      s.reset_basic_info();
      // No callbacks are passed; the scene leaves this state on event_basic_info_get_succ.
      game_connect_mgr::instance().time_get(nullptr, nullptr);
      break;
    case state_type::ENTER_GAME: {
      events.dispatch_loading_progress(100);
      ns_popup::popup_mgr::instance().reset();
      if (ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance())
        scenes->change_scene(ns_scene::scene_enum::index::GAME, true, true, true, false);
      break;
    }
    // Only NONE would land here, and change_state() has already refused it.
    default:
      break;
  }
}

// Times out IP_GET and VERSION_GET only; the other states return before the clock moves. The time
// is unscaled, so a changed game time scale does not stretch the limit.
void scene_login::update() {
  if (did_error_) return;
  float limit = 0.0f;
  const char* reason = nullptr;
  if (state_ == state_type::IP_GET) {
    limit = IP_GET_MAX_TIME;
    reason = "offline. ip_get";
  } else if (state_ == state_type::VERSION_GET && !game_info_mgr::instance().is_error()) {
    limit = VERSION_GET_MAX_TIME;
    reason = "offline. version_get";
  } else {
    return;
  }
  time_ += app().unscaled_delta_time();
  // The small margin absorbs float rounding: a sum of 4.9999995 already counts as the 5 s limit
  // instead of waiting one more frame.
  if (time_ + 1e-6f < limit) return;
  // Limits the disconnect to once per visit; enter() clears the flag again.
  did_error_ = true;
  ns_network::session::instance().disconnect(reason);
}

void scene_login::onIpGetSucc() { change_state(state_type::VERSION_GET, state_type::IP_GET); }

void scene_login::onVersionGetSucc() { change_state(state_type::MAINTENANCE_CHECK, state_type::VERSION_GET); }

// A new user skips LOGIN and goes straight to account creation.
void scene_login::onMaintenanceCheckSucc() {
  const state_type next = game_info_mgr::instance().is_new_user() ? state_type::ACCOUNT_MAKE : state_type::LOGIN;
  change_state(next, state_type::MAINTENANCE_CHECK);
}

// Turns a running login into account creation; outside LOGIN the event is ignored.
void scene_login::onAccountMake() { change_state(state_type::ACCOUNT_MAKE, state_type::LOGIN); }

// NONE lets this through from any state; only a repeat while already in REGISTER is refused.
void scene_login::onAccountMakeSucc() { change_state(state_type::REGISTER, state_type::NONE); }

void scene_login::onLoginSucc() {
  // Both LOGIN and REGISTER end here, but change_state() can check for just one expected state, so
  // the test is made first and NONE is passed below.
  if (state_ != state_type::LOGIN && state_ != state_type::REGISTER) return;
  change_state(state_type::SERVER_SAVE_DATA_LOAD, state_type::NONE);
}

void scene_login::onBasicInfoGetSucc() { change_state(state_type::ENTER_GAME, state_type::BASIC_INFO_GET); }

}  // namespace ns_scene_login
