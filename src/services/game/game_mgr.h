// game_mgr: the process-wide application service object. It loads every static data table once,
// in a fixed order, and re-localises their texts after a language change; it owns the relogin
// and quit paths, the support mail and player report, the frame-rate choice and the game's
// clocks: this frame's scaled and unscaled seconds (refreshed by time_updater), the local wall
// clock for display and the server-corrected clock. It holds no game rules.
// Plain manager, main thread only. The table loaders form an ordered registry: the composition
// root registers each table's loader, and the load runs them in the fixed order below whatever
// the order of registration.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "src/framework/core/enums.h"
#include "src/services/game/game_enum.h"
#include "src/services/game/scene_enum.h"

#ifndef TW_SUPPORT_MAIL
#define TW_SUPPORT_MAIL ""
#endif

class game_mgr {
 public:
  static constexpr const char* TAG = "game_mgr";
  // Where the support mail and player reports go (set at build time).
  static constexpr const char* SUPPORT_MAIL = TW_SUPPORT_MAIL;
  // 100 ns ticks from 0001-01-01 to 1970-01-01.
  static constexpr std::int64_t TICKS_AT_UNIX_EPOCH = 621355968000000000LL;
  static constexpr std::int64_t TICKS_PER_SEC = 10000000LL;
  static constexpr float ACTION_INTERVAL_SEC = 0.2f;

  // One static table's loader, registered by the composition root.
  struct table_loader {
    std::function<bool()> load_data;
    std::function<void()> dispose;
    std::function<bool()> reset_str;
    std::function<int()> rows;  // the rows the table holds now
  };
  struct table_info {
    const char* filename;
    const char* label;
  };
  // The tables in load order: where one table's rows are built from another's, the other comes
  // first (skills after the active and passive skill tables, equipment after ability-make).
  static constexpr std::array<table_info, 40> JSON_TABLES = {{
      {"data/buff", "buff data"},
      {"data/ability", "ability data"},
      {"data/property", "property data"},
      {"data/skill_active", "skill active data"},
      {"data/skill_passive", "skill passive data"},
      {"data/skill", "skill data"},
      {"data/skill_hero", "skill_hero data"},
      {"data/bullet", "bullet data"},
      {"data/bullet_unit", "bullet_unit data"},
      {"data/hero", "hero data"},
      {"data/hero_levelup", "hero_levelup data"},
      {"data/hero_growth", "hero_growth data"},
      {"data/soldier", "soldier data"},
      {"data/soldier_ability_have", "soldier ability_have_data"},
      {"data/monster", "monster data"},
      {"data/equipment_ability_make", "equipment abiliyt make data"},
      {"data/equipment", "equipment data"},
      {"data/equipment_ability_equip", "equipment ability_equip_data"},
      {"data/equipment_ability_have", "equipment ability_have_data"},
      {"data/equipment_armor", "equipment armor data"},
      {"data/equipment_sub", "equipment_sub data"},
      {"data/dungeon_dwarf", "dungeon_dwarf data"},
      {"data/dungeon_flame", "dungeon_flame data"},
      {"data/dungeon_gate", "dungeon_gate data"},
      {"data/dungeon_vorun", "dungeon_vorun data"},
      {"data/shop", "shop data"},
      {"data/stage", "stage data"},
      {"data/trophy", "trophy data"},
      {"data/collection", "collection data"},
      {"data/awakening_ability", "awakening_ability data"},
      {"data/quest", "quest data"},
      {"data/berserker", "berserker data"},
      {"data/grow_pass", "grow_pass data"},
      {"data/attendance", "attendance data"},
      {"data/attendance_newbie", "attendance_newbie data"},
      {"data/ad", "ad data"},
      {"data/badge", "badge data"},
      {"data/mission_daily", "mission_daily data"},
      {"data/mission", "mission data"},
      {"data/pick", "pick data"},
  }};
  // Tables only read while later tables are built (or not read at all): dropped after the load.
  static constexpr std::array<const char*, 6> DROPPED_TABLES = {
      "data/skill_active",           "data/skill_passive",
      "data/soldier_ability_have",   "data/equipment_ability_equip",
      "data/equipment_ability_have", "data/equipment_ability_make"};
  // Tables whose rows cache display texts, re-read in this order after a language change. The
  // game-object table is among them although it is not loaded by load_json_data.
  static constexpr std::array<const char*, 19> RESET_STR_TABLES = {
      "data/hero",    "data/hero_levelup", "data/hero_growth",       "data/soldier",  "data/game_obj",
      "data/monster", "data/skill",        "data/ability",           "data/property", "data/equipment",
      "data/trophy",  "data/collection",   "data/mission_daily",     "data/mission",  "data/pick",
      "data/quest",   "data/berserker",    "data/awakening_ability", "data/badge"};

