/*
 * Keeps the player's options, account identity and run state in one shared instance, and keeps the
 * engine clock, sound, frame rate and language in step with them. An option setter stores the
 * value, asks for a delayed save and then informs the managers or screens concerned. Loading
 * writes the fields directly, so it raises no option events except the language one, and pushes
 * the volumes and frame rate out itself. The run state and the chosen speed are stored separately,
 * and the engine time scale is worked out from both, so a speed picked during a pause takes effect
 * on resuming.
 */
#include "src/services/game/game_info_mgr.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/app.h"
#include "src/framework/list_view/list_view_scroller.h"
#include "src/services/app/sound/sound_mgr.h"
#include "src/services/game/conf.h"
#include "src/services/game/game_event_mgr.h"
#include "src/services/game/game_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/services/game/timer.h"
#include "src/services/game/util_tween.h"
#include "src/framework/core/serializer_codec.h"
#include "src/framework/core/util_string.h"
#include "src/services/save/save_data_mgr.h"

// The codecs of this kind's saved record, built here only.
template struct serializer::record<game_info_mgr::saved_data>;

namespace {

using lt = lang_enum::lang_type;

// A saved or server-sent volume is trusted only inside [0, 1]; a NaN becomes the default.
float checked_volume(float in_value) { return std::isnan(in_value) ? 1.0f : std::clamp(in_value, 0.0f, 1.0f); }

// The range is half open: NONE passes and END does not. The test is made on the integer because an
// enum read from bytes can hold a number with no enumerator. A NONE returned from here becomes KR
// in load_lang_type().
lt checked_lang(lt in_value) {
  const int v = static_cast<int>(in_value);
  return v >= static_cast<int>(lt::NONE) && v < static_cast<int>(lt::END) ? in_value : lt::NONE;
}

}  // namespace

game_info_mgr& game_info_mgr::instance() {
  static game_info_mgr mgr;
  return mgr;
}

// Runs while the static in instance() is still being built, so init() must not call anything that
// comes back to instance().
game_info_mgr::game_info_mgr() { init(); }

// Writes the fields directly instead of using the setters, so it requests no save and raises no
// events. The touch continuity flag lives outside this object and is cleared along with the
// fields.
bool game_info_mgr::init() {
  apply_time_scale(1.0f);
  game_speed_ = 1.0f;
  game_speed_battle_ = 1.0f;
  current_state_ = game_state::NORMAL;
  prev_state_ = game_state::NORMAL;
  uid_e_.clear();
  platform_id_e_.clear();
  platform_id_new_e_.clear();
  login_count_e_ = -1;
  login_count_from_server_e_ = -1;
  nickname_.clear();
  sound_volume_bgm_ = 1.0f;
  sound_volume_effect_ = 1.0f;
  use_effect_ = true;
  use_damage_ = true;
  use_low_spec_ = false;
  ad_offline_mode_end_sec_e_ = 0;
  lang_type_ = lt::KR;
  did_show_review_popup_ = false;
  guide_fail_visible_ = true;
  is_game_ing_ = false;
  is_pause_using_tuto_ = false;
  is_scrolling_ = false;
  touch_continuity::set_active(false);
  is_error_ = false;
  need_change_ingame_ = false;
  is_skill_control_auto_ = false;
  is_berserker_mode_auto_ = false;
  boss_battle_type_ = game_enum::boss_battle_type::MANUAL;
  pvp_basic_result_reserved_e_ = 0;
  return true;
}

// --- saving ---

bool game_info_mgr::reset() {
  // The defaults must be in place before the direct save, which then replaces the old record at
  // once. The result of that save is not passed on: reset() returns true either way.
  init();
  save(true);
  game_mgr::instance().refresh_framerate();
  return true;
}

std::vector<std::uint8_t> game_info_mgr::save_to_data() {
  saved_data d;
  d.uid = uid_e_;
  d.platform_id = platform_id_e_;
  d.login_count = login_count_e_;
  d.nickname = nickname_;
  d.sound_volume_bgm = sound_volume_bgm_;
  d.sound_volume_effect = sound_volume_effect_;
  d.use_effect = use_effect_;
  d.use_damage = use_damage_;
  d.use_low_spec = use_low_spec_;
  d.lang_type = lang_type_;
  d.ad_offline_mode_end_sec = ad_offline_mode_end_sec_e_;
  d.did_show_review_popup = did_show_review_popup_;
  d.is_skill_control_auto = is_skill_control_auto_;
  d.is_berserker_mode_auto = is_berserker_mode_auto_;
  d.boss_battle_type = boss_battle_type_;
  d.pvp_basic_result_reserved = static_cast<pvp_battle_result>(pvp_basic_result_reserved_e_);
  return serializer::ObjectToByteArraySerialize(d);
}

