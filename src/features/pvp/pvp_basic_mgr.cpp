/*
 * Turns calls from the PvP code into popups, events and the end of a battle, around two user
 * records held in memory. A battle's end runs through set_result, which needs the opponent's uid
 * still in enemy_info_ and clears that record only after pvp_basic_connect_mgr has accepted the
 * request. The result popups reject unusable values first, then pack the rest into one parameter
 * struct for popup_mgr.
 */
#include "src/features/pvp/pvp_basic_mgr.h"

#include "src/features/dungeon/dungeon_enum.h"
#include "src/features/dungeon/dungeon_mgr.h"
#include "src/features/pvp/pvp_basic_connect_mgr.h"
#include "src/features/pvp/pvp_mgr.h"
#include "src/features/shop/shop_mgr.h"
#include "src/model/battle/stage/stage_mgr.h"
#include "src/model/player/reward_data.h"
#include "src/model/player/user_info_mgr.h"
#include "src/services/app/popup/popup.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/save/save_data_mgr.h"

namespace ns_pvp_basic {

namespace {

using popup = ns_popup::popup_enum::index;
using ns_pvp::pvp_enum;

template <class Params>
bool show(popup in_index, Params in_params) {
  return ns_popup::popup_mgr::instance().show(in_index, ns_popup::popup::with(std::move(in_params)));
}

}  // namespace

pvp_basic_mgr& pvp_basic_mgr::instance() {
  static pvp_basic_mgr mgr;
  return mgr;
}

bool pvp_basic_mgr::reset() {
  my_info_.reset();
  enemy_info_.reset();
  return true;
}

// A null record gives false, because && stops before the call.
bool pvp_basic_mgr::reset_user_info(pvp_basic_user_info* io_info) { return io_info && io_info->reset(); }

bool pvp_basic_mgr::is_play_enable(bool in_show_popup) const {
  // The stage test comes first, so a player who fails both tests gets only the stage notice.
  // in_show_popup changes what is displayed, not the answer.
  if (!ns_pvp::pvp_mgr::instance().is_stage_arrived(pvp_enum::NEED_LV_BASIC, pvp_enum::NEED_CHAPTER_BASIC)) {
    if (in_show_popup) {
      ns_dungeon::dungeon_mgr::instance().show_error_notice(
          ns_dungeon::dungeon_enum::error::STAGE_NOT_CLEAR,
          ns_stage::stage_mgr::instance().str_lv_chapter(pvp_enum::NEED_LV_BASIC, pvp_enum::NEED_CHAPTER_BASIC));
    }
    return false;
  }
  if (ns_user::user_info_mgr::instance().get_goods(pvp_enum::KEY_INDEX_BASIC) >= 1) return true;
  if (in_show_popup) ns_shop::shop_mgr::instance().show_goods_shortage_popup(pvp_enum::KEY_INDEX_BASIC, 1, nullptr);
  return false;
}

bool pvp_basic_mgr::set_result(pvp_enum::battle_result in_result) {
  // Taken as a copy because enemy_uid() refers into enemy_info_, which is reset further down.
  const std::string uid = enemy_uid();
  if (uid.empty()) return false;
  // A refused end returns before anything is cleared, so the opponent's uid is still there for
  // another call.
  if (!pvp_basic_connect_mgr::instance().pvp_end(uid, in_result)) return false;
  enemy_info_.reset();
  // Without a save manager the stores are skipped, yet the answer stays true because the end was
  // already accepted.
  if (ns_save_data::save_data_mgr* saves = ns_save_data::save_data_mgr::instance()) saves->reset_all_enemy();
  return true;
}

bool pvp_basic_mgr::show_overview(overview_type in_type) const {
  return show(popup::PVP_BASIC_OVERVIEW, overview::overview_params{in_type});
}

bool pvp_basic_mgr::show_result(int in_score, int in_score_diff, int in_rank, const std::string& in_enemy_name) const {
  // A change of -12 at rank 5 passes; a change of 0, or rank 0, opens nothing.
  if (in_score_diff == 0 || in_rank < 1) return false;
  return show(popup::PVP_BASIC_RESULT, result_params{in_score, in_score_diff, in_rank, in_enemy_name});
}

namespace {

bool show_period(popup in_index, int in_score, int in_win, int in_lose, int in_rank,
                 const ns_reward::reward_data* in_reward) {
  // The null test must stand before is_valid() and before the dereference in the next statement.
  if (in_rank < 1 || !in_reward || !in_reward->is_valid()) return false;
  return show(in_index, period_result_params{in_score, in_win, in_lose, in_rank, *in_reward});
}

}  // namespace

bool pvp_basic_mgr::show_season_result(int in_score, int in_win, int in_lose, int in_rank,
                                       const ns_reward::reward_data* in_reward) const {
  return show_period(popup::PVP_BASIC_SEASON_RESULT, in_score, in_win, in_lose, in_rank, in_reward);
}

bool pvp_basic_mgr::show_daily_result(int in_score, int in_win, int in_lose, int in_rank,
                                      const ns_reward::reward_data* in_reward) const {
  return show_period(popup::PVP_BASIC_DAILY_RESULT, in_score, in_win, in_lose, in_rank, in_reward);
}

bool pvp_basic_mgr::dispatch_ranking_refresh(const rows<ranking_data_pvp_basic>& in_rows) const {
  // The null test protects the empty() call, and an empty list is stopped here, so listeners get
  // at least one row. The two list raisers below follow the same order.
  return in_rows && !in_rows->empty() && event_ranking_refresh.raise(in_rows);
}

bool pvp_basic_mgr::dispatch_hall_of_fame_refresh(const rows<hall_of_fame_data>& in_rows) const {
  return in_rows && !in_rows->empty() && event_hall_of_fame_refresh.raise(in_rows);
}

bool pvp_basic_mgr::dispatch_battle_result_refresh(const rows<battle_result_data>& in_rows) const {
  return in_rows && !in_rows->empty() && event_battle_result_refresh.raise(in_rows);
}

}  // namespace ns_pvp_basic