  // The wall clock and the local time zone's offset from UTC at a moment, in seconds. Empty: the
  // system's. Tests put fixed clocks here to check the clock arithmetic at chosen moments.
  struct clock_source {
    std::function<std::chrono::system_clock::time_point()> now;
    std::function<std::int64_t(std::chrono::system_clock::time_point)> local_utc_offset_sec;
    // The monotonic clock the server time runs on after its answer.
    std::function<std::chrono::steady_clock::time_point()> steady_now;
  };
  clock_source clock;

  static game_mgr& instance();

  // The server offset back to "not received".
  void init();

  // A table's loader, put in its place in the load (or re-localisation) order; false for a file
  // that is in neither list.
  bool install_table(std::string_view in_filename, table_loader in_loader);
  // The loader of a table object: its load_data, dispose, row count and, when it has one,
  // reset_str.
  template <class Table>
  static table_loader make_loader(Table& in_table) {
    table_loader loader{[&in_table] { return in_table.load_data(); }, [&in_table] { in_table.dispose(); }, nullptr,
                        [&in_table] { return in_table.item_count(); }};
    if constexpr (requires { in_table.reset_str(); }) loader.reset_str = [&in_table] { return in_table.reset_str(); };
    return loader;
  }
  // The same for a table loader object, under the file it reads.
  template <class Table>
  bool install_table(Table& in_table) {
    return install_table(in_table.filename(), make_loader(in_table));
  }
  // Whether a loader stands at the file's place.
  bool has_table(std::string_view in_filename) const;
  // Loads every installed table once, in the fixed order, then drops the tables only read while
  // loading; true. A table that does not load (its file missing or unreadable) stays empty, with
  // an error line naming it, and the load goes on.
  bool load_json_data();
  bool did_load_json_data() const { return did_load_json_data_; }
  // Whether the table's loader answered true in the load; false before it and for a file without
  // a loader.
  bool did_load_table(std::string_view in_filename) const;
  // The rows the table holds now; -1 for a file without a loader that counts them.
  int table_rows(std::string_view in_filename) const;
  // Re-reads the cached texts of the loaded tables after a language change, then raises the
  // hub's str_reset (the features' own texts); true.
  bool reset_str();

  // Back to the login scene (LOGIN, else DATA_LOAD, else quit); in_need_reset also resets every
  // save kind and raises the hub's relogin_reset (the chat stores).
  bool relogin(bool in_need_reset);
  // False when already told to quit.
  bool quit();
  bool did_quit() const { return did_quit_; }
  // Direct: unload now; else one second later (collapsing bursts).
  bool gc_collect(bool in_is_direct);
  void onGcCollect(const obj_list& in_list);
  // 30 frames a second in low-spec or sleep mode, else 60.
  bool refresh_framerate();

  // time_elapsed_origin_ = the engine's frame seconds without the time scale (1 / target frame
  // rate while the time scale is 0). The name is the one every caller uses.
  bool time_udpate();
  // Unscaled seconds of this frame: the clock of unscaled delays and user-interface waits.
  float time_elapsed_origin() const { return time_elapsed_origin_; }
  // Scaled seconds of this frame (game speed, slow motion and pause change it).
  float time_elapsed() const;
  // The engine's step of this frame before any time scale or run-speed fast-forward: the clock of
  // waits for the server, whose answers take their own time whatever speed the game runs at.
  float time_elapsed_network() const;