bool game_info_mgr::load_from_data(std::span<const std::uint8_t> in_bytes, bool in_is_from_server) {
  // Decoding finishes before the first field is written, so bytes that fail to decode leave the
  // current settings untouched.
  const auto d = serializer::Deserialize<saved_data>(in_bytes);
  if (!d) return false;
  // A server copy keeps the account identity the device already has.
  if (!in_is_from_server) {
    uid_e_ = d->uid;
    platform_id_e_ = d->platform_id;
    login_count_e_ = d->login_count;
    nickname_ = d->nickname;
  }
  // With OP_TOOL on, the uid and nickname come from the record even for a server copy; the
  // platform id and login count still stay as they are on the device.
  if (conf::OP_TOOL) {
    uid_e_ = d->uid;
    nickname_ = d->nickname;
  }
  // Saves and server copies are not trusted: out-of-range values fall back to the defaults.
  ad_offline_mode_end_sec_e_ = d->ad_offline_mode_end_sec;
  sound_volume_bgm_ = checked_volume(d->sound_volume_bgm);
  sound_volume_effect_ = checked_volume(d->sound_volume_effect);
  use_effect_ = d->use_effect;
  use_damage_ = d->use_damage;
  use_low_spec_ = d->use_low_spec;
  is_skill_control_auto_ = d->is_skill_control_auto;
  is_berserker_mode_auto_ = d->is_berserker_mode_auto;
  // The check takes 0 up to and including MANUAL, so an enumerator added after MANUAL would load
  // as MANUAL until this bound is moved.
  const int boss = static_cast<int>(d->boss_battle_type);
  boss_battle_type_ = boss >= 0 && boss <= static_cast<int>(game_enum::boss_battle_type::MANUAL)
                          ? d->boss_battle_type
                          : game_enum::boss_battle_type::MANUAL;
  did_show_review_popup_ = d->did_show_review_popup;
  const int pvp = static_cast<int>(d->pvp_basic_result_reserved);
  pvp_basic_result_reserved_e_ = pvp == 0 || pvp == 1 ? pvp : 0;
  // The first false keeps loading from requesting a save of its own. A record with NONE or an
  // unknown language ends up as KR; one with the language already in force returns early and
  // reloads no texts.
  load_lang_type(checked_lang(d->lang_type), false, false);
  game_mgr::instance().refresh_framerate();
  // The volume fields were set without their setters, so the sound manager has to be told here.
  if (ns_sound::sound_mgr* sound = ns_sound::sound_mgr::instance()) {
    sound->bgm_volume_set(sound_volume_bgm_);
    sound->effect_volume_set(sound_volume_effect_);
  }
  return true;
}

bool game_info_mgr::save(bool in_is_direct) {
  ns_save_data::save_data_mgr* saves = ns_save_data::save_data_mgr::instance();
  if (!saves) return false;
  // The pending delayed save is dropped first, since this write already covers its changes.
  if (in_is_direct) {
    // At once, and the answer is whether the file is on disk.
    if (ns_timer::timer* t = ns_timer::timer::instance()) t->remove_items(ns_timer::timer_enum::type::SAVE_DELAY_GAME);
    return saves->save(ns_save_data::save_data_enum::type::GAME);
  }
  ns_timer::timer* t = ns_timer::timer::instance();
  if (!t) return false;
  // True on this path means that the delayed save was started, not that anything has been written.
  // The callback fetches the instance again instead of capturing this.
  return t->start_using_sec(
      ns_timer::timer_enum::type::SAVE_DELAY_GAME, SAVE_DELAY_SEC, true,
      [](const obj_list& l) { game_info_mgr::instance().onSave(l); }, nullptr, true);
}

void game_info_mgr::onSave(const obj_list&) {
  ns_save_data::save_data_mgr* saves = ns_save_data::save_data_mgr::instance();
  if (!saves) return;
  if (ns_timer::timer* t = ns_timer::timer::instance()) t->remove_items(ns_timer::timer_enum::type::SAVE_DELAY_GAME);
  saves->save(ns_save_data::save_data_enum::type::GAME);
}

