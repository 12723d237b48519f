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

#include "src/framework/core/enum_table.h"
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
  // The static tables: first the load order (where one table's rows are built from another's,
  // the other comes first: skills after the active and passive skill tables, equipment after
  // ability-make), then the game-object table, which the load leaves to its own loader.
  enum class table : int {
    BUFF = 0,
    ABILITY = 1,
    PROPERTY = 2,
    SKILL_ACTIVE = 3,
    SKILL_PASSIVE = 4,
    SKILL = 5,
    SKILL_HERO = 6,
    BULLET = 7,
    BULLET_UNIT = 8,
    HERO = 9,
    HERO_LEVELUP = 10,
    HERO_GROWTH = 11,
    SOLDIER = 12,
    SOLDIER_ABILITY_HAVE = 13,
    MONSTER = 14,
    EQUIPMENT_ABILITY_MAKE = 15,
    EQUIPMENT = 16,
    EQUIPMENT_ABILITY_EQUIP = 17,
    EQUIPMENT_ABILITY_HAVE = 18,
    EQUIPMENT_ARMOR = 19,
    EQUIPMENT_SUB = 20,
    DUNGEON_DWARF = 21,
    DUNGEON_FLAME = 22,
    DUNGEON_GATE = 23,
    DUNGEON_VORUN = 24,
    SHOP = 25,
    STAGE = 26,
    TROPHY = 27,
    COLLECTION = 28,
    AWAKENING_ABILITY = 29,
    QUEST = 30,
    BERSERKER = 31,
    GROW_PASS = 32,
    ATTENDANCE = 33,
    ATTENDANCE_NEWBIE = 34,
    AD = 35,
    BADGE = 36,
    MISSION_DAILY = 37,
    MISSION = 38,
    PICK = 39,
    GAME_OBJ = 40,
    END = 41,
  };
  // Each table's file.
  static constexpr auto TABLE_FILES = make_enum_table<table>({
      {table::BUFF, "data/buff"},
      {table::ABILITY, "data/ability"},
      {table::PROPERTY, "data/property"},
      {table::SKILL_ACTIVE, "data/skill_active"},
      {table::SKILL_PASSIVE, "data/skill_passive"},
      {table::SKILL, "data/skill"},
      {table::SKILL_HERO, "data/skill_hero"},
      {table::BULLET, "data/bullet"},
      {table::BULLET_UNIT, "data/bullet_unit"},
      {table::HERO, "data/hero"},
      {table::HERO_LEVELUP, "data/hero_levelup"},
      {table::HERO_GROWTH, "data/hero_growth"},
      {table::SOLDIER, "data/soldier"},
      {table::SOLDIER_ABILITY_HAVE, "data/soldier_ability_have"},
      {table::MONSTER, "data/monster"},
      {table::EQUIPMENT_ABILITY_MAKE, "data/equipment_ability_make"},
      {table::EQUIPMENT, "data/equipment"},
      {table::EQUIPMENT_ABILITY_EQUIP, "data/equipment_ability_equip"},
      {table::EQUIPMENT_ABILITY_HAVE, "data/equipment_ability_have"},
      {table::EQUIPMENT_ARMOR, "data/equipment_armor"},
      {table::EQUIPMENT_SUB, "data/equipment_sub"},
      {table::DUNGEON_DWARF, "data/dungeon_dwarf"},
      {table::DUNGEON_FLAME, "data/dungeon_flame"},
      {table::DUNGEON_GATE, "data/dungeon_gate"},
      {table::DUNGEON_VORUN, "data/dungeon_vorun"},
      {table::SHOP, "data/shop"},
      {table::STAGE, "data/stage"},
      {table::TROPHY, "data/trophy"},
      {table::COLLECTION, "data/collection"},
      {table::AWAKENING_ABILITY, "data/awakening_ability"},
      {table::QUEST, "data/quest"},
      {table::BERSERKER, "data/berserker"},
      {table::GROW_PASS, "data/grow_pass"},
      {table::ATTENDANCE, "data/attendance"},
      {table::ATTENDANCE_NEWBIE, "data/attendance_newbie"},
      {table::AD, "data/ad"},
      {table::BADGE, "data/badge"},
      {table::MISSION_DAILY, "data/mission_daily"},
      {table::MISSION, "data/mission"},
      {table::PICK, "data/pick"},
      {table::GAME_OBJ, "data/game_obj"},
  });
  // The tables load_json_data loads, BUFF..PICK.
  static constexpr int LOAD_COUNT = static_cast<int>(table::GAME_OBJ);
  // Tables only read while later tables are built (or not read at all): dropped after the load,
  // in this order.
  static constexpr std::array<table, 6> DROPPED_TABLES = {
      table::SKILL_ACTIVE, table::SKILL_PASSIVE, table::SOLDIER_ABILITY_HAVE, table::EQUIPMENT_ABILITY_EQUIP,
      table::EQUIPMENT_ABILITY_HAVE, table::EQUIPMENT_ABILITY_MAKE,
  };
  // Tables whose rows cache display texts, re-read in this order after a language change. The
  // game-object table is among them although it is not loaded by load_json_data.
  static constexpr std::array<table, 19> RESET_STR_TABLES = {
      table::HERO, table::HERO_LEVELUP, table::HERO_GROWTH, table::SOLDIER, table::GAME_OBJ, table::MONSTER,
      table::SKILL, table::ABILITY, table::PROPERTY, table::EQUIPMENT, table::TROPHY, table::COLLECTION,
      table::MISSION_DAILY, table::MISSION, table::PICK, table::QUEST, table::BERSERKER,
      table::AWAKENING_ABILITY, table::BADGE,
  };
  // A table's file ("data/hero"); empty for END and anything else.
  static constexpr std::string_view file_of(table in_table) { return TABLE_FILES.name(in_table); }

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
  // Loaders by table.
  std::array<table_loader, static_cast<std::size_t>(table::END)> loaders_;
  // Each load-order table's answer in the load.
  std::array<bool, LOAD_COUNT> loaded_{};
};
