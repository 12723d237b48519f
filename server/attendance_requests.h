// Daily attendance: the server keeps each account's calendar on two tracks, the normal one
// (days 1 to 20, then 1 again) and the newbie one (days 1 to NEWBIE_DAYS, then over). A track's
// day is taken at most once; it moves on at the first refresh of a server day after the one it
// was taken in (server_day.h), so a day left untaken waits for the player. The take requests
// carry no day: they take the track's current one.
#pragma once

#include <cstdint>

namespace tw_server {

class request_catalogue;

class attendance_requests {
 public:
  static constexpr std::int64_t NORMAL_DAYS = 20;
  static constexpr std::int64_t NEWBIE_DAYS = 7;
  // The answer of a take whose day is taken already.
  static constexpr std::int64_t TAKEN_ALREADY = -2;

  static void add_to(request_catalogue& out_catalogue);
};

}  // namespace tw_server
