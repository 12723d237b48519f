// game_event_mgr: the process-wide event hub. Its events tie the game's global moments (login
// steps, scene changes, battle state and camera moves, HUD and menu visibility, option changes,
// the floating origin, save uploads, play-record changes, the seconds of play, and the player's
// progress the features count: hero and soldier level-ups, skills used, stage clears) to whoever
// listens, without the raiser knowing them. The features' listeners subscribe when the composition
// root connects the doors, in the order of their folders' registration. Every dispatch_ raiser answers false
// when nobody listens (or its guard refuses); dispatch_scene_change and dispatch_record_refresh
// deliver later through the timer. Listeners
// subscribe in add_event and unsubscribe in remove_event (ns_custom::callback bases):
//   game_event_mgr::instance().event_game_start.add(this, &my_listener::onGameStart);
// Never reset: scene loads keep subscriptions; each listener removes its own. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/color.h"
#include "engine/core/vec2.h"
#include "engine/core/vec3.h"
#include "src/framework/core/enums.h"
#include "src/framework/core/event.h"
#include "src/services/game/game_enum.h"
#include "src/framework/core/layer_enum.h"
#include "src/services/game/scene_enum.h"
#include "src/services/game/team_enum.h"

class game_event_mgr {
 public:
  static constexpr const char* TAG = "game_event_mgr";
  // Seconds (unscaled) by which a scene-change request is deferred.
  static constexpr float SCENE_CHANGE_DELAY_SEC = 0.01f;

  static game_event_mgr& instance();

