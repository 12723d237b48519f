// game_info_mgr: the player's game settings. It holds the options and account identity, saved
// as the save kind GAME (every option change writes the record 0.5 s after the last change and
// raises the hub event the screens listen to), and the run state that is not saved: NORMAL,
// SLOW or PAUSE with the engine time scale that follows, the game speed, the in-battle flag,
// the server version state and a handful of UI flags several features share.
// Plain manager, main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "engine/nrbf/field.h"
#include "src/framework/widget/touch_continuity.h"
#include "src/framework/core/enums.h"
#include "src/services/game/game_enum.h"
#include "src/services/game/lang_enum.h"
#include "src/services/game/scene_enum.h"
#include "src/services/game/team_enum.h"
#include "src/framework/core/serializer.h"

// Wire names of the enums the GAME record carries.
constexpr const char* nrbf_enum_name(lang_enum::lang_type) { return "lang_enum+lang_type"; }
constexpr const char* nrbf_enum_name(game_enum::boss_battle_type) { return "game_enum+boss_battle_type"; }

// The save kind GAME: the save-data manager reaches the four saving operations through the
// kind's adapter (game_info_save_kind).
class game_info_mgr {
 public:
  static constexpr const char* TAG = "game_info_mgr";

  enum class game_state : int { NORMAL = 0, SLOW = 1, PAUSE = 2 };
  static constexpr float SLOW_TIME_SCALE = 0.2f;
  static constexpr float SAVE_DELAY_SEC = 0.5f;

  // The PvP result kept for the next basic PvP entry (the PvP library's battle_result values).
  enum class pvp_battle_result : std::int32_t { LOSE = 0, WIN = 1 };
  friend constexpr const char* nrbf_enum_name(pvp_battle_result) { return "ns_pvp.pvp_enum+battle_result"; }

  // The record of the save kind GAME.
  struct saved_data {
    std::string uid;
    std::string platform_id;
    std::int32_t login_count = -1;
    std::string nickname;
    float sound_volume_bgm = 1.0f;
    float sound_volume_effect = 1.0f;
    bool use_effect = true;
    bool use_damage = true;
    bool use_low_spec = true;
    lang_enum::lang_type lang_type = lang_enum::lang_type::NONE;
    std::int64_t ad_offline_mode_end_sec = 0;
    bool did_show_review_popup = false;
    bool is_skill_control_auto = false;
    bool is_berserker_mode_auto = false;
    game_enum::boss_battle_type boss_battle_type = game_enum::boss_battle_type::AUTO;
    pvp_battle_result pvp_basic_result_reserved = pvp_battle_result::LOSE;

    static constexpr const char* nrbf_name = "game_info_mgr+saved_data";
    static constexpr auto nrbf_members() {
      namespace n = engine::nrbf;
      return std::make_tuple(
          n::field("uid", &saved_data::uid), n::field("platform_id", &saved_data::platform_id),
          n::field("login_count", &saved_data::login_count), n::field("nickname", &saved_data::nickname),
          n::field("sound_volume_bgm", &saved_data::sound_volume_bgm),
          n::field("sound_volume_effect", &saved_data::sound_volume_effect),
          n::field("use_effect", &saved_data::use_effect), n::field("use_damage", &saved_data::use_damage),
          n::field("use_low_spec", &saved_data::use_low_spec), n::field("lang_type", &saved_data::lang_type),
          n::field("ad_offline_mode_end_sec", &saved_data::ad_offline_mode_end_sec),
          n::field("did_show_review_popup", &saved_data::did_show_review_popup),
          n::field("is_skill_control_auto", &saved_data::is_skill_control_auto),
          n::field("is_berserker_mode_auto", &saved_data::is_berserker_mode_auto),
          n::field("boss_battle_type", &saved_data::boss_battle_type),
          n::field("pvp_basic_result_reserved", &saved_data::pvp_basic_result_reserved));
    }
  };

  static game_info_mgr& instance();

  // Every field back to a new instance's value (the version state, the iOS reward version, the
  // maintenance text, the blink flag and the pending scene stay), with the time scale at 1.
  bool init();

  // --- saving (kind GAME) ---
  bool reset();
  std::vector<std::uint8_t> save_to_data();
  // False (nothing changed) for bytes that are not a GAME record. A server copy keeps the
  // device's account identity.
  bool load_from_data(std::span<const std::uint8_t> in_bytes, bool in_is_from_server);
  // False without a save-data manager. Direct: written now; else 0.5 s after the last request.
  bool save(bool in_is_direct);
  void onSave(const obj_list& in_list);

  // --- run state ---
  float game_speed() const { return game_speed_; }
  // Clamped to [1, 5]; a change raises event_game_speed_refresh and reapplies the time scale.
  void set_game_speed(float in_value);
  float game_speed_battle() const { return game_speed_battle_; }

