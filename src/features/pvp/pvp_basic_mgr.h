// ns_pvp_basic::pvp_basic_mgr: the BASIC PvP mode's model: the player's and the opponent's
// records as the server last reported them, the season, the play gate, the end of a battle (its
// result sent, the opponent dropped), the lobby and result popups, and the events the PvP screens
// hear. In memory only (the reserved result lives in game_info_mgr). Plain process-wide manager,
// main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "src/framework/core/event.h"
#include "src/features/pvp/pvp_basic_data.h"
#include "src/features/pvp/pvp_enum.h"
#include "src/features/pvp/pvp_popup_params.h"
#include "src/features/pvp/pvp_user_info.h"

namespace ns_reward {
class reward_data;
}  // namespace ns_reward

namespace ns_pvp_basic {

class pvp_basic_mgr {
 public:
  static constexpr const char* TAG = "ns_pvp_basic.pvp_basic_mgr";
  using overview_type = overview::overview_type;

  static pvp_basic_mgr& instance();

  pvp_basic_user_info& my_info() { return my_info_; }
  const pvp_basic_user_info& my_info() const { return my_info_; }
  pvp_basic_user_info& enemy_info() { return enemy_info_; }
  const pvp_basic_user_info& enemy_info() const { return enemy_info_; }
  // -1 until the first enable answer.
  int season() const { return season_; }
  void set_season(int in_value) { season_ = in_value; }
  const std::string& enemy_uid() const { return enemy_info_.uid; }
  const std::string& enemy_name() const { return enemy_info_.name; }

  // Both records back to their reset values (the season stays).
  bool reset();
  bool reset_user_info(pvp_basic_user_info* io_info);
  bool reset_enemy_info() { return enemy_info_.reset(); }

  // The main stage passed far enough (else, with the popup, the STAGE_NOT_CLEAR notice naming
  // level 1 chapter 3) and a PvP key held (else the key shortage popup for 1).
  bool is_play_enable(bool in_show_popup) const;
  // Sends the battle's end for the current opponent and, once it is queued, drops the opponent
  // and empties the opponent stores; false (the opponent kept) without an opponent or when the
  // end is refused.
  bool set_result(ns_pvp::pvp_enum::battle_result in_result);
  // Always true: the result path needs nothing more than the end request.
  bool do_result() const { return true; }

  // The popups, each false when it does not open.
  bool show_overview(overview_type in_type) const;
  // None for a change of 0 or a rank below 1.
  bool show_result(int in_score, int in_score_diff, int in_rank, const std::string& in_enemy_name) const;
  // None for a rank below 1 or a reward that is not valid.
  bool show_season_result(int in_score, int in_win, int in_lose, int in_rank,
                          const ns_reward::reward_data* in_reward) const;
  bool show_daily_result(int in_score, int in_win, int in_lose, int in_rank,
                         const ns_reward::reward_data* in_reward) const;

  // ---- Events: each raiser is false when nobody listens; a list raiser also for an empty list.
  template <class T>
  using rows = std::shared_ptr<const std::vector<T>>;
  using delegate_ranking = void(rows<ranking_data_pvp_basic>);
  using delegate_hof = void(rows<hall_of_fame_data>);
  using delegate_battle_result = void(rows<battle_result_data>);
  using delegate_refresh = void();
  using delegate_sec = void(int);

  ns_custom::event<delegate_ranking> event_ranking_refresh;
  bool dispatch_ranking_refresh(const rows<ranking_data_pvp_basic>& in_rows) const;
  ns_custom::event<delegate_hof> event_hall_of_fame_refresh;
  bool dispatch_hall_of_fame_refresh(const rows<hall_of_fame_data>& in_rows) const;
  ns_custom::event<delegate_refresh> event_standard_refresh;
  bool dispatch_standard_refresh() const { return event_standard_refresh.raise(); }
  ns_custom::event<delegate_battle_result> event_battle_result_refresh;
  bool dispatch_battle_result_refresh(const rows<battle_result_data>& in_rows) const;
  // The remaining whole seconds, each second.
  ns_custom::event<delegate_sec> event_season_end_cooltime_refresh;
  bool dispatch_season_end_cooltime_refresh(int in_sec) const { return event_season_end_cooltime_refresh.raise(in_sec); }
  ns_custom::event<delegate_sec> event_daily_end_cooltime_refresh;
  bool dispatch_daily_end_cooltime_refresh(int in_sec) const { return event_daily_end_cooltime_refresh.raise(in_sec); }

 private:
  pvp_basic_mgr() = default;

  pvp_basic_user_info my_info_;
  pvp_basic_user_info enemy_info_;
  int season_ = -1;
};

}  // namespace ns_pvp_basic
