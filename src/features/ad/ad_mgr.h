// ns_ad::ad_mgr: the advert screens' events and the table lookup. `refresh` follows the end of a
// watch one second later (of a burst, the last kind only); `reset_time_refresh` follows the
// countdown to the next advert period. Lazy process-wide singleton, main thread only.
#pragma once

#include <memory>

#include "src/features/ad/ad_data.h"
#include "src/framework/core/event.h"

namespace ns_ad {

class ad_mgr {
 public:
  static constexpr const char* TAG = "ns_ad.ad_mgr";
  static constexpr float REFRESH_DELAY_SEC = 1.0f;

  static ad_mgr& instance();

  std::shared_ptr<ad_data> get_data(ad_enum::index in_type) const;

  // Raises `refresh`(kind) after REFRESH_DELAY_SEC of real time, replacing one pending; false
  // when nobody listens.
  bool dispatch_refresh(ad_enum::index in_type);
  // Raises `reset_time_refresh` at once; false when nobody listens.
  bool dispatch_reset_time_refresh(float in_remain_sec);

  ns_custom::event<void(ad_enum::index)> event_refresh;
  ns_custom::event<void(float)> event_reset_time_refresh;

 private:
  ad_mgr() = default;
};

}  // namespace ns_ad
