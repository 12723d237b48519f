// What the device reports: goods changes and high-grade draws (player requests), and client
// errors, which arrive also before a login or after a disconnection, so by the uid they name
// (or "empty") without a token. Stored; their answers are not read by the client.
#pragma once

#include <cstddef>

namespace tw_server {

class request_catalogue;

class log_requests {
 public:
  static constexpr std::size_t MAX_DEBUG_TEXT = 16 * 1024;

  static void add_to(request_catalogue& out_catalogue);
};

}  // namespace tw_server
