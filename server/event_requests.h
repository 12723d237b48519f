// The seasonal events: the server keeps each event's schedule (a start and an end on the server's
// clock, set by the control endpoint; none by default). The general refresh answers success; the
// santa_slime2 refresh answers the seconds left while its schedule runs, else result code 0.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tw_server {

class request_catalogue;
class sql_connection;

class event_requests {
 public:
  // The latest time a schedule may name: the year 9999.
  static constexpr std::int64_t MAX_TIME = 253402300799;

  static void add_to(request_catalogue& out_catalogue);
  // Whether the client knows an event of that name (halloween, blackball, santa_slime,
  // santa_slime2, lucky_bag, dark_slime).
  static bool is_event(std::string_view in_name);
  // Sets the event's schedule from in_start to in_end; in_end equal to in_start removes it.
  static void schedule(sql_connection& in_db, const std::string& in_name, std::int64_t in_start, std::int64_t in_end);
};

}  // namespace tw_server
