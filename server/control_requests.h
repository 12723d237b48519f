// The control endpoint's actions, for tests and for a developer at the console: switch faults,
// set the maintenance rows, the published version and the terms version, ban an account, book a
// reserved save or goods deduction for one, put a mail in its box, seed a purchase in its
// record, start or end a period product, set a seasonal event's schedule, read the storage's
// commit counts and move the server's clock by an offset. Loopback only (the game server checks
// that before it calls here); each action answers "|1" (a mail also its number) or throws bad_request.
#pragma once

#include <cstdint>
#include <string_view>

#include "server/answer.h"
#include "server/fault_table.h"
#include "server/form.h"
#include "server/request_catalogue.h"
#include "server/server_settings.h"
#include "server/store.h"

namespace tw_server {

class control_requests {
 public:
  struct targets {
    store& db;
    server_settings& settings;
    fault_table& faults;
    const request_catalogue& catalogue;
    std::int64_t now;  // the request's time on the server's clock (the offset included)
  };

  static answer run(std::string_view in_action, const form& in_fields, targets& in_targets);
};

}  // namespace tw_server
