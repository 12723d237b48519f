// The rewarded adverts' periods. The client counts an account's advert watches itself and clears
// them when the server says a new period began; a period is a server day (from 00:00 UTC). The
// server keeps, per account, the day it last reported, so a new day is reported once.
#pragma once

#include <cstdint>

namespace tw_server {

class request_catalogue;

class ad_requests {
 public:
  static constexpr std::int64_t PERIOD_SECONDS = 24 * 3600;

  static void add_to(request_catalogue& out_catalogue);
};

}  // namespace tw_server
