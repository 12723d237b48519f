// The rewarded adverts' periods. The client counts an account's advert watches itself and clears
// them when the server says a new period began; a period is a server day (server_day.h: it
// begins at the server's day start). The server keeps, per account, the day it last reported,
// so a new day is reported once.
#pragma once

namespace tw_server {

class request_catalogue;

class ad_requests {
 public:
  static void add_to(request_catalogue& out_catalogue);
};

}  // namespace tw_server