  bool is_pause() const { return current_state_ == game_state::PAUSE; }
  void set_is_pause(bool in_value);
  bool is_slow() const { return current_state_ == game_state::SLOW; }
  void set_is_slow(bool in_value);
  // Records the state without touching the time scale.
  void set_current_state(game_state in_value);
  game_state current_state() const { return current_state_; }
  game_state prev_state() const { return prev_state_; }

  // Sets the engine's time scale for the current state.
  bool refresh_time_scale();

  bool game_speed_reset();
  bool game_speed_reset_tuto();
  // False in PAUSE or when unchanged; clamped to [1, 5]; also becomes the current speed.
  bool game_speed_battle_set(float in_speed);
  bool battle_start();
  bool battle_end();
  bool skill_control_toggle();
  bool berserker_mode_toggle();
  bool check_exception_lang_type(bool in_is_force);
  // Switches the language (reloads the texts and re-localises the tables); false when it is
  // already the language in force.
  bool load_lang_type(lang_enum::lang_type in_lang_type, bool in_need_process_after_exception, bool in_is_force);
  bool reset_user_info();
  bool reset_pvp_reserved();

  // --- identity ---
  const std::string& uid() const { return uid_e_; }
  void set_uid(const std::string& in_value);
  const std::string& platform_id() const { return platform_id_e_; }
  void set_platform_id(const std::string& in_value);
  const std::string& platform_id_new() const { return platform_id_new_e_; }
  void set_platform_id_new(const std::string& in_value) { platform_id_new_e_ = in_value; }
  std::int32_t login_count() const { return login_count_e_; }
  void set_login_count(std::int32_t in_value);
  std::int32_t login_count_from_server() const { return login_count_from_server_e_; }
  void set_login_count_from_server(std::int32_t in_value) { login_count_from_server_e_ = in_value; }
  const std::string& nickname() const { return nickname_; }
  void set_nickname(const std::string& in_value);
  std::string uid_seperate() const;
  bool is_guest() const { return platform_id_e_.empty(); }
  bool is_new_user() const { return uid_e_.empty(); }

  // --- options ---
  float sound_volume_bgm() const { return sound_volume_bgm_; }
  void set_sound_volume_bgm(float in_value);
  float sound_volume_effect() const { return sound_volume_effect_; }
  void set_sound_volume_effect(float in_value);
  bool use_effect() const { return use_effect_; }
  void set_use_effect(bool in_value);
  bool use_damage() const { return use_damage_; }
  void set_use_damage(bool in_value);
  bool use_low_spec() const { return use_low_spec_; }
  void set_use_low_spec(bool in_value);
  lang_enum::lang_type lang_type() const { return lang_type_; }
  void set_lang_type(lang_enum::lang_type in_value);
  bool is_skill_control_auto() const { return is_skill_control_auto_; }
  void set_is_skill_control_auto(bool in_value);
  bool is_berserker_mode_auto() const { return is_berserker_mode_auto_; }
  void set_is_berserker_mode_auto(bool in_value);
  game_enum::boss_battle_type boss_battle_type() const { return boss_battle_type_; }
  void set_boss_battle_type(game_enum::boss_battle_type in_value);
  bool did_show_review_popup() const { return did_show_review_popup_; }
  void set_did_show_review_popup(bool in_value);
  // End of the advert-granted offline mode, in server seconds.
  std::int64_t ad_offline_mode_end_sec() const { return ad_offline_mode_end_sec_e_; }
  void set_ad_offline_mode_end_sec(std::int64_t in_value);
  std::int32_t pvp_basic_result_reserved() const { return pvp_basic_result_reserved_e_; }
  void set_pvp_basic_result_reserved(std::int32_t in_value);