  // Tap debounce: false within 0.2 s of real time of the last accepted call.
  bool check_action_time();

  game_enum::server_type server_type() const { return game_enum::server_type::KR; }

  // The local wall clock in 100 ns ticks since 0001-01-01 of the local time zone: for display
  // only, since it jumps with time-zone and daylight-saving changes.
  std::int64_t client_time() const;
  std::int64_t client_time_sec() const { return client_time() / TICKS_PER_SEC; }
  // The same instant on UTC ticks: the base of the server clock.
  std::int64_t client_time_utc() const;

  // Server clock minus the UTC client clock, in ticks; -1 while not received.
  std::int64_t server_time_offset() const { return server_time_offset_e_; }
  // The server clock becomes the device's UTC clock plus the offset now, and runs on from there
  // on the monotonic clock.
  void set_server_time_offset(std::int64_t in_value);
  // False while the session is offline, whatever is stored.
  bool use_server_time_offset() const;
  void set_use_server_time_offset(bool in_value) { use_server_time_offset_e_ = in_value; }
  // The server-time answer: a positive time in seconds sets the offset and makes it valid;
  // false (nothing changed) otherwise. From then on the server's clock is that time plus the
  // monotonic time since the answer, so changing the device's clock shifts nothing.
  bool set_server_time_sec(std::int64_t in_server_sec);
  // The server's clock in ticks / seconds; -1 without a trusted server time.
  std::int64_t current_time() const;
  std::int64_t current_time_sec() const;

  bool send_mail();
  // False for an empty target or the player's own uid.
  bool send_report(const std::string& in_to_uid);
  // Percent-encodes the text as UTF-8, leaving only the unreserved characters of RFC 3986
  // (letters, digits, "-", ".", "_", "~"); a space becomes "%20".
  static std::string escape_url(std::string_view in_url);

  bool show_coming_soon_popup(const std::string& in_str_title);
  bool show_connect_help_popup() { return show_connect_help_popup_google(); }
  bool show_connect_help_popup_google();
  bool show_connect_help_popup_ios();
  // To the game scene through the loading scene.
  bool enter_game();

  // Test fixtures: back to the state before the first time_udpate.
  void reset_frame_clock() { time_elapsed_origin_ = 0.0f; }
  // A new process's state with the installed loaders kept: the clocks, the quit flag and the
  // tables' load (the system clock again).
  void reset_state();
  // Test fixtures: a new instance's state, with no loaders registered and the system clock.
  void reset_for_test();

 private:
  game_mgr();
  table_loader* loader_of(std::string_view in_filename);
  const table_loader* loader_of(std::string_view in_filename) const;
  std::string mail_body(const std::string* in_report_uid) const;
  bool open_mail(const std::string& in_subject_key, const std::string* in_report_uid);
  std::chrono::system_clock::time_point now() const;
  double real_time() const;

  float time_elapsed_origin_ = 0.0f;
  float last_action_time_ = 0.0f;
  bool did_quit_ = false;
  bool did_load_json_data_ = false;
  std::chrono::steady_clock::time_point steady_now() const;

  std::int64_t server_time_offset_e_ = -1;
  bool use_server_time_offset_e_ = false;
  // The server's time at its answer, in ticks, and the monotonic moment of the answer.
  std::int64_t server_ticks_at_answer_ = -1;
  std::chrono::steady_clock::time_point steady_at_answer_{};
  // Loaders by position: the 40 load-order tables, then the game-object table.
  std::array<table_loader, JSON_TABLES.size() + 1> loaders_;
  // Each load-order table's answer in the load.
  std::array<bool, JSON_TABLES.size()> loaded_{};
};
