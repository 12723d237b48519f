// The daily missions' reset: the server keeps, per account, the last server day whose reset it
// told the player of. A server day begins at the server's day start (00:00 UTC unless set); the
// first request of a new day answers is_reset 1, every other one 0, each with the seconds left
// until the next day begins.
#pragma once

#include <cstdint>

namespace tw_server {

class request_catalogue;

class mission_requests {
 public:
  static constexpr std::int64_t DAY_SEC = 24 * 3600;

  // The server day of a time: whole days since 1970 counted from the day start.
  static std::int64_t day_of(std::int64_t in_now, std::int64_t in_day_start_sec);

  static void add_to(request_catalogue& out_catalogue);
};

}  // namespace tw_server