// --- run state ---

void game_info_mgr::set_game_speed(float in_value) {
  // A NaN would pass the clamp and stop or break the engine clock.
  if (std::isnan(in_value)) return;
  // The value is clamped before it is compared, so asking for 7 when the speed is already 5
  // changes nothing and raises no event.
  const float v = std::clamp(in_value, game_enum::GAME_SPEED_MIN, game_enum::GAME_SPEED_MAX);
  if (v == game_speed_) return;
  game_speed_ = v;
  game_event_mgr::instance().dispatch_game_speed_refresh();
  // Goes through the state instead of applying the speed directly: in PAUSE the scale stays 0 and
  // in SLOW it stays 0.2, while the new speed waits in game_speed_.
  refresh_time_scale();
}

void game_info_mgr::set_is_pause(bool in_value) {
  if (in_value) {
    // Without this return a second pause would store PAUSE as the previous state, and resuming
    // would lead back into PAUSE.
    if (current_state_ == game_state::PAUSE) return;
    prev_state_ = current_state_;
    current_state_ = game_state::PAUSE;
    util_tween::instance().stop_shake();
    apply_time_scale(0.0f);
  } else {
    if (current_state_ != game_state::PAUSE) return;
    // Returns to the state before the pause, so a pause during SLOW resumes at 0.2 and one during
    // NORMAL resumes at game_speed_.
    current_state_ = prev_state_;
    prev_state_ = game_state::PAUSE;
    refresh_time_scale();
  }
}

void game_info_mgr::set_is_slow(bool in_value) {
  if (in_value) {
    if (current_state_ == game_state::SLOW) return;
    prev_state_ = current_state_;
    current_state_ = game_state::SLOW;
    apply_time_scale(SLOW_TIME_SCALE);
  } else {
    if (current_state_ != game_state::SLOW) return;
    // Leaving SLOW leads to NORMAL whatever the state before it was, unlike leaving PAUSE, which
    // restores the earlier state.
    current_state_ = game_state::NORMAL;
    prev_state_ = game_state::SLOW;
    apply_time_scale(game_speed_);
  }
}

// Shifts the previous state even when the value is the same. Call refresh_time_scale() afterwards
// if the engine clock has to follow.
void game_info_mgr::set_current_state(game_state in_value) {
  prev_state_ = current_state_;
  current_state_ = in_value;
}

bool game_info_mgr::refresh_time_scale() {
  apply_time_scale(time_scale_for(current_state_));
  return true;
}

float game_info_mgr::time_scale_for(game_state in_state) const {
  switch (in_state) {
    case game_state::SLOW:
      return SLOW_TIME_SCALE;
    case game_state::PAUSE:
      return 0.0f;
    case game_state::NORMAL:
      break;
  }
  return game_speed_;
}

void game_info_mgr::apply_time_scale(float in_scale) {
  // Without a running app the scale is dropped, not remembered; a later refresh_time_scale() sets
  // it from the stored state and speed.
  if (engine::app* a = engine::app::current()) a->set_time_scale(in_scale);
}

bool game_info_mgr::game_speed_reset() {
  set_game_speed(1.0f);
  return true;
}

// Also resets the battle speed, so the next battle_start() begins at 1. game_speed_reset() leaves
// the battle speed alone.
bool game_info_mgr::game_speed_reset_tuto() {
  game_speed_battle_ = 1.0f;
  set_game_speed(1.0f);
  return true;
}

bool game_info_mgr::game_speed_battle_set(float in_speed) {
  if (is_pause() || std::isnan(in_speed)) return false;
  const float v = std::clamp(in_speed, game_enum::GAME_SPEED_MIN, game_enum::GAME_SPEED_MAX);
  if (v == game_speed_battle_) return false;
  game_speed_battle_ = v;
  set_game_speed(v);
  return true;
}

// Brings back the speed chosen for battles: with a battle speed of 3, battle_end() drops the
// current speed to 1 and the next start raises it to 3 again.
bool game_info_mgr::battle_start() {
  is_game_ing_ = true;
  set_game_speed(game_speed_battle_);
  return true;
}

