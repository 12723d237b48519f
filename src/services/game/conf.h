// conf: the build configuration. Everything is a compile-time constant except OP_TOOL, which the
// operator console sets once when it starts, and IP_MAIN, which the runner sets at start to the
// game server of the run. Server addresses are deployment settings given at build time
// (-DTW_IP_MAIN="..."); unset they stay empty, and nothing secret is built in.
#pragma once

#include <string>

#include "src/services/game/platform_enum.h"

#ifndef TW_IP_MAIN
#define TW_IP_MAIN ""
#endif

class conf {
 public:
  // The application's version, sent as the client version and compared with the server's.
  static std::string CLIENT_VERSION();
  // The product name, used in support mails and reports.
  static std::string APP_NAME();

  // True from the moment the operator console starts: a player save loaded from the server then
  // stays in memory only (the save manager writes no local file at all), and loading the
  // settings also takes the player id and nickname.
  static inline bool OP_TOOL = false;

  static constexpr ns_platform::platform_enum::type platform_type = ns_platform::platform_enum::type::PLAY_STORE;
  // Sent as the form field redis_type of every ranking and chat request.
  static constexpr const char* REDIS_TYPE = "r";
  // iOS rewards are enabled once the server's reward version reaches this.
  static constexpr int REWARD_IOS_VERSION = 22;
  // The game server's base address (scheme, host, port): the build's, replaced by the runner with
  // the local server it started or the one given by --server.
  static inline std::string IP_MAIN = TW_IP_MAIN;

  static constexpr bool is_test = false;
  static constexpr bool is_beta = false;
  static constexpr bool is_debug = false;

  // Build switches; the game's rules are written for exactly these values.
  static constexpr bool is_test_armor = true;
  static constexpr bool is_test_coupon = true;
  static constexpr bool is_test_reset = true;
  static constexpr bool is_test_message_box = true;
  static constexpr bool is_test_dungeon = true;
  static constexpr bool is_test_pvp = true;
  static constexpr bool is_test_badge = true;
  static constexpr bool is_test_sound_mute = true;
  static constexpr bool is_test_goods = true;
  static constexpr bool is_test_window_mode = true;
  static constexpr bool is_debug_fps = true;
  static constexpr bool is_debug_offline_mode = true;
  static constexpr bool is_debug_ad = true;
  static constexpr bool is_debug_network = true;
  static constexpr bool is_debug_soldier = true;
  static constexpr bool is_test_dungeon_clear = false;
  static constexpr bool is_test_chapter = false;
  static constexpr bool is_test_tuto_skip = false;
  static constexpr bool is_test_monster = false;
  static constexpr bool is_test_hurt = false;
  static constexpr bool is_test_skill_cooltime = false;
  static constexpr bool is_test_ability_cooltime = false;
  static constexpr bool is_test_buff_prob = false;
  static constexpr bool is_test_ability_prob = false;
  static constexpr bool is_test_pvp_enemy_diff = false;
  static constexpr bool is_test_us_server = false;
  static constexpr bool is_test_berserker = false;
  static constexpr bool is_test_game_speed = false;
  static constexpr bool is_test_levelup = false;
  static constexpr bool is_test_awakening = false;
  static constexpr bool is_test_stage = false;
  static constexpr bool is_test_damage = false;
  static constexpr bool is_test_ad = false;
  static constexpr bool is_test_property = false;
  static constexpr bool is_test_reward_stage = false;
  static constexpr bool is_test_review = false;
  static constexpr bool is_debug_log = false;
  static constexpr bool is_debug_loader = false;
  static constexpr bool is_debug_cooltime = false;
  static constexpr bool is_debug_unit_add = false;
  static constexpr bool is_debug_attack_make = false;
  static constexpr bool is_debug_hp = false;
  static constexpr bool is_debug_mp = false;
  static constexpr bool is_debug_buff = false;
  static constexpr bool is_debug_ability = false;
  static constexpr bool is_debug_global_ability = false;
  static constexpr bool is_debug_stat = false;
  static constexpr bool is_debug_stat_detail = false;
  static constexpr bool is_debug_damage = false;
  static constexpr bool is_debug_tuto = false;
  static constexpr bool is_debug_goods = false;
  static constexpr bool is_debug_sound = false;
  static constexpr bool is_debug_berserker = false;
  static constexpr bool is_debug_ani_walk = false;
  static constexpr bool is_debug_scene_state_change = false;
  static constexpr bool is_debug_gold = false;
  static constexpr bool is_debug_reward = false;
  static constexpr bool is_debug_dungeon = false;
  static constexpr bool is_debug_network_redis = false;
  static constexpr bool is_debug_pick = false;
  static constexpr bool is_debug_awakening_ability = false;
};
