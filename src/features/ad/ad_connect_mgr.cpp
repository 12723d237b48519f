/*
 * Sends the advert period request and applies its answer. An answer that does not parse changes
 * nothing; otherwise the countdown is set first, then the watch records are cleared on a reset,
 * and the pick manager is told last, when both are up to date.
 */
#include "src/features/ad/ad_connect_mgr.h"

#include "src/features/ad/ad_info_mgr.h"
#include "src/features/ad/ad_reset_time_mgr.h"
#include "src/features/pick/pick_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/net/player_request.h"

namespace ns_ad {

std::optional<ad_refresh_answer> ad_refresh_answer::parse(const std::vector<std::string>* in_items) {
  if (!in_items) return std::nullopt;
  const util_mgr& u = util_mgr::instance();
  // A missing result falls back to -1 and is rejected. With "1", "0", "3600" at positions 1 to 3,
  // is_reset is false and remain_sec is 3600.
  if (u.convert_to_int(*in_items, 1, -1) != 1) return std::nullopt;
  ad_refresh_answer out;
  out.is_reset = u.convert_to_int(*in_items, 2, 0) == 1;
  out.remain_sec = u.convert_to_long(*in_items, 3, -1);
  return out;
}

ad_connect_mgr& ad_connect_mgr::instance() {
  static ad_connect_mgr mgr;
  return mgr;
}

bool ad_connect_mgr::refresh() {
  // The callback captures nothing and finds the manager through instance() when the answer
  // arrives.
  return ns_network::send_player_request(
      AD_REFRESH, [](const std::vector<std::string>* in_items) { instance().onRefreshAns(in_items); });
}

void ad_connect_mgr::onRefreshAns(const std::vector<std::string>* in_items) {
  const std::optional<ad_refresh_answer> answer = ad_refresh_answer::parse(in_items);
  if (!answer) return;
  ad_reset_time_mgr& countdown = ad_reset_time_mgr::instance();
  // Setting the seconds tells the screens at once.
  countdown.set_cooltime_remain_sec(static_cast<float>(answer->remain_sec));
  if (answer->is_reset) ad_info_mgr::instance().reset_items();
  const ns_popup::popup_mgr& popups = ns_popup::popup_mgr::instance();
  using index = ns_popup::popup_enum::index;
  // Starting comes after the seconds are set, so the timer runs on the new period.
  if (popups.is_show(index::PICK_AD) || popups.is_show(index::SHOP_MANAGE)) countdown.check_start_timer();
  ns_pick::pick_mgr::instance().dispatch_ad_refresh();
}

}  // namespace ns_ad
