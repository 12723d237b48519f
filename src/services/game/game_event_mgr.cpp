/*
 * Passes the game's global moments from whoever raises them to whoever listens. Most raisers hand
 * their arguments straight to the matching event and return what its raise answers; a few first
 * refuse a value that names nothing or lies outside the accepted range, and goods visibility also
 * bends to the tutorial. Scene changes and play-record refreshes take a longer path: the raiser
 * starts a timer item, and the item's callback raises the event later, after the raiser has
 * returned. The hub holds no state besides the events, so whoever needs a current value must ask
 * its owner.
 */
#include "src/services/game/game_event_mgr.h"

#include <any>
#include <memory>
#include <vector>

#include "src/services/game/timer.h"
#include "src/services/game/tutorial_gate.h"

// Built on the first call and kept until the process exits, so the timer callbacks below can
// capture a bare this without the hub dying under a pending item.
game_event_mgr& game_event_mgr::instance() {
  static game_event_mgr mgr;
  return mgr;
}

// The state is only passed on, not remembered: a listener that subscribes after this call cannot
// learn from the hub which state is in force.
bool game_event_mgr::dispatch_game_state_set(game_enum::state in_state) { return event_game_state_set.raise(in_state); }

bool game_event_mgr::dispatch_game_start() { return event_game_start.raise(); }

bool game_event_mgr::dispatch_game_reset() { return event_game_reset.raise(); }

bool game_event_mgr::dispatch_game_speed_refresh() { return event_game_speed_refresh.raise(); }

bool game_event_mgr::dispatch_skill_control_refresh() { return event_skill_control_refresh.raise(); }

bool game_event_mgr::dispatch_berserker_mode_auto_refresh() { return event_berserker_mode_auto_refresh.raise(); }

bool game_event_mgr::dispatch_boss_battle_auto_refresh() { return event_boss_battle_auto_refresh.raise(); }

bool game_event_mgr::dispatch_lang_loadedd() { return event_lang_loaded.raise(); }

bool game_event_mgr::dispatch_lang_type_set() { return event_lang_type_set.raise(); }

bool game_event_mgr::dispatch_fps_print(int in_fps) { return event_fps_print.raise(in_fps); }

bool game_event_mgr::dispatch_giveup() { return event_giveup.raise(); }

// This event's listeners return bool, where those of the other events return void, so a new
// listener must match that signature.
bool game_event_mgr::dispatch_text_show(game_enum::text_type in_type) { return event_text_show.raise(in_type); }

// The time goes out as given, with no lower bound applied; a listener that shows it must cope with
// 0 or less.
bool game_event_mgr::dispatch_battle_time_refresh(float in_time) { return event_battle_time_refresh.raise(in_time); }

// Team NONE is refused before any listener runs, so listeners can count on a real side. The hp
// ratio, position, unit id and invincible time are not checked here.
bool game_event_mgr::dispatch_revival_one(ns_team::team_enum::team_type in_team, float in_hp_ratio, engine::vec2 in_pos, int in_unit_id, float in_invincible_time) {
  if (in_team == ns_team::team_enum::team_type::NONE) return false;
  return event_revival_one.raise(in_team, in_hp_ratio, in_pos, in_unit_id, in_invincible_time);
}

bool game_event_mgr::dispatch_scroll_refresh() { return event_scroll_refresh.raise(); }

bool game_event_mgr::dispatch_click_bg_click() { return event_click_bg_click.raise(); }

bool game_event_mgr::dispatch_click_bg_visible(bool in_is_visible) { return event_click_bg_visible.raise(in_is_visible); }

bool game_event_mgr::dispatch_click_bg_reset() { return event_click_bg_reset.raise(); }

bool game_event_mgr::dispatch_current_stage_pos_find() { return event_current_stage_pos_find.raise(); }

bool game_event_mgr::dispatch_resource_load_succ() { return event_resource_load_succ.raise(); }

