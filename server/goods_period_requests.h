// The period products: the server keeps, per account and kind (1 the dwarf product, 2 the flame
// product), the server day the period began, its length in days and the last day whose rewards
// went to the mailbox. A period runs from its first day to its last; the first request of each of
// its days mails that day's rewards (and on the first day the first-day rewards besides) and
// reports the delivery. Nothing here starts a period: the control endpoint books one.
#pragma once

#include <cstdint>

namespace tw_server {

class request_catalogue;

class goods_period_requests {
 public:
  static constexpr std::int64_t TYPE_MIN = 1;
  static constexpr std::int64_t TYPE_MAX = 2;
  static constexpr std::int64_t MAX_DAYS = 3650;

  static void add_to(request_catalogue& out_catalogue);
};

}  // namespace tw_server
