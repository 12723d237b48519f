// The requests about the server itself: its clock, its address list, the client version it
// publishes, maintenance, and the server-state check before an upload (maintenance, ban and the
// account's login count).
#pragma once

namespace tw_server {

class request_catalogue;

class server_state_requests {
 public:
  static void add_to(request_catalogue& out_catalogue);
};

}  // namespace tw_server
