// The server-wide values that the requests answer with and the control endpoint changes at run
// time: the published client version, the current service-terms version, the maintenance rows,
// the public base address handed out in the address list, the offset on the server's clock and
// the time of day the server's day begins. Thread-safe; lives with the server.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace tw_server {

class server_settings {
 public:
  struct maintenance_row {
    int type = 0;  // 1 maintenance (but for a client newer than the server), 2 announced, 3 maintenance for all
    std::string text;
  };

  std::string published_version() const;
  void set_published_version(std::string in_version);
  int terms_version() const;
  void set_terms_version(int in_version);
  // The rows the maintenance sections carry; empty means the single row "no maintenance".
  std::vector<maintenance_row> maintenance() const;
  void set_maintenance(std::vector<maintenance_row> in_rows);
  std::string public_url() const;
  void set_public_url(std::string in_url);
  // Seconds added to the clock for every request (tests move the server's time with it).
  std::int64_t clock_offset() const;
  void set_clock_offset(std::int64_t in_seconds);
  // Seconds after 00:00 UTC at which a server day begins (the daily resets).
  std::int64_t day_start_sec() const;
  void set_day_start_sec(std::int64_t in_seconds);

 private:
  mutable std::mutex mutex_;
  std::string published_version_;
  int terms_version_ = 1;
  std::vector<maintenance_row> maintenance_;
  std::string public_url_;
  std::int64_t clock_offset_ = 0;
  std::int64_t day_start_sec_ = 0;
};

}  // namespace tw_server
