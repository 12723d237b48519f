/*
 * Carries advert news to whichever screens listen: a kind's refresh goes out late through the
 * shared timer, a countdown tick goes out at once.
 */
#include "src/features/ad/ad_mgr.h"

#include "src/features/ad/local_data.h"
#include "src/services/game/timer.h"

namespace ns_ad {

ad_mgr& ad_mgr::instance() {
  static ad_mgr mgr;
  return mgr;
}

std::shared_ptr<ad_data> ad_mgr::get_data(ad_enum::index in_type) const {
  return local_data::instance().get_data_using_type(in_type);
}

bool ad_mgr::dispatch_refresh(ad_enum::index in_type) {
  if (event_refresh.empty()) return false;
  ns_timer::timer* timer = ns_timer::timer::instance();
  if (!timer) return false;
  // The callback holds only the kind and looks up the singleton when it fires, so it reaches
  // whoever listens then.
  return timer->start_using_sec(
      ns_timer::timer_enum::type::DELAY_REFRESH_AD, REFRESH_DELAY_SEC, true,
      [in_type](const obj_list&) { instance().event_refresh.raise(in_type); }, nullptr, true);
}

bool ad_mgr::dispatch_reset_time_refresh(float in_remain_sec) {
  if (event_reset_time_refresh.empty()) return false;
  event_reset_time_refresh.raise(in_remain_sec);
  return true;
}

}  // namespace ns_ad
