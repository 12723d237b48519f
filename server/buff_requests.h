// The team-wide blessings the server times: the gold blessing's end time per account. A query
// answers the seconds left; a grant adds hours. A grant carries the client's request id, kept
// with the account, so that a grant the client sends again after a lost answer adds nothing
// twice: the repeat is answered with the time left as it stands.
#pragma once

#include <cstdint>

namespace tw_server {

class request_catalogue;

class buff_requests {
 public:
  // The most hours one grant may add (ten years).
  static constexpr std::int64_t MAX_GRANT_HOURS = 24 * 365 * 10;
  // How long an applied request id is remembered against a repeat.
  static constexpr std::int64_t GRANT_ID_KEPT_SECONDS = 30 * 24 * 3600;
  static constexpr std::size_t MAX_REQUEST_ID = 64;

  static void add_to(request_catalogue& out_catalogue);
};

}  // namespace tw_server