  // --- server state and shared flags ---
  logic::enums::VERSION_STATE version_state() const { return version_state_; }
  void set_version_state(logic::enums::VERSION_STATE in_value) { version_state_ = in_value; }
  bool is_judge_version() const { return version_state_ == logic::enums::VERSION_STATE::CLIENT_NEW; }
  void set_reward_ios_version_server(std::int32_t in_value) { reward_ios_version_server_ = in_value; }
  bool is_reward_ios_enable() const;
  const std::string& maintenance_reserve_str() const { return maintenance_reserve_str_; }
  // Raises event_maintenance_reserve_refesh, also when unchanged.
  void set_maintenance_reserve_str(const std::string& in_value);
  std::string str_version() const;
  bool is_game_ing() const { return is_game_ing_; }
  bool is_scrolling() const;
  void set_is_scrolling(bool in_value) { is_scrolling_ = in_value; }
  bool is_pause_but_time_passed() const { return is_pause_using_tuto_; }
  void set_is_pause_but_time_passed(bool in_value) { is_pause_using_tuto_ = in_value; }
  bool guide_fail_visible() const { return guide_fail_visible_; }
  void set_guide_fail_visible(bool in_value) { guide_fail_visible_ = in_value; }
  bool is_touch_continuity_ing() const { return touch_continuity::is_active(); }
  void set_is_touch_continuity_ing(bool in_value) { touch_continuity::set_active(in_value); }
  bool is_blink_ing() const { return is_blink_ing_; }
  void set_is_blink_ing(bool in_value) { is_blink_ing_ = in_value; }
  bool is_error() const { return is_error_; }
  void set_is_error(bool in_value) { is_error_ = in_value; }
  bool need_change_ingame() const { return need_change_ingame_; }
  void set_need_change_ingame(bool in_value) { need_change_ingame_ = in_value; }
  ns_scene::scene_enum::index next_scene_index() const { return next_scene_index_; }
  void set_next_scene_index(ns_scene::scene_enum::index in_value) { next_scene_index_ = in_value; }
  bool is_scene_changing() const { return next_scene_index_ != ns_scene::scene_enum::index::NONE; }

  // --- the battle's run state (written by the battle, read by the shell; not reset by init) ---
  // The sleep mode (the idle game's battery-saving screen). A change applies the frame rate,
  // raises the hub's sleep-mode event and, going to sleep, stops the background music; setting
  // the current value does nothing.
  bool is_sleep_mode() const { return is_sleep_mode_; }
  void set_is_sleep_mode(bool in_value);
  // Effects and particles: awake and the effect setting on.
  bool is_effect_enable() const { return !is_sleep_mode_ && use_effect_; }
  // Damage numbers and kill counters: awake and the damage setting on.
  bool is_damage_enable() const { return !is_sleep_mode_ && use_damage_; }
  // The battle scene the battle-delay bounce scene loads next; -1 when none. A plain value.
  ns_scene::scene_enum::index battle_scene_reserved() const { return battle_scene_reserved_; }
  void set_battle_scene_reserved(ns_scene::scene_enum::index in_value) { battle_scene_reserved_ = in_value; }
  // Both back to their start values without the side effects of a change (test fixtures).
  void reset_battle_run_state() {
    is_sleep_mode_ = false;
    battle_scene_reserved_ = ns_scene::scene_enum::index(-1);
  }

 private:
  game_info_mgr();
  float time_scale_for(game_state in_state) const;
  static void apply_time_scale(float in_scale);
  // Stores a volume unless it is approximately the stored one; false when nothing changed.
  static bool store_volume(float& io_field, float in_value);

  float game_speed_ = 1.0f;
  float game_speed_battle_ = 1.0f;
  game_state current_state_ = game_state::NORMAL;
  game_state prev_state_ = game_state::NORMAL;
  std::string uid_e_;
  std::string platform_id_e_;
  std::string platform_id_new_e_;
  std::int32_t login_count_e_ = -1;
  std::int32_t login_count_from_server_e_ = -1;
  std::string nickname_;
  float sound_volume_bgm_ = 1.0f;
  float sound_volume_effect_ = 1.0f;
  bool use_effect_ = true;
  bool use_damage_ = true;
  bool use_low_spec_ = false;
  std::int64_t ad_offline_mode_end_sec_e_ = 0;
  lang_enum::lang_type lang_type_ = lang_enum::lang_type::KR;
  logic::enums::VERSION_STATE version_state_ = logic::enums::VERSION_STATE::INVALID;
  bool did_show_review_popup_ = false;
  bool guide_fail_visible_ = true;
  std::int32_t reward_ios_version_server_ = -1;
  std::string maintenance_reserve_str_;
  bool is_game_ing_ = false;
  bool is_pause_using_tuto_ = false;
  bool is_scrolling_ = false;
  bool is_blink_ing_ = false;
  bool is_error_ = false;
  bool need_change_ingame_ = false;
  bool is_skill_control_auto_ = false;
  bool is_berserker_mode_auto_ = false;
  game_enum::boss_battle_type boss_battle_type_ = game_enum::boss_battle_type::MANUAL;
  ns_scene::scene_enum::index next_scene_index_ = ns_scene::scene_enum::index::NONE;
  bool is_sleep_mode_ = false;
  ns_scene::scene_enum::index battle_scene_reserved_ = ns_scene::scene_enum::index(-1);
  std::int32_t pvp_basic_result_reserved_e_ = 0;
};

// The record's codecs are built once, in game_info_mgr.cpp.
extern template struct serializer::record<game_info_mgr::saved_data>;
