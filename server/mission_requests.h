// The daily missions' reset: the server keeps, per account, the last server day whose reset it
// told the player of (server_day.h: a day begins at the server's day start, 00:00 UTC unless set); the
// first request of a new day answers is_reset 1, every other one 0, each with the seconds left
// until the next day begins.
#pragma once

namespace tw_server {

class request_catalogue;

class mission_requests {
 public:
  static void add_to(request_catalogue& out_catalogue);
};

}  // namespace tw_server