bool game_info_mgr::battle_end() {
  // If the battle ends while paused, this stores speed 1 with the scale still at 0, and
  // set_is_pause(false) below then applies the scale of the restored state. A SLOW state is not
  // ended here.
  set_game_speed(1.0f);
  is_game_ing_ = false;
  set_is_pause(false);
  game_event_mgr::instance().dispatch_reset_ingame_info();
  return true;
}

bool game_info_mgr::skill_control_toggle() {
  if (is_pause()) return false;
  set_is_skill_control_auto(!is_skill_control_auto_);
  return true;
}

bool game_info_mgr::berserker_mode_toggle() {
  if (is_berserker_mode_auto_) {
    set_is_berserker_mode_auto(false);
  } else {
    set_is_berserker_mode_auto(true);
    // The berserker mode starts at once when its gauge is full.
    game_event_mgr::instance().dispatch_berserker_mode_auto_on();
  }
  return true;
}

// Only sets the field to KR: no texts are reloaded, no event is raised and no save is requested.
// Without force, a language that is already set is kept.
bool game_info_mgr::check_exception_lang_type(bool in_is_force) {
  if (!in_is_force && lang_type_ != lt::NONE) return false;
  lang_type_ = lt::KR;
  return true;
}

bool game_info_mgr::load_lang_type(lt in_lang_type, bool in_need_process_after_exception, bool in_is_force) {
  // NONE is left out of this shortcut so that a request for NONE while none is set still goes on
  // to become KR. The shortcut comes before the force flag, so forcing with the current language
  // also returns false.
  if (lang_type_ != lt::NONE && lang_type_ == in_lang_type) return false;
  lang_type_ = in_lang_type;
  // Force means KR, whatever language was asked for. The field holds its final value before the
  // event is raised, so a listener that reads lang_type() gets the new language.
  if (in_lang_type == lt::NONE || in_is_force) {
    lang_type_ = lt::KR;
    if (in_need_process_after_exception) save(false);
  }
  game_event_mgr::instance().dispatch_lang_type_set();
  lang_mgr::instance().init(true);
  game_mgr::instance().reset_str();
  return true;
}

// Clears what belongs to the account, including the offline-mode end and the reserved PvP result.
// Volumes, language and the other options stay with the device.
bool game_info_mgr::reset_user_info() {
  uid_e_.clear();
  platform_id_e_.clear();
  platform_id_new_e_.clear();
  nickname_.clear();
  login_count_e_ = -1;
  login_count_from_server_e_ = -1;
  ad_offline_mode_end_sec_e_ = 0;
  pvp_basic_result_reserved_e_ = 0;
  save(false);
  return true;
}

bool game_info_mgr::reset_pvp_reserved() {
  pvp_basic_result_reserved_e_ = 0;
  save(false);
  return true;
}

// --- identity ---

void game_info_mgr::set_uid(const std::string& in_value) {
  if (uid_e_ == in_value) return;
  uid_e_ = in_value;
  save(false);
}

void game_info_mgr::set_platform_id(const std::string& in_value) {
  if (platform_id_e_ == in_value) return;
  platform_id_e_ = in_value;
  save(false);
}

void game_info_mgr::set_login_count(std::int32_t in_value) {
  if (login_count_e_ == in_value) return;
  login_count_e_ = in_value;
  save(false);
}

void game_info_mgr::set_nickname(const std::string& in_value) {
  if (nickname_ == in_value) return;
  nickname_ = in_value;
  save(false);
}

std::string game_info_mgr::uid_seperate() const { return util_string::instance().str_uid_seperate(uid_e_); }

// --- options ---

bool game_info_mgr::store_volume(float& io_field, float in_value) {
  if (std::isnan(in_value)) return false;
  const float diff = std::fabs(in_value - io_field);
  const float scale = std::max(std::fabs(in_value), std::fabs(io_field));
  if (diff < std::max(1e-6f * scale, std::numeric_limits<float>::denorm_min() * 8.0f)) return false;
  io_field = std::clamp(in_value, 0.0f, 1.0f);
  return true;
}

void game_info_mgr::set_sound_volume_bgm(float in_value) {
  if (!store_volume(sound_volume_bgm_, in_value)) return;
  save(false);
  // Sends the stored field, not the argument, because store_volume() may have clamped it.
  if (ns_sound::sound_mgr* sound = ns_sound::sound_mgr::instance()) sound->bgm_volume_set(sound_volume_bgm_);
}