  // Listener signatures, one per event.
  using delegate_game_state_set = void(game_enum::state);
  using delegate_game_start = void();
  using delegate_game_reset = void();
  using delegate_game_speed_refresh = void();
  using delegate_skill_control_refresh = void();
  using delegate_berserker_mode_auto_refresh = void();
  using delegate_boss_battle_auto_refresh = void();
  using delegate_lang_loaded = void();
  using delegate_lang_type_set = void();
  using delegate_fps_print = void(int);
  using delegate_giveup = void();
  using delegate_text_show = bool(game_enum::text_type);
  using delegate_battle_time_refresh = void(float);
  using delegate_revival_one = void(ns_team::team_enum::team_type, float, engine::vec2, int, float);
  using delegate_scroll_refresh = void();
  using delegate_goods_visible = void(bool, bool);
  using delegate_click_bg_click = void();
  using delegate_click_bg_visible = void(bool);
  using delegate_click_bg_reset = void();
  using delegate_current_stage_pos_find = void();
  using delegate_resource_load_succ = void();
  using delegate_sound_load_succ = void();
  using delegate_data_load_succ = void();
  using delegate_save_data_load_succ = void();
  using delegate_save_data_load_offline_succ = void();
  using delegate_touch_back_btn = void();
  using delegate_menu_visible = void(bool);
  using delegate_hud_visible = void(bool);
  using delegate_platform_login = void();
  using delegate_debug = void(const std::string&);
  using delegate_debug_basic_info = void();
  using delegate_loading_progress = void(int);
  using delegate_loading_gauge_visible = void(bool);
  using delegate_survey_refresh = void();
  using delegate_login_title_visible = void(bool);
  using delegate_scene_change = void(ns_scene::scene_enum::index);
  using delegate_stage_text_visible = void(bool);
  using delegate_blink = void(engine::color, float, float, float);
  using delegate_fade = void(engine::color, float, float, float, bool);
  using delegate_move_tween_start = void(bool, bool);
  using delegate_click_reset = void();
  using delegate_reset_ingame_info = void();
  using delegate_auto_set_complete = void();
  using delegate_skip_confirm = void();
  using delegate_stat_hide = void();
  using delegate_sleep_mode_visible = void(bool);
  using delegate_press_key_text_visible = void(bool);
  using delegate_tween_default_pos_refresh = void();
  using delegate_maintenance_reserve_refresh = void();
  using delegate_effect_use_refresh = void();
  using delegate_damage_use_refresh = void();
  using delegate_low_spec_use_refresh = void();
  using delegate_offline_mode_refresh = void();
  using delegate_stage_pass = void();
  using delegate_scroll_obj_refresh = void(bool);
  using delegate_scroll_obj_layer_change = void(layer_enum::index);
  using delegate_scroll_obj_layer_restore = void();
  using delegate_save_data_basic_load_succ = void();
  using delegate_camera_move = void(bool, engine::vec3, float, float);
  using delegate_camera_arrived = void();
  using delegate_camera_half_arrived = void();
  using delegate_chapter_load_complete = void();
  using delegate_camera_pos_x_restore = void(float);
  using delegate_pos_x_restore = void(float);
  using delegate_stage_name_show = void();
  using delegate_touch_img_show = void();
  using delegate_save_to_server_succ = void();
  using delegate_unit_attack = void();
  using delegate_hero_vel_accel = void(float, float, float);
  using delegate_record_refresh = void();
  using delegate_review_show = void();
  // An equipment set of a scene changed (the set's index); what changed is the equipment's own
  // event.
  using delegate_equipment_equip_refresh = void(ns_scene::scene_enum::index, int);
  // The player's hero awakened (its awakening count now).
  using delegate_hero_awakening = void(int);
  // A scene is left: its objects are reset before the next one loads.
  using delegate_scene_leave = void();
  // A scene's controller starts: what the scene before may have left behind is cleared.
  using delegate_scene_start = void();
  // The player turned the automatic berserker mode on.
  using delegate_berserker_mode_auto_on = void();
  // The tables' texts were made again in the language in force.
  using delegate_str_reset = void();
  // A relogin reset every save kind.
  using delegate_relogin_reset = void();
  // One second of play passed (unscaled time).
  using delegate_play_second = void();
  // The server took a paid nickname change.
  using delegate_nickname_change_succ = void();
  // The player raised a growth stat of the hero (a hero_enum::growth_index) by that many points.
  using delegate_hero_growth = void(int, std::int64_t);
  // The player bought hero levels of a levelup stat (a hero_enum::levelup_index): one level, or
  // as many as the wallet pays for (is_max).
  using delegate_hero_levelup = void(int, std::int64_t, bool);
  // The player raised a soldier (a soldier_enum::index) one level.
  using delegate_soldier_levelup = void(int);
  // A hero of the side started a skill.
  using delegate_hero_skill_use = void(ns_team::team_enum::team_type);
  // The last wave of a main stage was won (level, chapter and stage cleared).
  using delegate_stage_clear = void(int, int, int);
  // A first clear moved the player on to that level, chapter and stage.
  using delegate_stage_first_clear = void(int, int, int);
  // A first clear finished a chapter of the furthest level (level and chapter finished).
  using delegate_chapter_first_clear = void(int, int);
  // A stage clear in the furthest chapter of a level: the position after it.
  using delegate_furthest_stage_clear = void(int, int, int);
  // The notice of stages passed at once shows (after such a clear) or hides (the chapter change
  // is over).
  using delegate_stage_pass_notice_visible = void(bool);
  // A wave of the main stage was won.
  using delegate_wave_clear = void();
  // The player moved to a level, chapter and stage by selecting it.
  using delegate_stage_select = void(int, int, int);
  // The main stage refreshes what the server keeps for it: on entering (is_init) and when the
  // server time arrives.
  using delegate_game_scene_refresh = void(bool);
  // A play record reached the threshold of its badge (a badge_enum::index).
  using delegate_record_badge_reach = void(int);
  // An enemy monster of that type (a monster_enum::type) was killed where kills count: the main
  // stage and the dwarf and flame dungeons.
  using delegate_monster_hunt = void(int);
  // The app went to the background (false) or came back from it (true); the composition root
  // raises it from the engine's focus changes.
  using delegate_app_focus = void(bool);

