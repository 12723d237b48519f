/*
 * Drives the login as a chain of states held by the brain. start() subscribes to the events and
 * launches a routine that builds the brain and picks the first state; update() then ticks the
 * current one. A state does its work or sends its request, and the success comes back as an event
 * whose handler here asks the brain for the next state. Most handlers name the state they expect
 * to leave, which ties an answer to the step that asked for it. The new-user flag and the nickname
 * decide where the chain branches.
 */
#include "src/features/login/scene_login.h"

#include "src/services/app/loading/loading_mgr.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/services/app/sound/sound_mgr.h"
#include "src/services/game/game_event_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/game_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/services/net/session.h"

namespace ns_scene_login {

namespace {
using index = ns_scene::scene_enum::index;
}

scene_login::~scene_login() = default;

void scene_login::start() {
  // Set before the events and the routine, so instance() already finds this scene when they run.
  instance_ = this;
  // Subscribing comes before the routine because the routine enters the first state, and a success
  // raised before the handlers are in place would leave the machine waiting.
  add_event();
  start_routine(init());
}

engine::routine scene_login::init() {
  co_await engine::next_frame{};
  loading_mgr& loading = loading_mgr::instance();
  loading.refresh_camera();
  loading.show_indicator();
  loading.hide_loading(false);
  loading.hide_transition();
  game_event_mgr& events = game_event_mgr::instance();
  events.dispatch_loading_progress(1);
  ns_network::session& session = ns_network::session::instance();
  // Reset on both paths, and before this routine enters a state that could send a request.
  session.reset();
  ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  // A missing scene manager counts as a cold start too. Coming back from GAME, for example, the
  // previous index is not NONE, so the short path below is taken.
  const bool is_cold_start = !scenes || scenes->prev_scene_index() == index::NONE;
  if (!is_cold_start) {
    // Back to the title: the local steps were done once in this process.
    init_brain();
    check_exception();
    events.dispatch_login_title_visible(true);
    loading.hide_indicator();
    if (ns_sound::sound_mgr* sound = ns_sound::sound_mgr::instance())
      sound->play_bgm(ns_sound::sound_enum::bgm_type::NORMAL_1, false);
    // Enters at the first server step and so passes over the five local states from
    // SAVE_DATA_BASIC_LOAD to RESOURCE_LOAD.
    change_state(state_type::IP_GET, state_type::NONE);
    co_return;
  }
  game_mgr::instance().refresh_framerate();
  // The pointer is tested again because a cold start is also assumed when there is no scene
  // manager.
  if (scenes) scenes->reset_scene(index::LOGIN);
  // The brain exists from here on and update() ticks it during the two waits below, but this
  // routine gives it a state only at the end, after the session's events are checked and progress
  // 3 is out.
  init_brain();
  co_await engine::next_frame{};
  session.check_add_event();
  events.dispatch_loading_progress(3);
  co_await engine::next_frame{};
  change_state(state_type::SAVE_DATA_BASIC_LOAD, state_type::NONE);
}

// Passes this scene to the brain as the owner that the states receive. A brain held before is
// destroyed by the assignment. Until this has run, change_state() returns false and
// current_state() is NONE.
void scene_login::init_brain() { brain_ = std::make_unique<brain>(this); }

void scene_login::update() {
  // Updates can come before the routine has built the brain, so a null one is skipped. The elapsed
  // time is game_mgr's, not measured here.
  if (brain_) brain_->update_state(game_mgr::instance().time_elapsed());
}

void scene_login::on_destroyed() {
  // The states go with the scene; a late answer finds no machine.
  brain_.reset();
}

bool scene_login::change_state(state_type in_type, state_type in_check_current_type) {
  return brain_ && brain_->change_state(in_type, in_check_current_type);
}

void scene_login::onResourceLoadSucc() {
  game_info_mgr& info = game_info_mgr::instance();
  // A new user leaves the chain here: from RESOURCE_LOAD straight to ENTER_GAME, with no address
  // list, version check or login in between. Everyone else goes on to the server steps.
  if (info.is_new_user()) {
    info.set_nickname("");
    change_state(state_type::ENTER_GAME, state_type::RESOURCE_LOAD);
    return;
  }
  change_state(state_type::IP_GET, state_type::RESOURCE_LOAD);
}

void scene_login::onServiceTermsSucc() {
  game_info_mgr& info = game_info_mgr::instance();
  // A new user has no account to log in to and makes one first. The others try LOGIN, from which
  // onAccountMake() can still lead to ACCOUNT_MAKE.
  if (info.is_new_user()) {
    info.set_nickname("");
    change_state(state_type::ACCOUNT_MAKE, state_type::SERVICE_TERMS_CHECK);
    return;
  }
  change_state(state_type::LOGIN, state_type::SERVICE_TERMS_CHECK);
}

void scene_login::onLoginSucc() {
  // LOGIN and REGISTER both end in this success, and change_state() takes only one expected type.
  // The handler therefore tests the current state itself and passes NONE; in any other state the
  // event is ignored.
  const state_type current = current_state();
  if (current != state_type::LOGIN && current != state_type::REGISTER) return;
  change_state(state_type::SERVER_SAVE_DATA_LOAD, state_type::NONE);
}

void scene_login::onServerSaveDataLoadSucc() {
  // The nickname is read only now, after the server's save data is in. An empty one opens the
  // nickname step; with "abc" the login goes straight on to BASIC_INFO_GET.
  const state_type next =
      game_info_mgr::instance().nickname().empty() ? state_type::NICKNAME_MAKE : state_type::BASIC_INFO_GET;
  change_state(next, state_type::SERVER_SAVE_DATA_LOAD);
}

void scene_login::onTouchBackBtn() {
  using popup = ns_popup::popup_enum::index;
  ns_popup::popup_mgr& popups = ns_popup::popup_mgr::instance();
  if (popups.is_show(popup::EXIT_CONFIRM)) {
    popups.hide(popup::EXIT_CONFIRM, true);
    return;
  }
  const lang_mgr& lang = lang_mgr::instance();
  // The callbacks capture a ref instead of a bare this and ask it for the scene when a button is
  // pressed. If it gives null, the press does nothing.
  const engine::ref<scene_login> self(this);
  popups.show_using_params(popup::EXIT_CONFIRM, lang.get_text("EXIT"), lang.get_text("EXIT_CONFIRM"),
                           lang.get_text("YES"), logic::enums::callback([self] {
                             if (scene_login* s = self.get()) s->onExitYes();
                           }),
                           logic::enums::callback([self] {
                             if (scene_login* s = self.get()) s->onExitNo();
                           }));
}

// Virtual, so a derived scene can put something else in place of quitting.
void scene_login::onExitYes() { game_mgr::instance().quit(); }

bool scene_login::add_event() {
  // The base decides first: when it returns false, no handler is added here and the caller gets
  // false as well.
  if (!scene_abstract::add_event()) return false;
  game_event_mgr& h = game_event_mgr::instance();
  h.event_save_data_basic_load_succ.add(this, &scene_login::onSaveDataBasicLoadSucc);
  h.event_sound_load_succ.add(this, &scene_login::onSoundLoadSucc);
  h.event_data_load_succ.add(this, &scene_login::onDataLoadSucc);
  h.event_save_data_load_succ.add(this, &scene_login::onSaveDataLoadSucc);
  h.event_resource_load_succ.add(this, &scene_login::onResourceLoadSucc);
  h.event_touch_back_btn.add(this, &scene_login::onTouchBackBtn);
  ns_network::session& s = ns_network::session::instance();
  s.event_ip_get_succ.add(this, &scene_login::onIpGetSecc);
  s.event_version_get_succ.add(this, &scene_login::onVersionGetSucc);
  s.event_maintenance_check_succ.add(this, &scene_login::onMaintenanceCheckSucc);
  s.event_platform_login_succ.add(this, &scene_login::onPlatformLoginSucc);
  s.event_service_terms_succ.add(this, &scene_login::onServiceTermsSucc);
  s.event_account_make.add(this, &scene_login::onAccountMake);
  s.event_account_make_succ.add(this, &scene_login::onAccountMakeSucc);
  s.event_login_succ.add(this, &scene_login::onLoginSucc);
  s.event_server_save_data_load_succ.add(this, &scene_login::onServerSaveDataLoadSucc);
  s.event_nickname_set_succ.add(this, &scene_login::onNicknameSetSucc);
  s.event_nickname_set_cancel.add(this, &scene_login::onNicknameSetCancel);
  s.event_platform_update_succ.add(this, &scene_login::onPlatformUpdateSucc);
  s.event_basic_info_get_succ.add(this, &scene_login::onBasicInfoGetSucc);
  return true;
}

// Mirrors add_event() entry for entry. An event added there needs its removal here with the same
// object and method, or the handler stays registered for a scene that is going away.
bool scene_login::remove_event() {
  if (!scene_abstract::remove_event()) return false;
  game_event_mgr& h = game_event_mgr::instance();
  h.event_save_data_basic_load_succ.remove(this, &scene_login::onSaveDataBasicLoadSucc);
  h.event_sound_load_succ.remove(this, &scene_login::onSoundLoadSucc);
  h.event_data_load_succ.remove(this, &scene_login::onDataLoadSucc);
  h.event_save_data_load_succ.remove(this, &scene_login::onSaveDataLoadSucc);
  h.event_resource_load_succ.remove(this, &scene_login::onResourceLoadSucc);
  h.event_touch_back_btn.remove(this, &scene_login::onTouchBackBtn);
  ns_network::session& s = ns_network::session::instance();
  s.event_ip_get_succ.remove(this, &scene_login::onIpGetSecc);
  s.event_version_get_succ.remove(this, &scene_login::onVersionGetSucc);
  s.event_maintenance_check_succ.remove(this, &scene_login::onMaintenanceCheckSucc);
  s.event_platform_login_succ.remove(this, &scene_login::onPlatformLoginSucc);
  s.event_service_terms_succ.remove(this, &scene_login::onServiceTermsSucc);
  s.event_account_make.remove(this, &scene_login::onAccountMake);
  s.event_account_make_succ.remove(this, &scene_login::onAccountMakeSucc);
  s.event_login_succ.remove(this, &scene_login::onLoginSucc);
  s.event_server_save_data_load_succ.remove(this, &scene_login::onServerSaveDataLoadSucc);
  s.event_nickname_set_succ.remove(this, &scene_login::onNicknameSetSucc);
  s.event_nickname_set_cancel.remove(this, &scene_login::onNicknameSetCancel);
  s.event_platform_update_succ.remove(this, &scene_login::onPlatformUpdateSucc);
  s.event_basic_info_get_succ.remove(this, &scene_login::onBasicInfoGetSucc);
  return true;
}

}  // namespace ns_scene_login