bool game_event_mgr::dispatch_sound_load_succ() { return event_sound_load_succ.raise(); }

bool game_event_mgr::dispatch_data_load_succ() { return event_data_load_succ.raise(); }

bool game_event_mgr::dispatch_save_data_load_succ() { return event_save_data_load_succ.raise(); }

bool game_event_mgr::dispatch_save_data_load_offline_succ() { return event_save_data_load_offline_succ.raise(); }

bool game_event_mgr::dispatch_touch_back_btn() { return event_touch_back_btn.raise(); }

bool game_event_mgr::dispatch_menu_visible(bool in_is_visible) { return event_menu_visible.raise(in_is_visible); }

// Unlike dispatch_goods_visible, no tutorial check is made here: the HUD's listeners get exactly
// the value the caller passed.
bool game_event_mgr::dispatch_hud_visible(bool in_is_visible) { return event_hud_visible.raise(in_is_visible); }

bool game_event_mgr::dispatch_platform_login() { return event_platform_login.raise(); }

// The text travels by reference to the listeners, so one that needs it after its call returns must
// keep a copy.
bool game_event_mgr::dispatch_debug(const std::string& in_str) { return event_debug.raise(in_str); }

bool game_event_mgr::dispatch_debug_basic_info() { return event_debug_basic_info.raise(); }

// The percentage is not clamped to 0..100 here; keeping it in range is up to the caller.
bool game_event_mgr::dispatch_loading_progress(int in_percent) { return event_loading_progress.raise(in_percent); }

bool game_event_mgr::dispatch_loading_gauge_visible(bool in_is_visible) { return event_loading_gauge_visible.raise(in_is_visible); }

bool game_event_mgr::dispatch_survey_refresh() { return event_survey_refresh.raise(); }

bool game_event_mgr::dispatch_login_title_visible(bool in_is_visible) { return event_login_title_visible.raise(in_is_visible); }

bool game_event_mgr::dispatch_stage_text_visible(bool in_is_visible) { return event_stage_text_visible.raise(in_is_visible); }

// Duration, source alpha and destination alpha are all floats, so swapped arguments still compile.
// The order must stay the same here, in delegate_blink and in each listener.
bool game_event_mgr::dispatch_blink(engine::color in_color, float in_duration, float in_src_alpha, float in_dest_alpha) { return event_blink.raise(in_color, in_duration, in_src_alpha, in_dest_alpha); }

// Takes the same leading arguments as dispatch_blink, plus a last flag that only the listeners act
// on; the hub itself hides nothing and does not follow the fade to its end.
bool game_event_mgr::dispatch_fade(engine::color in_color, float in_duration, float in_src_alpha, float in_dest_alpha, bool in_is_hide_after_complete) { return event_fade.raise(in_color, in_duration, in_src_alpha, in_dest_alpha, in_is_hide_after_complete); }

bool game_event_mgr::dispatch_move_tween_start(bool in_is_show, bool in_is_direct) { return event_move_tween_start.raise(in_is_show, in_is_direct); }

bool game_event_mgr::dispatch_click_reset() { return event_click_reset.raise(); }

bool game_event_mgr::dispatch_reset_ingame_info() { return event_reset_ingame_info.raise(); }

bool game_event_mgr::dispatch_auto_set_complete() { return event_auto_set_complete.raise(); }

bool game_event_mgr::dispatch_skip_confirm() { return event_skip_confirm.raise(); }

bool game_event_mgr::dispatch_stat_hide() { return event_stat_hide.raise(); }

bool game_event_mgr::dispatch_sleep_mode_visible(bool in_is_visible) { return event_sleep_mode_visible.raise(in_is_visible); }

bool game_event_mgr::dispatch_press_key_text_visible(bool in_is_visible) { return event_press_key_text_visible.raise(in_is_visible); }

