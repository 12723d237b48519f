#include "src/features/ad/ad_reset_time_mgr.h"

namespace ns_ad {

ad_reset_time_mgr& ad_reset_time_mgr::instance() {
  static ad_reset_time_mgr mgr;
  return mgr;
}

ad_reset_time_mgr::ad_reset_time_mgr() : cooltime_abstract(kind::RESET_COOLTIME_AD, true) {}

}  // namespace ns_ad
