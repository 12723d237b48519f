/*
 * Asks the server whether the daily missions are to be reset and applies the answer. refresh()
 * sends the request, and its callback hands the split answer to onRefreshAns, which sets the
 * countdown first and clears the records only on a reported reset.
 */
#include "src/features/mission/daily/mission_daily_connect_mgr.h"

#include "src/features/mission/daily/mission_daily_info_mgr.h"
#include "src/features/mission/daily/mission_daily_reset_time_mgr.h"
#include "src/features/quest/quest_info_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/services/app/notice/notice_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/services/net/packet_enum.h"
#include "src/services/net/player_request.h"

namespace ns_mission::daily {

mission_daily_refresh_ans mission_daily_refresh_ans::parse(const std::vector<std::string>* in_items) {
  // A missing answer keeps the default result of -1, so onRefreshAns stops before touching the
  // countdown or the records.
  if (!in_items) return {};
  const util_mgr& u = util_mgr::instance();
  // Reading starts at position 1: items 1, 1 and 3600 at positions 1 to 3 give result 1, a reset
  // and 3600 seconds.
  return {u.convert_to_int(*in_items, 1, -1), u.convert_to_int(*in_items, 2, 0) == 1,
          u.convert_to_int(*in_items, 3, -1)};
}

mission_daily_connect_mgr& mission_daily_connect_mgr::instance() {
  static mission_daily_connect_mgr mgr;
  return mgr;
}

bool mission_daily_connect_mgr::refresh() {
  return ns_network::send_player_request(
      ns_network::packet_enum::MISSION_DAILY_REFRESH_REQ,
      [](const std::vector<std::string>* in_items) { instance().onRefreshAns(in_items); });
}

void mission_daily_connect_mgr::onRefreshAns(const std::vector<std::string>* in_items) {
  const mission_daily_refresh_ans ans = mission_daily_refresh_ans::parse(in_items);
  if (ans.result != 1) return;
  mission_daily_reset_time_mgr& countdown = mission_daily_reset_time_mgr::instance();
  // Set before check_start_timer, which starts or stops the countdown by these seconds.
  countdown.set_cooltime_remain_sec(static_cast<float>(ans.remain_sec));
  countdown.check_start_timer();
  if (!ans.is_reset) return;
  mission_daily_info_mgr::instance().reset_items();
  if (ns_quest::quest_info_mgr::instance().did_complete(ns_quest::quest_enum::index::STAGE_CLEAR_1_10)) {
    ns_notice::notice_mgr::instance().show_notice(lang_mgr::instance().get_text("MISSION_DAILY_RESET_NOTICE"));
  }
}

}  // namespace ns_mission::daily