bool game_event_mgr::dispatch_tween_default_pos_refresh() { return event_tween_default_pos_refresh.raise(); }

bool game_event_mgr::dispatch_mainternance_reserve_refresh() { return event_maintenance_reserve_refesh.raise(); }

bool game_event_mgr::dispatch_effect_use_refresh() { return event_effect_use_refresh.raise(); }

bool game_event_mgr::dispatch_damage_use_refresh() { return event_damage_use_refresh.raise(); }

bool game_event_mgr::dispatch_low_spec_use_refresh() { return event_low_spec_use_refresh.raise(); }

bool game_event_mgr::dispatch_offline_mode_refresh() { return event_offline_mode_refresh.raise(); }

bool game_event_mgr::dispatch_stage_pass() { return event_stage_pass.raise(); }

bool game_event_mgr::dispatch_scroll_obj_refresh(bool in_is_reset) { return event_scroll_obj_refresh.raise(in_is_reset); }

// Layer NONE gives listeners nothing to order against, so it is refused with false, the same
// answer as when nobody listens. Other layers pass unchanged, and
// dispatch_scroll_obj_layer_restore carries no layer, so the hub does not remember which one was
// set.
bool game_event_mgr::dispatch_scroll_obj_layer_change(layer_enum::index in_standard_layer) {
  if (in_standard_layer == layer_enum::index::NONE) return false;
  return event_scroll_obj_layer_change.raise(in_standard_layer);
}

bool game_event_mgr::dispatch_scroll_obj_layer_restore() { return event_scroll_obj_layer_restore.raise(); }

bool game_event_mgr::dispatch_save_data_basic_load_succ() { return event_save_data_basic_load_succ.raise(); }

// The force flag, target and both tuning floats are passed on unchecked. The hub does not track
// the move: the arrival events are raised separately, by their own dispatch calls.
bool game_event_mgr::dispatch_camera_move(bool in_is_move_force, engine::vec3 in_pos, float in_vel_offset, float in_acceleration) { return event_camera_move.raise(in_is_move_force, in_pos, in_vel_offset, in_acceleration); }

bool game_event_mgr::dispatch_camera_arrived() { return event_camera_arrived.raise(); }

bool game_event_mgr::dispatch_camera_half_arrived() { return event_camera_half_arrived.raise(); }

bool game_event_mgr::dispatch_chapter_load_complete() { return event_chapter_load_complete.raise(); }

// Only a positive shift is accepted: 12.5 goes out as 12.5, while 0 and -3 are refused with false
// and reach no listener. A caller therefore passes the distance as a magnitude, not as a signed
// move.
bool game_event_mgr::dispatch_camera_pos_x_restore(float in_value) {
  if (in_value <= 0.0f) return false;
  return event_camera_pos_x_restore.raise(in_value);
}

// Keeps the same positive-only rule as dispatch_camera_pos_x_restore but raises a separate event.
// Raising one does not raise the other, so a caller that needs both must make both calls.
bool game_event_mgr::dispatch_pos_x_restore(float in_value) {
  if (in_value <= 0.0f) return false;
  return event_pos_x_restore.raise(in_value);
}

bool game_event_mgr::dispatch_stage_name_show() { return event_stage_name_show.raise(); }

bool game_event_mgr::dispatch_touch_img_show() { return event_touch_img_show.raise(); }

bool game_event_mgr::dispatch_save_to_server_succ() { return event_save_to_server_succ.raise(); }

bool game_event_mgr::dispatch_unit_attack() { return event_unit_attack.raise(); }

// Only the acceleration is tested: -0.5 is refused, while 0 passes. The start and target speeds
// may stand in any relation, so slowing down is asked for with a target below the start, not with
// a negative acceleration.
bool game_event_mgr::dispatch_hero_vel_accel(float in_vel_start, float in_vel_target, float in_accel) {
  if (in_accel < 0.0f) return false;
  return event_hero_vel_accel.raise(in_vel_start, in_vel_target, in_accel);
}