void game_info_mgr::set_sound_volume_effect(float in_value) {
  if (!store_volume(sound_volume_effect_, in_value)) return;
  save(false);
  if (ns_sound::sound_mgr* sound = ns_sound::sound_mgr::instance()) sound->effect_volume_set(sound_volume_effect_);
}

void game_info_mgr::set_use_effect(bool in_value) {
  if (use_effect_ == in_value) return;
  use_effect_ = in_value;
  save(false);
  game_event_mgr::instance().dispatch_effect_use_refresh();
}

void game_info_mgr::set_use_damage(bool in_value) {
  if (use_damage_ == in_value) return;
  use_damage_ = in_value;
  save(false);
  game_event_mgr::instance().dispatch_damage_use_refresh();
}

void game_info_mgr::set_use_low_spec(bool in_value) {
  if (use_low_spec_ == in_value) return;
  use_low_spec_ = in_value;
  save(false);
  // The flag is stored before this call, so code that reads use_low_spec() during the refresh gets
  // the new setting.
  game_mgr::instance().refresh_framerate();
  game_event_mgr::instance().dispatch_low_spec_use_refresh();
}

void game_info_mgr::set_lang_type(lt in_value) {
  if (lang_type_ == in_value) return;
  // Asking for NONE stores KR and requests a save inside this call as well; both requests use the
  // same delayed timer type.
  load_lang_type(in_value, true, false);
  save(false);
}

void game_info_mgr::set_is_skill_control_auto(bool in_value) {
  if (is_skill_control_auto_ == in_value) return;
  is_skill_control_auto_ = in_value;
  save(false);
  game_event_mgr::instance().dispatch_skill_control_refresh();
}

void game_info_mgr::set_is_berserker_mode_auto(bool in_value) {
  if (is_berserker_mode_auto_ == in_value) return;
  is_berserker_mode_auto_ = in_value;
  save(false);
  game_event_mgr::instance().dispatch_berserker_mode_auto_refresh();
}

void game_info_mgr::set_boss_battle_type(game_enum::boss_battle_type in_value) {
  if (boss_battle_type_ == in_value) return;
  boss_battle_type_ = in_value;
  save(false);
  game_event_mgr::instance().dispatch_boss_battle_auto_refresh();
}

// Has no check for an equal value, so each call requests a save, and no event is raised. The next
// two setters work the same way.
void game_info_mgr::set_did_show_review_popup(bool in_value) {
  did_show_review_popup_ = in_value;
  save(false);
}

void game_info_mgr::set_ad_offline_mode_end_sec(std::int64_t in_value) {
  ad_offline_mode_end_sec_e_ = in_value;
  save(false);
}

void game_info_mgr::set_pvp_basic_result_reserved(std::int32_t in_value) {
  // Kept as given for this session; load_from_data() accepts 0 and 1 and turns other values into
  // 0.
  pvp_basic_result_reserved_e_ = in_value;
  save(false);
}

// --- server state and shared flags ---

bool game_info_mgr::is_reward_ios_enable() const { return reward_ios_version_server_ >= conf::REWARD_IOS_VERSION; }

void game_info_mgr::set_maintenance_reserve_str(const std::string& in_value) {
  maintenance_reserve_str_ = in_value;
  game_event_mgr::instance().dispatch_mainternance_reserve_refresh();
}

// Built anew on each call, so the text follows the language in force at that moment.
std::string game_info_mgr::str_version() const {
  return lang_mgr::fill_placeholder(lang_mgr::instance().get_text("UPDATE_DESC_VERSION"), 0, conf::CLIENT_VERSION());
}

void game_info_mgr::set_is_sleep_mode(bool in_value) {
  if (in_value == is_sleep_mode_) return;
  is_sleep_mode_ = in_value;
  game_mgr::instance().refresh_framerate();
  game_event_mgr::instance().dispatch_sleep_mode_visible(in_value);
  // Waking up ends here: the music stopped on going to sleep is not started again by this method.
  if (!in_value) return;
  if (ns_sound::sound_mgr* sound = ns_sound::sound_mgr::instance()) sound->stop_bgm();
}

// True while either source says so, so set_is_scrolling(false) does not end it while a list is
// still scrolling.
bool game_info_mgr::is_scrolling() const { return is_scrolling_ || ListView::ListViewScroller::is_scrolling(); }