  // The events, in the hub's order.
  ns_custom::event<delegate_game_state_set> event_game_state_set;
  ns_custom::event<delegate_game_start> event_game_start;
  ns_custom::event<delegate_game_reset> event_game_reset;
  ns_custom::event<delegate_game_speed_refresh> event_game_speed_refresh;
  ns_custom::event<delegate_skill_control_refresh> event_skill_control_refresh;
  ns_custom::event<delegate_berserker_mode_auto_refresh> event_berserker_mode_auto_refresh;
  ns_custom::event<delegate_boss_battle_auto_refresh> event_boss_battle_auto_refresh;
  ns_custom::event<delegate_lang_loaded> event_lang_loaded;
  ns_custom::event<delegate_lang_type_set> event_lang_type_set;
  ns_custom::event<delegate_fps_print> event_fps_print;
  ns_custom::event<delegate_giveup> event_giveup;
  ns_custom::event<delegate_text_show> event_text_show;
  ns_custom::event<delegate_battle_time_refresh> event_battle_time_refresh;
  ns_custom::event<delegate_revival_one> event_revival_one;
  ns_custom::event<delegate_scroll_refresh> event_scroll_refresh;
  ns_custom::event<delegate_goods_visible> event_goods_visible;
  ns_custom::event<delegate_click_bg_click> event_click_bg_click;
  ns_custom::event<delegate_click_bg_visible> event_click_bg_visible;
  ns_custom::event<delegate_click_bg_reset> event_click_bg_reset;
  ns_custom::event<delegate_current_stage_pos_find> event_current_stage_pos_find;
  ns_custom::event<delegate_resource_load_succ> event_resource_load_succ;
  ns_custom::event<delegate_sound_load_succ> event_sound_load_succ;
  ns_custom::event<delegate_data_load_succ> event_data_load_succ;
  ns_custom::event<delegate_save_data_load_succ> event_save_data_load_succ;
  ns_custom::event<delegate_save_data_load_offline_succ> event_save_data_load_offline_succ;
  ns_custom::event<delegate_touch_back_btn> event_touch_back_btn;
  ns_custom::event<delegate_menu_visible> event_menu_visible;
  ns_custom::event<delegate_hud_visible> event_hud_visible;
  ns_custom::event<delegate_platform_login> event_platform_login;
  ns_custom::event<delegate_debug> event_debug;
  ns_custom::event<delegate_debug_basic_info> event_debug_basic_info;
  ns_custom::event<delegate_loading_progress> event_loading_progress;
  ns_custom::event<delegate_loading_gauge_visible> event_loading_gauge_visible;
  ns_custom::event<delegate_survey_refresh> event_survey_refresh;
  ns_custom::event<delegate_login_title_visible> event_login_title_visible;
  ns_custom::event<delegate_scene_change> event_scene_change;
  ns_custom::event<delegate_stage_text_visible> event_stage_text_visible;
  ns_custom::event<delegate_blink> event_blink;
  ns_custom::event<delegate_fade> event_fade;
  ns_custom::event<delegate_move_tween_start> event_move_tween_start;
  ns_custom::event<delegate_click_reset> event_click_reset;
  ns_custom::event<delegate_reset_ingame_info> event_reset_ingame_info;
  ns_custom::event<delegate_auto_set_complete> event_auto_set_complete;
  ns_custom::event<delegate_app_focus> event_app_focus;
  ns_custom::event<delegate_skip_confirm> event_skip_confirm;
  ns_custom::event<delegate_stat_hide> event_stat_hide;
  ns_custom::event<delegate_sleep_mode_visible> event_sleep_mode_visible;
  ns_custom::event<delegate_press_key_text_visible> event_press_key_text_visible;
  ns_custom::event<delegate_tween_default_pos_refresh> event_tween_default_pos_refresh;
  ns_custom::event<delegate_maintenance_reserve_refresh> event_maintenance_reserve_refesh;
  ns_custom::event<delegate_effect_use_refresh> event_effect_use_refresh;
  ns_custom::event<delegate_damage_use_refresh> event_damage_use_refresh;
  ns_custom::event<delegate_low_spec_use_refresh> event_low_spec_use_refresh;
  ns_custom::event<delegate_offline_mode_refresh> event_offline_mode_refresh;
  ns_custom::event<delegate_stage_pass> event_stage_pass;
  ns_custom::event<delegate_scroll_obj_refresh> event_scroll_obj_refresh;
  ns_custom::event<delegate_scroll_obj_layer_change> event_scroll_obj_layer_change;
  ns_custom::event<delegate_scroll_obj_layer_restore> event_scroll_obj_layer_restore;
  ns_custom::event<delegate_save_data_basic_load_succ> event_save_data_basic_load_succ;
  ns_custom::event<delegate_camera_move> event_camera_move;
  ns_custom::event<delegate_camera_arrived> event_camera_arrived;
  ns_custom::event<delegate_camera_half_arrived> event_camera_half_arrived;
  ns_custom::event<delegate_chapter_load_complete> event_chapter_load_complete;
  ns_custom::event<delegate_camera_pos_x_restore> event_camera_pos_x_restore;
  ns_custom::event<delegate_pos_x_restore> event_pos_x_restore;
  ns_custom::event<delegate_stage_name_show> event_stage_name_show;
  ns_custom::event<delegate_touch_img_show> event_touch_img_show;
  ns_custom::event<delegate_save_to_server_succ> event_save_to_server_succ;
  ns_custom::event<delegate_unit_attack> event_unit_attack;
  ns_custom::event<delegate_hero_vel_accel> event_hero_vel_accel;
  ns_custom::event<delegate_record_refresh> event_record_refresh;
  ns_custom::event<delegate_review_show> event_review_show;
  ns_custom::event<delegate_equipment_equip_refresh> event_equipment_equip_refresh;
  ns_custom::event<delegate_hero_awakening> event_hero_awakening;
  ns_custom::event<delegate_scene_leave> event_scene_leave;
  ns_custom::event<delegate_scene_start> event_scene_start;
  ns_custom::event<delegate_berserker_mode_auto_on> event_berserker_mode_auto_on;
  ns_custom::event<delegate_str_reset> event_str_reset;
  ns_custom::event<delegate_relogin_reset> event_relogin_reset;
  ns_custom::event<delegate_play_second> event_play_second;
  ns_custom::event<delegate_nickname_change_succ> event_nickname_change_succ;
  ns_custom::event<delegate_hero_growth> event_hero_growth;
  ns_custom::event<delegate_hero_levelup> event_hero_levelup;
  ns_custom::event<delegate_soldier_levelup> event_soldier_levelup;
  ns_custom::event<delegate_hero_skill_use> event_hero_skill_use;
  ns_custom::event<delegate_stage_clear> event_stage_clear;
  ns_custom::event<delegate_stage_first_clear> event_stage_first_clear;
  ns_custom::event<delegate_chapter_first_clear> event_chapter_first_clear;
  ns_custom::event<delegate_furthest_stage_clear> event_furthest_stage_clear;
  ns_custom::event<delegate_stage_pass_notice_visible> event_stage_pass_notice_visible;
  ns_custom::event<delegate_wave_clear> event_wave_clear;
  ns_custom::event<delegate_stage_select> event_stage_select;
  ns_custom::event<delegate_game_scene_refresh> event_game_scene_refresh;
  ns_custom::event<delegate_record_badge_reach> event_record_badge_reach;
  ns_custom::event<delegate_monster_hunt> event_monster_hunt;

