/*
 * Binds the inherited countdown to RESET_COOLTIME_AD and forwards its callbacks: a tick sends the
 * seconds left to ad_mgr, completion calls refresh on ad_connect_mgr.
 */
#include "src/features/ad/ad_reset_time_mgr.h"

#include "src/features/ad/ad_connect_mgr.h"
#include "src/features/ad/ad_mgr.h"

namespace ns_ad {

ad_reset_time_mgr& ad_reset_time_mgr::instance() {
  static ad_reset_time_mgr mgr;
  return mgr;
}

ad_reset_time_mgr::ad_reset_time_mgr() : cooltime_abstract(kind::RESET_COOLTIME_AD, true) {}

void ad_reset_time_mgr::onComplete(kind) { ad_connect_mgr::instance().refresh(); }

void ad_reset_time_mgr::onUpdateSec(kind) { ad_mgr::instance().dispatch_reset_time_refresh(cooltime_remain_sec()); }

}  // namespace ns_ad
