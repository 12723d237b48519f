/*
 * Keeps the raid state that the server's answers write and serves it to screens as popups, a
 * season text and a sortable score. Setters and getters work on plain members. The show methods
 * check their arguments and pass copies to the popup manager. A battle's end goes through
 * set_result, which queues the exception check and then hands the damage to
 * raid_nightcat_connect_mgr.
 */
#include "src/features/raid/nightcat/raid_nightcat_mgr.h"

#include <algorithm>
#include <cmath>

#include "src/features/raid/nightcat/raid_nightcat_connect_mgr.h"
#include "src/features/raid/nightcat/raid_nightcat_cooltime_info_mgr.h"
#include "src/features/raid/raid_popup_params.h"
#include "src/services/app/popup/popup.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/services/game/time_mgr.h"
#include "src/services/net/session.h"

namespace ns_raid_nightcat {

namespace {

using popup = ns_popup::popup_enum::index;

// Seconds left of a count-down, rounded up (-1 while it is idle).
int remain_sec_ceil(const ns_cooltime::cooltime_abstract& in_countdown) {
  // 0.2 s left gives 1, so str_remain_time stays on the opening text until that count-down has
  // really run out.
  return static_cast<int>(std::ceil(in_countdown.cooltime_remain_sec()));
}

std::string str_remain_time_of(const char* in_key, int in_sec) {
  if (in_sec < 1) return std::string();
  return lang_mgr::fill_placeholders(lang_mgr::instance().get_text(in_key),
                                     {ns_time::time_mgr::instance().time_to_str_num2_brief(in_sec)});
}

}  // namespace

raid_nightcat_mgr& raid_nightcat_mgr::instance() {
  static raid_nightcat_mgr mgr;
  return mgr;
}

bool raid_nightcat_mgr::dispatch_ranking_refresh(const ranking_list* in_list) const {
  if (!in_list || in_list->empty()) return false;
  return event_ranking_refresh.raise(*in_list);
}

// Both values are replaced together and a null clears its value instead of keeping the old one.
// monster_hp() and monster_hp_max() hand out pointers into these members, so a caller must not
// hold one across this call or init().
void raid_nightcat_mgr::set_monster_hp(const number* in_hp, const number* in_hp_max) {
  monster_hp_ = in_hp ? std::optional<number>(*in_hp) : std::nullopt;
  monster_hp_max_ = in_hp_max ? std::optional<number>(*in_hp_max) : std::nullopt;
}

bool raid_nightcat_mgr::is_monster_dead() const { return !monster_hp_ || monster_hp_->is_empty(); }

bool raid_nightcat_mgr::show_lobby() const {
  return ns_popup::popup_mgr::instance().show(popup::RAID_NIGHTCAT_LOBBY, ns_popup::popup::with(lobby_params{}));
}

bool raid_nightcat_mgr::show_result(const number* in_damage_total, const number* in_damage, int in_rank,
                                    const number* in_monster_hp) const {
  if (!in_damage_total || !in_damage || in_rank < 1) return false;
  // The params own copies, so the caller's numbers need not outlive this call.
  result_params params{*in_damage_total, *in_damage, in_rank,
                       in_monster_hp ? std::optional<number>(*in_monster_hp) : std::nullopt};
  return ns_popup::popup_mgr::instance().show(popup::RAID_NIGHTCAT_RESULT, ns_popup::popup::with(std::move(params)));
}

bool raid_nightcat_mgr::show_period_result(const number* in_score, bool in_is_succ, int in_rank, int in_lv,
                                           const ns_reward::reward_data* in_reward) const {
  if (!in_score || in_rank <= 0 || in_lv <= 0 || !in_reward || !in_reward->is_valid()) return false;
  result_period_params params{*in_score, in_is_succ, in_rank, in_lv, *in_reward};
  return ns_popup::popup_mgr::instance().show(popup::RAID_NIGHTCAT_RESULT_PERIOD,
                                              ns_popup::popup::with(std::move(params)));
}

bool raid_nightcat_mgr::set_result(const number* in_damage) {
  // Tested before the exception check, so a missing damage sends nothing. A zero damage passes
  // here and is refused only by battle_end, after the check was requested.
  if (!in_damage) return false;
  // The exception check goes first in the queue, so it is answered before the report.
  ns_network::session::instance().check_exception(nullptr, obj_list(), true);
  return raid_nightcat_connect_mgr::instance().battle_end(in_damage);
}

std::string raid_nightcat_mgr::str_remain_time() const {
  // The opening count-down is asked first because an unknown HP counts as dead: testing the boss
  // first could show "HUNT_SUCC" before the season has opened.
  const int start = remain_sec_ceil(raid_nightcat_start_cooltime_info_mgr::instance());
  if (start > 0) return str_remain_time_start(start);
  if (is_monster_dead()) return lang_mgr::instance().get_text("HUNT_SUCC");
  return str_remain_time_end(remain_sec_ceil(raid_nightcat_end_cooltime_info_mgr::instance()));
}

std::string raid_nightcat_mgr::str_remain_time_start(int in_sec) {
  return str_remain_time_of("RAID_START_COOLTIME_DESC", in_sec);
}

std::string raid_nightcat_mgr::str_remain_time_end(int in_sec) {
  return str_remain_time_of("PVP_SEASON_END_TIME", in_sec);
}

decimal raid_nightcat_mgr::convert_to_score(const number* in_number) {
  // The group base, ten decimal digits a group, kept at eleven decimal places: the key's text
  // carries them.
  const decimal one = *decimal::parse("1.0");
  // 10^10 does not fit a 32-bit int, so the base is built, and later multiplied by the group, in
  // decimal.
  const decimal ten = *decimal::parse("10.0");
  decimal base = one;
  for (int i = 0; i < 10; ++i) base *= ten;
  const decimal places = *decimal::parse("0.00000000000");
  if (!in_number || !in_number->has_store()) return decimal(0);
  std::vector<int> groups = in_number->index_list();
  if (groups.empty()) return decimal(0);
  // Sorted so that the reverse walk below meets the highest group first, whatever order index_list
  // gives.
  std::sort(groups.begin(), groups.end());
  for (auto it = groups.rbegin(); it != groups.rend(); ++it) {
    // Negative groups and groups without a positive value are passed over for the next lower one.
    // With group 1 holding 12 and group 0 holding 500, the first hit is group 1: 1 x 10^10 + 12 =
    // 10000000012, and the 500 is ignored.
    if (*it < 0) continue;
    const decimal value = in_number->get_value(*it);
    if (value <= decimal(0)) continue;
    return decimal(*it) * base + value + places;
  }
  return decimal(0);
}

// The constructor runs this too. Listeners of the events stay registered, and the reward tables
// are cleared separately by standard_data_mgr::init.
void raid_nightcat_mgr::init() {
  season_ = -1;
  lv_ = -1;
  monster_hp_.reset();
  monster_hp_max_.reset();
  monster_damage_ = number();
  my_info_ = raid_nightcat_user_info();
}

}  // namespace ns_raid_nightcat