  // Raisers, one per event.
  bool dispatch_game_state_set(game_enum::state in_state);
  bool dispatch_game_start();
  bool dispatch_game_reset();
  bool dispatch_game_speed_refresh();
  bool dispatch_skill_control_refresh();
  bool dispatch_berserker_mode_auto_refresh();
  bool dispatch_boss_battle_auto_refresh();
  bool dispatch_lang_loadedd();
  bool dispatch_lang_type_set();
  bool dispatch_fps_print(int in_fps);
  bool dispatch_giveup();
  bool dispatch_text_show(game_enum::text_type in_type);
  bool dispatch_battle_time_refresh(float in_time);
  bool dispatch_revival_one(ns_team::team_enum::team_type in_team, float in_hp_ratio, engine::vec2 in_pos, int in_unit_id, float in_invincible_time);
  bool dispatch_scroll_refresh();
  bool dispatch_goods_visible(bool in_is_visible, bool in_is_force);
  bool dispatch_click_bg_click();
  bool dispatch_click_bg_visible(bool in_is_visible);
  bool dispatch_click_bg_reset();
  bool dispatch_current_stage_pos_find();
  bool dispatch_resource_load_succ();
  bool dispatch_sound_load_succ();
  bool dispatch_data_load_succ();
  bool dispatch_save_data_load_succ();
  bool dispatch_save_data_load_offline_succ();
  bool dispatch_touch_back_btn();
  bool dispatch_menu_visible(bool in_is_visible);
  bool dispatch_hud_visible(bool in_is_visible);
  bool dispatch_platform_login();
  bool dispatch_debug(const std::string& in_str);
  bool dispatch_debug_basic_info();
  bool dispatch_loading_progress(int in_percent);
  bool dispatch_loading_gauge_visible(bool in_is_visible);
  bool dispatch_survey_refresh();
  bool dispatch_login_title_visible(bool in_is_visible);
  bool dispatch_scene_change(ns_scene::scene_enum::index in_scene_index);
  bool dispatch_stage_text_visible(bool in_is_visible);
  bool dispatch_blink(engine::color in_color, float in_duration, float in_src_alpha, float in_dest_alpha);
  bool dispatch_fade(engine::color in_color, float in_duration, float in_src_alpha, float in_dest_alpha, bool in_is_hide_after_complete);
  bool dispatch_move_tween_start(bool in_is_show, bool in_is_direct);
  bool dispatch_click_reset();
  bool dispatch_reset_ingame_info();
  bool dispatch_auto_set_complete();
  bool dispatch_app_focus(bool in_has_focus) { return event_app_focus.raise(in_has_focus); }
  bool dispatch_skip_confirm();
  bool dispatch_stat_hide();
  bool dispatch_sleep_mode_visible(bool in_is_visible);
  bool dispatch_press_key_text_visible(bool in_is_visible);
  bool dispatch_tween_default_pos_refresh();
  bool dispatch_mainternance_reserve_refresh();
  bool dispatch_effect_use_refresh();
  bool dispatch_damage_use_refresh();
  bool dispatch_low_spec_use_refresh();
  bool dispatch_offline_mode_refresh();
  bool dispatch_stage_pass();
  bool dispatch_scroll_obj_refresh(bool in_is_reset);
  bool dispatch_scroll_obj_layer_change(layer_enum::index in_standard_layer);
  bool dispatch_scroll_obj_layer_restore();
  bool dispatch_save_data_basic_load_succ();
  bool dispatch_camera_move(bool in_is_move_force, engine::vec3 in_pos, float in_vel_offset, float in_acceleration);
  bool dispatch_camera_arrived();
  bool dispatch_camera_half_arrived();
  bool dispatch_chapter_load_complete();
  bool dispatch_camera_pos_x_restore(float in_value);
  bool dispatch_pos_x_restore(float in_value);
  bool dispatch_stage_name_show();
  bool dispatch_touch_img_show();
  bool dispatch_save_to_server_succ();
  bool dispatch_unit_attack();
  bool dispatch_hero_vel_accel(float in_vel_start, float in_vel_target, float in_accel);
  bool dispatch_record_refresh();
  bool dispatch_review_show();
  bool dispatch_equipment_equip_refresh(ns_scene::scene_enum::index in_scene_index, int in_set_index);
  bool dispatch_hero_awakening(int in_awakening);
  bool dispatch_scene_leave();
  bool dispatch_scene_start();
  bool dispatch_berserker_mode_auto_on();
  bool dispatch_str_reset();
  bool dispatch_relogin_reset();
  bool dispatch_play_second();
  bool dispatch_nickname_change_succ();
  bool dispatch_hero_growth(int in_growth_index, std::int64_t in_points);
  bool dispatch_hero_levelup(int in_levelup_index, std::int64_t in_levels, bool in_is_max);
  bool dispatch_soldier_levelup(int in_soldier_index);
  bool dispatch_hero_skill_use(ns_team::team_enum::team_type in_team);
  bool dispatch_stage_clear(int in_lv, int in_chapter, int in_stage);
  bool dispatch_stage_first_clear(int in_lv, int in_chapter, int in_stage);
  bool dispatch_chapter_first_clear(int in_lv, int in_chapter);
  bool dispatch_furthest_stage_clear(int in_lv, int in_chapter, int in_stage);
  bool dispatch_stage_pass_notice_visible(bool in_is_visible);
  bool dispatch_wave_clear();
  bool dispatch_stage_select(int in_lv, int in_chapter, int in_stage);
  bool dispatch_game_scene_refresh(bool in_is_init);
  bool dispatch_record_badge_reach(int in_badge_index);
  bool dispatch_monster_hunt(int in_monster_type);

  // Timer callbacks of the two deferred raisers.
  void onDispatchSceneChange(const obj_list& in_obj_list);
  void onDispatchRecordRefresh(const obj_list& in_obj_list);

 private:
  game_event_mgr() = default;
};