bool game_event_mgr::dispatch_review_show() { return event_review_show.raise(); }

// The scene index is not tested against NONE here, unlike in dispatch_scene_change.
bool game_event_mgr::dispatch_equipment_equip_refresh(ns_scene::scene_enum::index in_scene_index, int in_set_index) {
  return event_equipment_equip_refresh.raise(in_scene_index, in_set_index);
}

bool game_event_mgr::dispatch_hero_awakening(int in_awakening) { return event_hero_awakening.raise(in_awakening); }

// With no listener it returns before the tutorial gate is asked. While the tutorial hides the
// goods, the caller's wish is overridden: a request of (true, false) goes out as (false, true),
// that is, hidden and forced. Otherwise both flags pass unchanged.
bool game_event_mgr::dispatch_goods_visible(bool in_is_visible, bool in_is_force) {
  if (event_goods_visible.empty()) return false;
  if (ns_tutorial::tutorial_gate::get().is_playing_goods_hide()) return event_goods_visible.raise(false, true);
  return event_goods_visible.raise(in_is_visible, in_is_force);
}

// Defers the change so that the caller's own work is finished before listeners start to act on it.
// True means that the timer took the request, not that a listener has heard it.
bool game_event_mgr::dispatch_scene_change(ns_scene::scene_enum::index in_scene_index) {
  // Refusing early, with no target or no listener, avoids starting a timer item that would have
  // nothing to deliver.
  if (in_scene_index == ns_scene::scene_enum::index::NONE || event_scene_change.empty()) return false;
  ns_timer::timer* t = ns_timer::timer::instance();
  if (!t) return false;
  // The index rides in the timer item's object list, as its first element and with its enum type;
  // onDispatchSceneChange reads it back from that place.
  auto list = std::make_shared<std::vector<std::any>>();
  list->emplace_back(in_scene_index);
  return t->start_using_sec(
      ns_timer::timer_enum::type::DISPATCH_SCENE_CHANGE, SCENE_CHANGE_DELAY_SEC, true,
      [this](const obj_list& l) { onDispatchSceneChange(l); }, list, true);
}

// Reads the target scene back from the list and raises the event. A null or empty list is dropped
// silently, since it names no scene.
void game_event_mgr::onDispatchSceneChange(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->empty()) return;
  auto index = ns_scene::scene_enum::index::LOGIN;  // 0 when the element cannot be read
  const std::any& first = in_obj_list->front();
  // The pointer form of any_cast gives null on a type mismatch instead of throwing, and it matches
  // the exact type only. An enum value and a plain int therefore need a try each:
  // dispatch_scene_change stores the enum, and a list holding int 2 is taken by the second branch
  // as the scene with value 2.
  if (const auto* v = std::any_cast<ns_scene::scene_enum::index>(&first)) {
    index = *v;
  } else if (const auto* i = std::any_cast<int>(&first)) {
    index = static_cast<ns_scene::scene_enum::index>(*i);
  }
  // Tested again because things may have changed since the request: the last listener may have
  // unsubscribed during the delay, and an index read from an int can still be NONE.
  if (index == ns_scene::scene_enum::index::NONE || event_scene_change.empty()) return;
  event_scene_change.raise(index);
}

// Does not look for listeners first, unlike dispatch_scene_change, so the result speaks of the
// timer alone. Without a timer service the refresh is dropped, not raised at once.
bool game_event_mgr::dispatch_record_refresh() {
  ns_timer::timer* t = ns_timer::timer::instance();
  if (!t) return false;
  // The delay is counted in frames here, not in seconds. The object list is null because the
  // callback needs no data.
  return t->start(
      ns_timer::timer_enum::type::DELAY_REFRESH_RECORD, game_enum::DISPATCH_DELAY_FRAME,
      [this](const obj_list& l) { onDispatchRecordRefresh(l); }, nullptr, true);
}

