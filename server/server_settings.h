// The server-wide values that the requests answer with and the control endpoint changes at run
// time: the published client version, the current service-terms version, the maintenance rows and
// the public base address handed out in the address list. Thread-safe; lives with the server.
#pragma once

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

 private:
  mutable std::mutex mutex_;
  std::string published_version_;
  int terms_version_ = 1;
  std::vector<maintenance_row> maintenance_;
  std::string public_url_;
};

}  // namespace tw_server
