// ns_raid_nightcat::raid_nightcat_mgr: the night cat raid's state as the server last told it: the
// season and level of the last raid state answer, the boss's HP left and full (absent until the
// first answer), the damage of the last raid battle and the player's own record; the raid's five
// refresh events; the way into the lobby and result popups; and the battle's report. Nothing is
// saved: every value comes from the server's answers (raid_nightcat_connect_mgr). Plain
// process-wide manager, main thread only.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "src/features/raid/nightcat/raid_nightcat_user_info.h"
#include "src/features/raid/nightcat/ranking_data_raid_nightcat.h"
#include "src/framework/core/decimal.h"
#include "src/framework/core/event.h"
#include "src/framework/core/infinity_number.h"
#include "src/model/battle/unit/monster_enum.h"
#include "src/model/player/reward_data.h"

namespace ns_raid_nightcat {

class raid_nightcat_mgr {
 public:
  static constexpr const char* TAG = "ns_raid_nightcat.raid_nightcat_mgr";
  using number = lib_infinity_number::infinity_number;
  using ranking_list = std::vector<ranking_data_raid_nightcat>;
  // The boss of the raid.
  static constexpr ns_unit::monster::monster_enum::index MONSTER_INDEX = ns_unit::monster::monster_enum::index::VORUN_NIGHT_CAT;

  using delegate_ranking_refresh = void(const ranking_list& in_list);
  using delegate_standard_refresh = void();
  using delegate_cooltime_refresh = void(int in_remain_sec);
  using delegate_my_info_refresh = void();

  static raid_nightcat_mgr& instance();

  // A ranking page with at least one row arrived.
  ns_custom::event<delegate_ranking_refresh> event_ranking_refresh;
  // The reward standards were read.
  ns_custom::event<delegate_standard_refresh> event_standard_refresh;
  // The season count-downs' whole seconds changed (-1 once stopped).
  ns_custom::event<delegate_cooltime_refresh> event_end_cooltime_refresh;
  ns_custom::event<delegate_cooltime_refresh> event_start_cooltime_refresh;
  // The own record was read.
  ns_custom::event<delegate_my_info_refresh> event_my_info_refresh;

  // False when nobody listens (and for an empty page).
  bool dispatch_ranking_refresh(const ranking_list* in_list) const;
  bool dispatch_standard_refresh() const { return event_standard_refresh.raise(); }
  bool dispatch_end_cooltime_refresh(int in_remain_sec) const { return event_end_cooltime_refresh.raise(in_remain_sec); }
  bool dispatch_start_cooltime_refresh(int in_remain_sec) const {
    return event_start_cooltime_refresh.raise(in_remain_sec);
  }
  bool dispatch_my_info_refresh() const { return event_my_info_refresh.raise(); }

  // -1 until the first raid state answer.
  int season() const { return season_; }
  void set_season(int in_value) { season_ = in_value; }
  // Kept as the server sends it; nothing reads it.
  int lv() const { return lv_; }
  void set_lv(int in_value) { lv_ = in_value; }
  // The boss's HP left and full as the server last told them; null until the first answer (or
  // when the answer had none).
  const number* monster_hp() const { return monster_hp_ ? &*monster_hp_ : nullptr; }
  const number* monster_hp_max() const { return monster_hp_max_ ? &*monster_hp_max_ : nullptr; }
  void set_monster_hp(const number* in_hp, const number* in_hp_max);
  void set_monster_hp(const number& in_hp, const number& in_hp_max) { set_monster_hp(&in_hp, &in_hp_max); }
  // Whether the boss has no HP left (absent counts as none).
  bool is_monster_dead() const;
  // The damage of the last raid battle, written by the battle's clear and fail states.
  const number& monster_damage() const { return monster_damage_; }
  void set_monster_damage(const number& in_value) { monster_damage_ = in_value; }
  const raid_nightcat_user_info& my_info() const { return my_info_; }
  raid_nightcat_user_info& my_info() { return my_info_; }

  // RAID_NIGHTCAT_LOBBY.
  bool show_lobby() const;
  // RAID_NIGHTCAT_RESULT with the season total, this battle's damage, the rank and the boss's HP
  // left (null: none); false for a missing total or damage or a rank below 1.
  bool show_result(const number* in_damage_total, const number* in_damage, int in_rank,
                   const number* in_monster_hp) const;
  // RAID_NIGHTCAT_RESULT_PERIOD; false for a missing score, a rank or level of 0 or less, or a
  // missing or invalid reward.
  bool show_period_result(const number* in_score, bool in_is_succ, int in_rank, int in_lv,
                          const ns_reward::reward_data* in_reward) const;
  // The raid battle's end: asks for the server's exception state, then reports the damage
  // (raid_nightcat_connect_mgr::battle_end). False for a missing damage or when the report is
  // refused.
  bool set_result(const number* in_damage);

  // The lobby's season line: the time to the opening while it counts, "HUNT_SUCC" while the boss
  // has no HP (or none is known), else the time to the end.
  std::string str_remain_time() const;
  // "RAID_START_COOLTIME_DESC" / "PVP_SEASON_END_TIME" with the time; "" below 1 s.
  static std::string str_remain_time_start(int in_sec);
  static std::string str_remain_time_end(int in_sec);

  // The sortable key of a season total that the end report sends: the highest group with a value
  // above 0 as group x 10^10 + value, with eleven decimal places ("12.00000000000"). Lower groups
  // do not count; the server's ranking sorts by it. 0 for a missing or empty number.
  static decimal convert_to_score(const number* in_number);

  // Season and level -1, no HP known, no damage, a new own record.
  void init();

 private:
  raid_nightcat_mgr() { init(); }

  int season_ = -1;
  int lv_ = -1;
  std::optional<number> monster_hp_;
  std::optional<number> monster_hp_max_;
  number monster_damage_;
  raid_nightcat_user_info my_info_;
};

}  // namespace ns_raid_nightcat
