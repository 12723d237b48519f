// The server day: whole days since 1970, each beginning at the server's day start (seconds after
// 00:00 UTC, the --day-start option). The daily missions' reset and the advert period both follow
// it, so a player sees both turn over at the same moment.
#pragma once

#include <cstdint>

namespace tw_server {

constexpr std::int64_t SERVER_DAY_SEC = 24 * 3600;

// The day holding a time; floor division, so a time before 1970's first day start belongs to
// the day before.
constexpr std::int64_t server_day_of(std::int64_t in_now, std::int64_t in_day_start_sec) {
  const std::int64_t t = in_now - in_day_start_sec;
  return t >= 0 ? t / SERVER_DAY_SEC : -((-t + SERVER_DAY_SEC - 1) / SERVER_DAY_SEC);
}

// The seconds from a time to the next day's beginning (1 to a whole day).
constexpr std::int64_t server_day_seconds_left(std::int64_t in_now, std::int64_t in_day_start_sec) {
  return (server_day_of(in_now, in_day_start_sec) + 1) * SERVER_DAY_SEC + in_day_start_sec - in_now;
}

}  // namespace tw_server