void game_event_mgr::onDispatchRecordRefresh(const obj_list& in_obj_list) {
  (void)in_obj_list;
  event_record_refresh.raise();
}

// Goes out directly, not through the timer as dispatch_scene_change does, so the two must not be
// swapped where the order of steps matters.
bool game_event_mgr::dispatch_scene_leave() { return event_scene_leave.raise(); }

bool game_event_mgr::dispatch_scene_start() { return event_scene_start.raise(); }

bool game_event_mgr::dispatch_berserker_mode_auto_on() { return event_berserker_mode_auto_on.raise(); }

bool game_event_mgr::dispatch_str_reset() { return event_str_reset.raise(); }

bool game_event_mgr::dispatch_relogin_reset() { return event_relogin_reset.raise(); }

bool game_event_mgr::dispatch_play_second() { return event_play_second.raise(); }

bool game_event_mgr::dispatch_nickname_change_succ() { return event_nickname_change_succ.raise(); }

// The growth index is a plain int, which keeps this hub free of the hero's own enum; callers and
// listeners convert at their ends.
bool game_event_mgr::dispatch_hero_growth(int in_growth_index, std::int64_t in_points) {
  return event_hero_growth.raise(in_growth_index, in_points);
}

bool game_event_mgr::dispatch_hero_levelup(int in_levelup_index, std::int64_t in_levels, bool in_is_max) {
  return event_hero_levelup.raise(in_levelup_index, in_levels, in_is_max);
}

bool game_event_mgr::dispatch_soldier_levelup(int in_soldier_index) {
  return event_soldier_levelup.raise(in_soldier_index);
}

// No side is filtered out here, not even NONE, so a listener that counts only one side's skills
// must test the team itself.
bool game_event_mgr::dispatch_hero_skill_use(ns_team::team_enum::team_type in_team) {
  return event_hero_skill_use.raise(in_team);
}

// Level, chapter and stage are three ints in this fixed order, shared by the other stage raisers;
// the compiler will not catch a swap. Raising this event does not raise the first-clear or
// furthest-clear ones, which the caller dispatches on their own.
bool game_event_mgr::dispatch_stage_clear(int in_lv, int in_chapter, int in_stage) {
  return event_stage_clear.raise(in_lv, in_chapter, in_stage);
}

bool game_event_mgr::dispatch_stage_first_clear(int in_lv, int in_chapter, int in_stage) {
  return event_stage_first_clear.raise(in_lv, in_chapter, in_stage);
}

bool game_event_mgr::dispatch_chapter_first_clear(int in_lv, int in_chapter) {
  return event_chapter_first_clear.raise(in_lv, in_chapter);
}

bool game_event_mgr::dispatch_furthest_stage_clear(int in_lv, int in_chapter, int in_stage) {
  return event_furthest_stage_clear.raise(in_lv, in_chapter, in_stage);
}

bool game_event_mgr::dispatch_stage_pass_notice_visible(bool in_is_visible) {
  return event_stage_pass_notice_visible.raise(in_is_visible);
}

bool game_event_mgr::dispatch_wave_clear() { return event_wave_clear.raise(); }

bool game_event_mgr::dispatch_stage_select(int in_lv, int in_chapter, int in_stage) {
  return event_stage_select.raise(in_lv, in_chapter, in_stage);
}

bool game_event_mgr::dispatch_game_scene_refresh(bool in_is_init) { return event_game_scene_refresh.raise(in_is_init); }

// The hub does not remember which badges were reported, so a repeated call raises the event again;
// reporting a badge once is up to the caller.
bool game_event_mgr::dispatch_record_badge_reach(int in_badge_index) {
  return event_record_badge_reach.raise(in_badge_index);
}

bool game_event_mgr::dispatch_monster_hunt(int in_monster_type) { return event_monster_hunt.raise(in_monster_type); }
